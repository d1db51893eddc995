/*
 * Tests the instrument chooser in its three modes. In main mode a list click sets the main
 * instrument, in ear-training mode the ear-training instrument, and in composer mode the program
 * of the composer's active voice; the list has 128 rows. The fixture opens MIDI output on device
 * -1, clears the recording, and plugs in a fake composer and a fake ear-training window through
 * TestContext. openChooser makes the chooser the active window before a test looks at it. Other
 * tests cover closing, which is refused during composer playback, placement, the test phrase's
 * channel, out-of-range settings, hover looks and the masked shape.
 */
#include "dialogs/frmStrum.h"

#include "dialogs/ChooserHosts.h"
#include "support/FakeComposer.h"
#include "support/TestContext.h"
#include "ui/BackColour.h"
#include "ui/DesignCanvas.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <ostream>

namespace {

using Event = MidiRecorder::Event;

// The status byte carries the channel in its low bits and the program goes in the next byte:
// program 16 on channel 0 gives 0xC0 + 16 * 256 = 0x10C0.
constexpr std::uint32_t ProgramChange(int program, int channel)
{
    return 0xC0u + std::uint32_t(channel) + std::uint32_t(program) * 256u;
}

// Top is read for placement in ear-training mode, and saved shows, relative to the instrument
// change, when each save ran.
struct FakeEarTraining : EarTrainingForChooser {
    explicit FakeEarTraining(TestContext& t) : t(t) {}

    int Top() const override { return top; }
    // Keeps the instrument each save finds in place.
    void SaveLastIntoSup() override { saved.push_back(t.state.instruments.EarTrainingInstrument); }

    TestContext& t;
    int top = 300;
    std::vector<int> saved;
};

struct frmStrumTest : ::testing::Test {
    frmStrumTest()
    {
        // Output is open before any chooser is built, and clearing afterwards drops what opening
        // sent, so tests see only the chooser's messages.
        t.midi.OpenMidiOut(-1);
        t.midiDevices.clear();
    }

    void openComposer()
    {
        t.state.windows.ComposerOpen = true;
        // Sets both the open flag and the composer the chooser will talk to; tests call this
        // before openChooser.
        t.ctx.chooserComposer = &composer;
    }
    void openEarTraining()
    {
        t.state.windows.EarTrainingOpen = true;
        t.ctx.chooserEarTraining = &earTraining;
    }
    std::unique_ptr<frmStrum> openChooser()
    {
        auto chooser = std::make_unique<frmStrum>(t.ctx);
        // The fake composer gets a link to this chooser before it is shown, so it can reach the
        // chooser from the first call.
        composer.chooser = chooser.get();
        chooser->show();
        chooser->activateWindow();
        // Focus checks such as hasFocus in later tests rely on the chooser being the active
        // window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(chooser.get()));
        return chooser;
    }

    template <class T = QWidget>
    static T* control(const frmStrum& chooser, const char* name)
    {
        T* found = chooser.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QString caption(const frmStrum& chooser, const char* name) { return control<QLabel>(chooser, name)->text(); }
    static QListWidget* list(const frmStrum& chooser) { return control<QListWidget>(chooser, "List1"); }
    static void clickItem(const frmStrum& chooser, int row)
    {
        QListWidget* items = list(chooser);
        // Scrolling first makes the row visible, so a click on rows such as 40 or 56 lands on the
        // item rather than outside the viewport.
        items->scrollToItem(items->item(row));
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualItemRect(items->item(row)).center());
    }
    static QColor backColour(const frmStrum& chooser, const char* name)
    {
        return BackColour(control(chooser, name));
    }

    std::vector<std::uint32_t> sent() const
    {
        std::vector<std::uint32_t> values;
        for (const Event& e : t.midiDevices.messages())
            values.push_back(e.value);
        return values;
    }
    // The note-ons of the messages sent, as (channel, note).
    std::vector<std::pair<int, int>> notesSounded() const
    {
        std::vector<std::pair<int, int>> notes;
        for (const Event& e : t.midiDevices.messages())
            if ((e.status() & 0xF0) == 0x90 && e.data2() > 0)
                notes.emplace_back((e.status() & 0x0F) + 1, e.data1());
        return notes;
    }

    TestContext t;
    FakeComposer composer{t};
    FakeEarTraining earTraining{t};
};

TEST_F(frmStrumTest, MainModeOpensOnTheMainInstrumentAndSendsIt)
{
    t.state.instruments.CurrentInstrument = 16;

    const auto chooser = openChooser();

    QListWidget* items = list(*chooser);
    // One row for each General MIDI program, 0 to 127.
    ASSERT_EQ(items->count(), 128);
    EXPECT_EQ(items->item(0)->text(), "0 - Acoustic Grand Piano");
    EXPECT_EQ(items->item(127)->text(), "127 - Gunshot");
    EXPECT_EQ(items->currentRow(), 16);
    ASSERT_EQ(items->selectedItems().size(), 1);
    EXPECT_EQ(items->selectedItems()[0]->text(), "16 - Hammond Organ");
    EXPECT_EQ(sent(), std::vector<std::uint32_t>{ProgramChange(16, 0)});
    EXPECT_TRUE(t.state.windows.InstrumentChooserOpen);
    EXPECT_FALSE(control(*chooser, "frmVoci")->isVisible());
    EXPECT_EQ(chooser->windowTitle(), "TemplateShape");
}

TEST_F(frmStrumTest, MainModeClickChangesTheMainInstrumentOnChannel0)
{
    const auto chooser = openChooser();
    t.midiDevices.clear();

    clickItem(*chooser, 40);

    EXPECT_EQ(t.state.instruments.CurrentInstrument, 40);
    EXPECT_EQ(sent(), std::vector<std::uint32_t>{ProgramChange(40, 0)});
}

struct Closing {
    const char* name;
    std::function<void(frmStrum&)> attempt;
};

void PrintTo(const Closing& c, std::ostream* os)
{
    *os << c.name;
}

// The three ways of closing shared by both closing tests: Escape in the list, a click on the O K
// label, and close().
const Closing Closings[] = {
    {"Escape in the list", [](frmStrum& chooser) { QTest::keyClick(chooser.findChild<QListWidget*>("List1"), Qt::Key_Escape); }},
    {"O K", [](frmStrum& chooser) { QTest::mouseClick(chooser.findChild<QLabel*>("cmdEsci"), Qt::LeftButton); }},
    {"window close", [](frmStrum& chooser) { chooser.close(); }},
};

class frmStrumClosingTest : public frmStrumTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(frmStrumClosingTest, ClosesAndClearsTheChooserState)
{
    const auto chooser = openChooser();
    // Raises the exit button's hover look first, so the test can check that closing clears it.
    chooser->cmdEsci_MouseMove();
    ASSERT_TRUE(t.state.hover.HoverActive);

    GetParam().attempt(*chooser);

    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(t.state.windows.InstrumentChooserOpen);
    EXPECT_FALSE(t.state.hover.HoverActive);
}

// While the composer plays, every way of closing is refused and the test phrase stays silent;
// when playback ends the label reads "Play" and the window closes again.
TEST_P(frmStrumClosingTest, RefusedWhileTheComposerPlays)
{
    openComposer();
    // A non-empty melody makes Play start; with no letters Play does nothing, as
    // PlayWithoutAMelodyDoesNothing shows.
    composer.letters = "n;";
    const auto chooser = openChooser();
    t.midiDevices.clear();
    QString captionWhilePlaying;
    bool visibleAfterAttempt = false;
    // Fires half a second into the composer's playback, where it reads the caption, tries to close
    // and then asks for the test phrase.
    t.clock.at(t.clock.now() + 0.5, [&] {
        captionWhilePlaying = caption(*chooser, "cmdPlaySstru");
        GetParam().attempt(*chooser);
        visibleAfterAttempt = chooser->isVisible();
        chooser->cmdTest_Click();
    });

    // The checks below run after this click's playback has ended.
    QTest::mouseClick(control<QLabel>(*chooser, "cmdPlaySstru"), Qt::LeftButton);

    EXPECT_EQ(captionWhilePlaying, "Stop");
    EXPECT_TRUE(visibleAfterAttempt);
    EXPECT_TRUE(notesSounded().empty());
    EXPECT_EQ(composer.playCalls, 1);
    EXPECT_EQ(caption(*chooser, "cmdPlaySstru"), "Play");
    EXPECT_TRUE(t.state.windows.InstrumentChooserOpen);

    GetParam().attempt(*chooser);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(t.state.windows.InstrumentChooserOpen);
}

INSTANTIATE_TEST_SUITE_P(Ways, frmStrumClosingTest, ::testing::ValuesIn(Closings));

struct PlacementCase {
    const char* name;
    bool earTrainingOpen;
    QPoint expected;
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class frmStrumPlacementTest : public frmStrumTest, public ::testing::WithParamInterface<PlacementCase> {};

// 2600 and 900 twips right of and below the main window; 400 twips below the ear-training
// window's top in its mode.
TEST_P(frmStrumPlacementTest, OpensBesideTheWindowItServes)
{
    // The chooser places itself relative to the widget with this object name, here placed at 100,
    // 80.
    QWidget mainWindow;
    mainWindow.setObjectName("TRmainF");
    mainWindow.move(100, 80);
    earTraining.top = 300;
    if (GetParam().earTrainingOpen)
        openEarTraining();

    const auto chooser = openChooser();

    EXPECT_EQ(chooser->pos(), GetParam().expected);
}

// At 15 twips per pixel, main mode gives 100 + 173 and 80 + 60 (2600 and 900 twips rounded);
// ear-training mode keeps x and gives 300 + 27 (400 twips rounded).
INSTANTIATE_TEST_SUITE_P(Modes, frmStrumPlacementTest,
    ::testing::Values(PlacementCase{"main", false, {273, 140}}, PlacementCase{"ear_training", true, {273, 327}}));

TEST_F(frmStrumTest, EarTrainingModeStoresSendsAndSavesThePitchSettings)
{
    // Both exercises change the ear-training instrument, but only the pitch exercise saves, once
    // before and once after the change, as saved shows 33 then 56.
    for (const bool pitchExercise : {true, false}) {
        SCOPED_TRACE(pitchExercise ? "pitch exercise" : "another exercise");
        t.state.instruments.CurrentInstrument = 5;
        t.state.instruments.EarTrainingInstrument = 33;
        t.state.windows.PitchExerciseSelected = pitchExercise;
        openEarTraining();
        earTraining.saved.clear();
        t.midiDevices.clear();

        const auto chooser = openChooser();
        clickItem(*chooser, 56);

        EXPECT_EQ(t.state.instruments.EarTrainingInstrument, 56);
        EXPECT_EQ(t.state.instruments.CurrentInstrument, 5);
        // The first program change is the stored ear-training instrument sent on opening; the main
        // instrument 5 is never sent.
        EXPECT_EQ(sent(), (std::vector<std::uint32_t>{ProgramChange(33, 0), ProgramChange(56, 0)}));
        EXPECT_EQ(earTraining.saved, (pitchExercise ? std::vector<int>{33, 56} : std::vector<int>{}));
    }
}

TEST_F(frmStrumTest, ComposerModeOpensOnTheActiveVoice)
{
    t.state.language.Texts.ContraltoVoiceTip = "Click to enter the alto";
    t.state.language.Texts.TenoreVoiceTip = "Click to enter the tenor";
    t.state.instruments.CurrentInstrument = 5;
    openComposer();
    composer.voice = "tenore";
    // One program per voice in the order soprano, contralto, tenore, basso, so tenore's 42 becomes
    // the current row.
    composer.programs = {0, 19, 42, 70};
    composer.secondVoiceLetter = "A";

    const auto chooser = openChooser();

    EXPECT_TRUE(control(*chooser, "frmVoci")->isVisible());
    // The active voice's label is green and the other three are red.
    EXPECT_EQ(backColour(*chooser, "VoceAttiva(2)"), QColor(0, 255, 0));
    for (const char* other : {"VoceAttiva(0)", "VoceAttiva(1)", "VoceAttiva(3)"})
        EXPECT_EQ(backColour(*chooser, other), QColor(255, 0, 0)) << other;
    EXPECT_EQ(list(*chooser)->currentRow(), 42);
    EXPECT_EQ(caption(*chooser, "lblVoceAttiva"), "Click to enter the tenor");
    EXPECT_EQ(caption(*chooser, "VoceAttiva(1)"), "A");
    EXPECT_EQ(control(*chooser, "VoceAttiva(1)")->toolTip(), "Click to enter the alto");
    // Soprano has no tip in the language texts set here, and its tooltip reads " Soprano ".
    EXPECT_EQ(control(*chooser, "VoceAttiva(0)")->toolTip(), " Soprano ");
    EXPECT_EQ(composer.voice, "tenore");
    // Opening reports the voice index and its program to the composer once each; nothing is sent
    // on the MIDI output in this mode.
    EXPECT_EQ(composer.chosen, std::vector<int>{42});
    EXPECT_EQ(composer.voicesClicked, std::vector<int>{2});
    EXPECT_EQ(t.state.instruments.CurrentInstrument, 5);
    EXPECT_TRUE(sent().empty());
}

// Choosing a voice runs the list's click even when its program is the one already chosen.
TEST_F(frmStrumTest, ComposerModeVoiceLabelsAndListServeTheChosenVoice)
{
    openComposer();
    composer.programs = {0, 19, 42, 0};
    const auto chooser = openChooser();

    QTest::mouseClick(control<QLabel>(*chooser, "VoceAttiva(3)"), Qt::LeftButton);
    clickItem(*chooser, 33);

    EXPECT_EQ(composer.voice, "basso");
    // chosen gets 0 from opening on soprano, 0 again for basso's program 0, then 33 from the list
    // click, which also lands in programs[3].
    EXPECT_EQ(composer.voicesClicked, (std::vector<int>{0, 3}));
    EXPECT_EQ(composer.chosen, (std::vector<int>{0, 0, 33}));
    EXPECT_EQ(composer.programs, (std::array<int, 4>{0, 19, 42, 33}));
    EXPECT_EQ(backColour(*chooser, "VoceAttiva(3)"), QColor(0, 255, 0));
    EXPECT_EQ(backColour(*chooser, "VoceAttiva(0)"), QColor(255, 0, 0));
    EXPECT_EQ(caption(*chooser, "lblVoceAttiva"), control(*chooser, "VoceAttiva(3)")->toolTip());
}

TEST_F(frmStrumTest, ComposerWithAnUnknownVoiceChoosesNothing)
{
    openComposer();
    composer.voice = "alto";
    const auto chooser = openChooser();

    // The list still takes the focus, with no row current and nothing reported to the composer.
    ASSERT_TRUE(list(*chooser)->hasFocus());
    EXPECT_EQ(list(*chooser)->currentRow(), -1);
    EXPECT_TRUE(composer.chosen.empty());
    EXPECT_TRUE(composer.voicesClicked.empty());
    EXPECT_EQ(caption(*chooser, "lblVoceAttiva"), "");
}

TEST_F(frmStrumTest, PlayWithoutAMelodyDoesNothing)
{
    openComposer();
    const auto chooser = openChooser();

    QTest::mouseClick(control<QLabel>(*chooser, "cmdPlaySstru"), Qt::LeftButton);

    EXPECT_EQ(caption(*chooser, "cmdPlaySstru"), "Play");
    EXPECT_EQ(composer.playCalls, 0);
}

TEST_F(frmStrumTest, SecondPlayClickStopsThePlayback)
{
    openComposer();
    composer.letters = "n;n;";
    const auto chooser = openChooser();
    const double start = t.clock.now();
    // The second click, half a second in, stops playback, so the clock stops short of the full
    // playLength.
    t.clock.at(start + 0.5, [&] { chooser->cmdPlaySstru_Click(); });

    chooser->cmdPlaySstru_Click();

    EXPECT_EQ(composer.playCalls, 2);
    EXPECT_LT(t.clock.now(), start + composer.playLength);
    EXPECT_EQ(caption(*chooser, "cmdPlaySstru"), "Play");
}

struct TestPhraseCase {
    const char* name;
    bool composerOpen;
    const char* voice;
    int channel; // 0: nothing plays
};

void PrintTo(const TestPhraseCase& c, std::ostream* os)
{
    *os << c.name;
}

class frmStrumTestPhraseTest : public frmStrumTest, public ::testing::WithParamInterface<TestPhraseCase> {};

TEST_P(frmStrumTestPhraseTest, PlaysOnTheChannelOfItsMode)
{
    if (GetParam().composerOpen)
        openComposer();
    composer.voice = GetParam().voice;
    const auto chooser = openChooser();
    t.midiDevices.clear();

    QTest::mouseClick(control(*chooser, "cmdTest"), Qt::LeftButton);

    const int channel = GetParam().channel;
    std::vector<std::pair<int, int>> expected;
    if (channel > 0)
        expected = {{channel, 71}, {channel, 72}, {channel, 69}, {channel, 64}, {channel, 69}};
    EXPECT_EQ(notesSounded(), expected);
}

// Main mode and soprano play on channel 1, contralto on 2, basso on 4, and an unknown voice plays
// nothing.
INSTANTIATE_TEST_SUITE_P(Modes, frmStrumTestPhraseTest,
    ::testing::Values(TestPhraseCase{"main", false, "tenore", 1}, TestPhraseCase{"soprano", true, "soprano", 1},
        TestPhraseCase{"contralto", true, "contralto", 2}, TestPhraseCase{"basso", true, "basso", 4},
        TestPhraseCase{"unknown_voice", true, "alto", 0}));

struct OutOfRangeCase {
    const char* name;
    bool earTrainingOpen;
    int program;
};

void PrintTo(const OutOfRangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class frmStrumOutOfRangeTest : public frmStrumTest, public ::testing::WithParamInterface<OutOfRangeCase> {};

// A damaged setting leaves the list without a choice, also once it has the focus, and keeps
// the value until the user picks an instrument.
TEST_P(frmStrumOutOfRangeTest, ChoosesNothingAndSendsNothing)
{
    const OutOfRangeCase c = GetParam();
    // A reference to the setting the mode reads, so the test can check that it keeps the bad
    // value.
    int& instrument = c.earTrainingOpen ? t.state.instruments.EarTrainingInstrument : t.state.instruments.CurrentInstrument;
    instrument = c.program;
    if (c.earTrainingOpen)
        openEarTraining();

    const auto chooser = openChooser();
    ASSERT_TRUE(list(*chooser)->hasFocus());

    EXPECT_EQ(list(*chooser)->currentRow(), -1);
    EXPECT_TRUE(list(*chooser)->selectedItems().isEmpty());
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(instrument, c.program);
    EXPECT_TRUE(earTraining.saved.empty());
}

INSTANTIATE_TEST_SUITE_P(Values, frmStrumOutOfRangeTest,
    ::testing::Values(OutOfRangeCase{"main_128", false, 128}, OutOfRangeCase{"main_negative", false, -1},
        OutOfRangeCase{"ear_training_300", true, 300}));

TEST_F(frmStrumTest, ComposerVoiceWithAProgramOutOfRangeClearsTheChoice)
{
    openComposer();
    composer.programs = {7, 200, 0, 0};
    const auto chooser = openChooser();

    // Contralto's program 200 is outside 0 to 127, so the list drops its current row, nothing new
    // is reported, and programs[1] keeps 200.
    chooser->VoceAttiva_Click(1);

    EXPECT_EQ(list(*chooser)->currentRow(), -1);
    EXPECT_EQ(composer.chosen, std::vector<int>{7});
    EXPECT_EQ(composer.programs[1], 200);
    EXPECT_EQ(composer.voice, "contralto");
}

// Each mouse move goes straight from the previous control to a point in the next one's visible
// part (the voice panel covers the picture's lower part).
struct HoverCase {
    const char* name;
    std::vector<const char*> path;
    bool exitRaised, playRaised, testBordered;
};

void PrintTo(const HoverCase& c, std::ostream* os)
{
    *os << c.name;
}

class frmStrumHoverTest : public frmStrumTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(frmStrumHoverTest, OneLookAtATimeAndPutBackWhenLeft)
{
    openComposer();
    const auto chooser = openChooser();
    QWidget* exitPicture = control(*chooser, "cmdEscibg");
    QWidget* playPicture = control(*chooser, "cmdPlaybg");
    // Picture positions are read in the canvas's design coordinates, so the 10, 10 raise checked
    // below is in design units.
    const DesignCanvas* canvas = DesignCanvas::of(exitPicture);
    ASSERT_NE(canvas, nullptr);
    const QPointF exitAt = canvas->designRect(exitPicture).topLeft();
    const QPointF playAt = canvas->designRect(playPicture).topLeft();

    for (const char* name : GetParam().path) {
        QWidget* target = control(*chooser, name);
        // The point is kept at most 20 pixels from the top, so each move lands in the visible part
        // of a control the voice panel partly covers.
        QTest::mouseMove(target, QPoint(target->width() / 2, std::min(target->height() / 2, 20)));
    }

    const QPointF raised(10, 10);
    EXPECT_EQ(canvas->designRect(exitPicture).topLeft(), GetParam().exitRaised ? exitAt + raised : exitAt);
    EXPECT_EQ(caption(*chooser, "cmdEsci"), "O K");
    EXPECT_EQ(control(*chooser, "cmdEsci")->palette().color(QPalette::WindowText),
        GetParam().exitRaised ? QColor(255, 0, 0) : QColor(0, 0, 255));
    EXPECT_EQ(canvas->designRect(playPicture).topLeft(), GetParam().playRaised ? playAt + raised : playAt);
    EXPECT_EQ(control(*chooser, "cmdPlaySstru")->palette().color(QPalette::WindowText),
        GetParam().playRaised ? QColor(0, 158, 0) : QColor(0, 0, 255));
    EXPECT_EQ(control<QFrame>(*chooser, "cmdTest")->frameShape(),
        GetParam().testBordered ? QFrame::Box : QFrame::NoFrame);
    // The hover flag follows only the raised O K and Play pictures; the test button's border does
    // not set it.
    EXPECT_EQ(t.state.hover.HoverActive, GetParam().exitRaised || GetParam().playRaised);
}

INSTANTIATE_TEST_SUITE_P(Paths, frmStrumHoverTest,
    ::testing::Values(HoverCase{"exit_raised", {"cmdEsci"}, true, false, false},
        HoverCase{"play_raised", {"cmdPlaySstru"}, false, true, false},
        HoverCase{"test_bordered", {"cmdTest"}, false, false, true},
        HoverCase{"exit_straight_onto_the_picture", {"cmdEsci", "Image1"}, false, false, false},
        HoverCase{"play_onto_the_voice_panel", {"cmdPlaySstru", "bgVoci"}, false, false, false},
        HoverCase{"exit_onto_the_list", {"cmdEsci", "List1"}, false, false, false},
        HoverCase{"test_onto_the_voice_panel", {"cmdTest", "bgVoci"}, false, false, false},
        HoverCase{"exit_straight_onto_test", {"cmdEsci", "cmdTest"}, false, false, true},
        HoverCase{"test_straight_onto_play", {"cmdTest", "cmdPlaySstru"}, false, true, false},
        HoverCase{"exit_straight_onto_play", {"cmdEsci", "cmdPlaySstru"}, false, true, false}));

TEST_F(frmStrumTest, HoverLookIsClearedByTheWindowBackground)
{
    const auto chooser = openChooser();
    QWidget* exitPicture = control(*chooser, "cmdEscibg");
    const QPointF exitAt = DesignCanvas::of(exitPicture)->designRect(exitPicture).topLeft();
    chooser->cmdEsci_MouseMove();

    // A move onto the window background at 4, 100 clears the hover look and state left by the exit
    // button.
    QTest::mouseMove(chooser.get(), QPoint(4, 100));

    EXPECT_EQ(DesignCanvas::of(exitPicture)->designRect(exitPicture).topLeft(), exitAt);
    EXPECT_FALSE(t.state.hover.HoverActive);
    EXPECT_EQ(t.state.hover.HoverControlName, "");
}

TEST_F(frmStrumTest, RoundedShapeOnTheGreenToYellowGradient)
{
    const auto chooser = openChooser();

    const QRegion shape = chooser->mask();
    // The mask spans the full 283 by 210 area, while each corner pixel lies outside it and the
    // middle of the top edge inside.
    EXPECT_EQ(shape.boundingRect(), QRect(0, 0, 283, 210));
    for (const QPoint corner : {QPoint(0, 0), QPoint(282, 0), QPoint(0, 209), QPoint(282, 209)})
        EXPECT_FALSE(shape.contains(corner)) << corner.x() << "," << corner.y();
    EXPECT_TRUE(shape.contains(QPoint(141, 0)));

    const QImage window = chooser->grab().toImage();
    // The left and right edges give the gradient's two end colours.
    EXPECT_EQ(window.pixelColor(0, 205), QColor(191, 255, 0));
    EXPECT_EQ(window.pixelColor(282, 100), QColor(255, 255, 0));
}

} // namespace
