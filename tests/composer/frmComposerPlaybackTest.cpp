/*
 * Tests the composer's playback: the play/stop button, the controls locked while it runs, voice
 * ranges, looping, the metronome and mixer, device failures, step mode, the delayed start and the
 * instrument chooser. Playback runs against a virtual clock, so cmdPlay_Click returns only once it
 * ends, and the assertions after it read the finished state. `during` schedules a check or an
 * action at a virtual time, running inside the playback's event pump, so tests can inspect or
 * disturb a playback in progress. ComposerChooserTest queues a zero-delay timer before opening
 * frmStrum, so its callback runs while the chooser is up.
 */
#include "composer/ComposerFixture.h"

#include "dialogs/frmStrum.h"
#include "ui/BackColour.h"
#include "ui/DesignCanvas.h"
#include "support/VoiceText.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// At this rate, a one-length element spans 32 ticks, and its release comes on tick 31, at 31 *
// Tick.
constexpr double Tick = 1.0 / 32; // at tempo 60

struct ComposerPlaybackTest : ComposerFixture {
    // Assigns the given texts to consecutive voices starting at the soprano; voices not listed
    // keep their contents.
    void setVoices(std::initializer_list<const char*> voices)
    {
        int v = 0;
        for (const char* text : voices)
            window->score.voices[v++] = VoiceOf(text);
    }
    QPushButton* playButton() const { return control<QPushButton>(QStringLiteral("cmdPlay")); }
    bool enabled(const char* name) const { return control(QString::fromLatin1(name))->isEnabled(); }
    bool readOnly(const char* name) const { return control<QLineEdit>(QString::fromLatin1(name))->isReadOnly(); }
    // Where the progress marker stands along its track, 0 at its start and 1 at its end.
    double markerAlongTrack() const
    {
        // Both rectangles come from the canvas's design coordinates, so the ratio does not depend
        // on the window's scaled size.
        const DesignCanvas* canvas = DesignCanvas::of(control(QStringLiteral("Cursore")));
        const QRectF track = canvas->designRect(control(QStringLiteral("lblRigaCur")));
        return (canvas->designRect(control(QStringLiteral("Cursore"))).left() - track.left()) / track.width();
    }
    std::vector<double> noteOnTimes() const { return t.midiDevices.soundingNoteTimes(); }
    // Runs `check` at virtual time `time`, inside the playback's event pump.
    void during(double time, std::function<void()> check) { t.clock.at(t.clock.now() + time, std::move(check)); }
};

TEST_F(ComposerPlaybackTest, PlayLocksTheWindowWhileItRunsAndUnlocksAtTheEnd)
{
    setVoices({"60/1/n 62/1/n"});
    const QColor insertColour = BackColour(control(QStringLiteral("cmdInsNota")));
    bool checked = false;
    // Half a second in, the first of the two notes is still sounding.
    during(0.5, [&] {
        checked = true;
        EXPECT_TRUE(window->Play);
        EXPECT_EQ(text("cmdPlay"), "Stop");
        EXPECT_EQ(BackColour(playButton()), insertColour);
        for (const char* name : {"cmdCanc", "cmdAddBm", "cmdPaste", "cmdInsPausa", "cmdInsNota"})
            EXPECT_FALSE(enabled(name)) << name;
        EXPECT_FALSE(control<QMenu>(QStringLiteral("file"))->menuAction()->isEnabled());
        for (const char* box : {"lblNini", "lblNfine", "lblNiniC", "lblNfineC", "lblNiniT", "lblNfineT", "lblNiniB",
                 "lblNfineB"})
            EXPECT_TRUE(readOnly(box)) << box;
        // lblNt shows the element count (2), lblNe the one-based current element (1) and lblPnn
        // its name.
        EXPECT_EQ(text("lblNt"), "2");
        EXPECT_EQ(text("lblNe"), "1");
        EXPECT_EQ(text("lblPnn"), "Do");
        // Two one-length notes make 64 ticks, and at 0.5 s tick 15 is the last one played.
        EXPECT_NEAR(markerAlongTrack(), 15.0 / 64, 1e-3) << "tick 15 was the last played";
    });

    window->cmdPlay_Click();

    EXPECT_TRUE(checked);
    // One note-on per element, at 0 and 1 s.
    EXPECT_EQ(noteOnTimes(), (std::vector<double>{0.0, 1.0}));
    EXPECT_FALSE(window->Play);
    EXPECT_EQ(text("cmdPlay"), "Play");
    // Once playback ends, the button's colour matches lblNe again, the edit buttons and File menu
    // come back, the boxes are editable and the marker returns to the start of its track.
    EXPECT_EQ(BackColour(playButton()), BackColour(control(QStringLiteral("lblNe"))));
    for (const char* name : {"cmdCanc", "cmdAddBm", "cmdPaste", "cmdInsPausa", "cmdInsNota"})
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_TRUE(control<QMenu>(QStringLiteral("file"))->menuAction()->isEnabled());
    EXPECT_FALSE(readOnly("lblNiniB"));
    EXPECT_EQ(text("lblNe"), "");
    EXPECT_EQ(text("lblPnn"), "");
    EXPECT_EQ(markerAlongTrack(), 0.0);
    EXPECT_EQ(window->focusWidget(), playButton());
}

TEST_F(ComposerPlaybackTest, PlayWithAnEmptySopranoDoesNothing)
{
    // The contralto has a note, but an empty soprano means nothing is sent and the button never
    // changes.
    setVoices({"", "48/1/n"});
    window->cmdPlay_Click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(text("cmdPlay"), "Play");
}

TEST_F(ComposerPlaybackTest, PlayClickedAgainStopsAtTheNextTick)
{
    setVoices({"60/4/n"});
    bool answered = false;
    during(0.5, [&] {
        // The click lands during the four-length note and flips the button back to Play at once.
        QTest::mouseClick(playButton(), Qt::LeftButton);
        answered = text("cmdPlay") == "Play" && !window->Play;
    });

    window->cmdPlay_Click();

    EXPECT_TRUE(answered);
    int releases = 0;
    for (const Event& e : messages())
        releases += e.data2() == 0;
    // The stop sends a release for each of the 60 keys on each of the four voices' channels, 240
    // in all, with nothing sounding after.
    EXPECT_EQ(releases, 240);
    // The releases carry 0.5, the virtual time of the click.
    EXPECT_DOUBLE_EQ(messages().back().time, 0.5);
}

TEST_F(ComposerPlaybackTest, AnEmptyLowerActiveVoiceHandsTheCountToTheSoprano)
{
    setVoices({"60/1/n 62/1/n 64/1/n"});
    // The tenore is active but empty, so starting playback hands the active voice, and the count
    // of 3, to the soprano.
    window->VoceAttiva_Click(Tenore);
    std::optional<QString> shown;
    during(0.1, [&] { shown = text("lblNt"); });

    window->cmdPlay_Click();

    EXPECT_EQ(window->VoceAtt(), "soprano");
    EXPECT_EQ(shown, "3");
}

TEST_F(ComposerPlaybackTest, PlaysTheSopranoRangeWithTheOtherVoicesAligned)
{
    setVoices({"60/1/n 62/1/n 64/1/n", "48/3/n"});
    // Both counters are zero-based, so the soprano plays only its second element, 62.
    window->score.voices[Soprano].NoteStart = 1;
    window->score.voices[Soprano].NoteEnd = 1;

    window->cmdPlay_Click();

    std::vector<std::tuple<int, double, int>> onsets; // channel, time, note
    for (const Event& e : messages())
        if (e.data2() > 0)
            onsets.emplace_back(e.status() - 0x8F, e.time, e.data1());
    // The contralto's single element of length 3 spans the soprano's second element, so it sounds
    // alongside it from time 0.
    EXPECT_EQ(onsets, (std::vector<std::tuple<int, double, int>>{{1, 0.0, 62}, {2, 0.0, 48}}));
    EXPECT_EQ(messages().back().time, 31 * Tick) << "a range ends one tick short";
    // Playback walks counters of its own, so the contralto's stored range stays at 0.
    EXPECT_EQ(window->score.voices[Contralto].NoteStart, 0) << "playback keeps to counters of its own";
    EXPECT_EQ(window->score.voices[Contralto].NoteEnd, 0);
}

TEST_F(ComposerPlaybackTest, FourVoicesWithLoopMetronomeSoloAndMute)
{
    setVoices({"72/1/n", "64/1/n", "55/1/n", "48/1/n"});
    control<QCheckBox>(QStringLiteral("chekLoop"))->setChecked(true);
    window->lblTs_Click();
    // Soloing the contralto leaves the other voices barely audible (velocity 2) on the first pass.
    window->lblVol_Click(Contralto);
    // The mute cycle of the basso dims the other voices from the second pass on.
    during(0.9, [&] { window->lblMuteC_Click(Basso); });
    during(2.2, [&] { window->cmdPlay_Click(); });

    window->cmdPlay_Click();

    std::vector<std::tuple<int, double, int>> onsets; // channel, time, velocity
    for (const Event& e : messages())
        if (e.data2() > 0)
            onsets.emplace_back(e.status() - 0x8F, e.time, e.data2());
    // Each pass opens with a metronome click on channel 10. The second pass starts at 1.5 s and
    // shows the dimming (38) and the basso at full level (98). The stop at 2.2 s comes before any
    // third pass.
    const std::vector<std::tuple<int, double, int>> expected{
        {10, 0.0, 120}, {1, 0.0, 2}, {2, 0.0, 98}, {3, 0.0, 2}, {4, 0.0, 2},
        {10, 1.5, 120}, {1, 1.5, 38}, {2, 1.5, 38}, {3, 1.5, 38}, {4, 1.5, 98}};
    EXPECT_EQ(onsets, expected);
}

TEST_F(ComposerPlaybackTest, MetronomeSwitchedOffDuringPlaySilencesItAtOnce)
{
    setVoices({"00/5/p"});
    window->lblTs_Click(); // two beats to the bar, "ab"
    // The metronome is switched off at 80.5 ticks, while the click that began at 2.0 s is
    // sounding.
    during(80.5 * Tick, [&] { QTest::mouseClick(control(QStringLiteral("lblTs")), Qt::LeftButton); });

    window->cmdPlay_Click();

    // The first two clicks release on their normal tick (31 and 63). The third is released on tick
    // 81, the tick right after the switch, rather than running its full length.
    const std::vector<std::tuple<double, int, int>> clicks{{0.0, 81, 120}, {31 * Tick, 81, 0}, {1.0, 36, 120},
        {63 * Tick, 36, 0}, {2.0, 81, 120}, {81 * Tick, 81, 0}};
    EXPECT_EQ(notes(10), clicks);
    EXPECT_EQ(text("lblTs"), "Off");
}

TEST_F(ComposerPlaybackTest, ResetDuringPlaybackStopsItAndClearsTheMelody)
{
    setVoices({"60/1/n 62/1/n", "48/2/n"});
    // Reset at 0.5 s stops playback and empties the soprano, so the soprano's second note, due at
    // 1.0 s, never sounds.
    during(0.5, [&] { window->cmdReset_Click(); });

    window->cmdPlay_Click();

    EXPECT_TRUE(window->score.voices[Soprano].isEmpty());
    EXPECT_EQ(text("cmdPlay"), "Play");
    // The two note-ons at 0 are the soprano's 60 and the contralto's 48.
    EXPECT_EQ(noteOnTimes(), (std::vector<double>{0.0, 0.0}));
}

TEST_F(ComposerPlaybackTest, WithoutOutputPlaybackRunsSilentlyWithoutBoxes)
{
    // With no output open and no devices, playback still runs its full second and updates the
    // labels, but sends nothing and shows no dialog.
    t.midi.CloseMidiOut();
    t.midiDevices.clear();
    setVoices({"60/1/n"});
    std::optional<QString> shown;
    during(0.5, [&] { shown = text("lblPnn"); });

    window->cmdPlay_Click();

    EXPECT_EQ(shown, "Do");
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_EQ(t.clock.now(), 1.0);
}

TEST_F(ComposerPlaybackTest, ARefusingDeviceShowsOneBoxAndPlayReadsPlayAgain)
{
    setVoices({"60/1/n 62/1/n", "48/2/n"});
    // Every message is refused with Failed. Playback shows a single box, stops at once rather than
    // running on, and the button reads Play.
    t.midiDevices.refuseMessages(midi_result::Failed);

    window->cmdPlay_Click();

    EXPECT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_EQ(text("cmdPlay"), "Play");
    EXPECT_LT(t.clock.now(), 0.1);
}

TEST_F(ComposerPlaybackTest, StepModePlaysOneElementAndKeepsTheEditingState)
{
    setVoices({"60/1/n 62/0.5/n"});
    window->StepMode = true;
    control(QStringLiteral("lblNe"))->setProperty("text", "7");

    // Plays only element 1 (zero-based), the half-length 62, released on tick 15 at velocity 96.
    window->PlayMelody(1, 1, true);

    EXPECT_EQ(notes(1), (std::vector<std::tuple<double, int, int>>{{0.0, 62, 96}, {15 * Tick, 62, 0}}));
    EXPECT_FALSE(enabled("cmdCanc"));
    // lblNe is overwritten with the element's one-based position, 2, in place of the 7 set above.
    EXPECT_EQ(text("lblNe"), "2");
    EXPECT_EQ(text("cmdPlay"), "Play");
}

TEST_F(ComposerPlaybackTest, DelayedStartPlaysAfterFiveSecondsWithAMarkEachSecond)
{
    setVoices({"60/1/n"});
    std::vector<int> marksShown;
    // The checks run at seconds 0 to 4 of the countdown; each should see one more Secondo mark
    // than the last.
    for (int second = 0; second < 5; ++second)
        during(second, [&] {
            int shown = 0;
            for (int i = 0; i < 5; ++i)
                shown += !control(QStringLiteral("Secondo(%1)").arg(i))->isHidden();
            marksShown.push_back(shown);
        });

    window->mnuPlayRitardo_Click();

    EXPECT_EQ(marksShown, (std::vector<int>{1, 2, 3, 4, 5}));
    // The single note sounds only after the five-second countdown, and every mark is hidden
    // afterwards.
    EXPECT_EQ(noteOnTimes(), std::vector<double>{5.0});
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(control(QStringLiteral("Secondo(%1)").arg(i))->isHidden());
}

TEST_F(ComposerPlaybackTest, ClosingTheWindowDuringTheCountdownEndsIt)
{
    setVoices({"60/1/n"});
    window->show();
    // The window closes two seconds into the countdown.
    during(2.0, [&] { window->close(); });

    window->mnuPlayRitardo_Click();

    EXPECT_FALSE(t.state.windows.ComposerOpen);
    EXPECT_TRUE(noteOnTimes().empty());
    // Marks 0 to 2 were shown before the close and stay as they were, and the clock stops short of
    // the third second.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(control(QStringLiteral("Secondo(%1)").arg(i))->isHidden(), i > 2) << "untouched after the close";
    EXPECT_LT(t.clock.now(), 3.0);
}

TEST_F(ComposerPlaybackTest, LoopBoxHandsTheFocusToPlay)
{
    window->show();
    // Clicking the loop box moves the focus to the play button.
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("chekLoop")), Qt::LeftButton);
    EXPECT_EQ(window->focusWidget(), playButton());
}

// --- the instrument chooser on the real composer -------------------------------------------

struct ComposerChooserTest : ComposerPlaybackTest {
    // Opens the chooser from the composer and runs `inside` while it is up; the chooser is
    // closed afterwards unless `inside` did.
    void withChooser(std::function<void(frmStrum&)> inside)
    {
        opened = false;
        // The zero-delay timer fires from the event loop running while mnuSs_Click has the chooser
        // up. If no frmStrum child exists then, ASSERT_NE returns from the lambda, and `opened`
        // stays false.
        QTimer::singleShot(0, window.get(), [this, inside] {
            frmStrum* chooser = window->findChild<frmStrum*>();
            ASSERT_NE(chooser, nullptr);
            opened = true;
            inside(*chooser);
            chooser->cmdEsci_Click();
        });
        window->mnuSs_Click();
    }
    bool opened = false;
};

TEST_F(ComposerChooserTest, OpensOnTheActiveVoiceAndChoosesItsInstrument)
{
    // The four voices' programs; the tenore's is 42.
    window->Strum = {0, 19, 42, 70};
    window->VoceAttiva_Click(Tenore);
    t.midiDevices.clear();

    withChooser([&](frmStrum& chooser) {
        EXPECT_FALSE(chooser.findChild<QWidget*>(QStringLiteral("frmVoci"))->isHidden());
        EXPECT_EQ(BackColour(chooser.findChild<QWidget*>(QStringLiteral("VoceAttiva(2)"))), QColor(0, 255, 0));
        auto* list = chooser.findChild<QListWidget*>(QStringLiteral("List1"));
        // The chooser opens on the active voice, the tenore, with the list on its current program,
        // 42.
        EXPECT_EQ(list->currentRow(), 42);
        list->setCurrentRow(40);
        chooser.List1_Click();
    });

    EXPECT_TRUE(opened);
    // Choosing row 40 sets the tenore's program and caption, and the last sent message is the
    // program change for 40 on channel 2.
    EXPECT_EQ(window->StrumT(), 40);
    EXPECT_EQ(BackColour(control(QStringLiteral("VoceAttiva(2)"))), QColor(0, 255, 0));
    EXPECT_EQ(text("lblInstr(2)"), "40-Violin");
    const std::vector<Event> sent = messages();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().value, 0xC2u + 40 * 256);
}

TEST_F(ComposerChooserTest, ItsPlayPlaysTheMelodyAndReadsPlayWhenItEnds)
{
    setVoices({"60/1/n"});
    bool closeRefused = false;
    withChooser([&](frmStrum& chooser) {
        // The close attempt at 0.5 s, while the chooser's playback runs, is refused, so
        // InstrumentChooserOpen is still true right after it.
        t.clock.at(t.clock.now() + 0.5, [&] {
            chooser.close();
            closeRefused = t.state.windows.InstrumentChooserOpen;
        });
        chooser.cmdPlaySstru_Click();
        // cmdPlaySstru_Click returns only when playback ends, and its label then reads Play again.
        EXPECT_EQ(chooser.findChild<QLabel*>(QStringLiteral("cmdPlaySstru"))->text(), "Play");
    });

    EXPECT_TRUE(closeRefused);
    EXPECT_EQ(noteOnTimes().size(), 1u);
    // Only the one note sounded, and the chooser is closed after cmdEsci_Click.
    EXPECT_FALSE(t.state.windows.InstrumentChooserOpen);
}

TEST_F(ComposerChooserTest, DoesNotOpenDuringPlayback)
{
    setVoices({"60/1/n"});
    bool chooserOpened = true;
    during(0.5, [&] {
        // Asking for the chooser halfway through playback opens nothing.
        window->mnuSs_Click();
        chooserOpened = window->findChild<frmStrum*>() != nullptr;
    });

    window->cmdPlay_Click();

    EXPECT_FALSE(chooserOpened);
}

} // namespace
