/*
 * Drives the composer window from the keyboard and the on-screen piano: letter keys played as a
 * piano, function keys that walk the keys, change note value or attribute, insert rests or start
 * playback, the arrow-key note cursor, and clicks on the drawn keys. Tests either call
 * Form_KeyDown and Form_KeyUp with numeric key codes or send real QKeyEvents, including
 * auto-repeat pairs, to a control. They then read the window's fields and the channel-1 notes
 * recorded with their clock times. Timed tests post events on t.clock and pump them, so note
 * lengths and delays appear as exact time offsets.
 */
#include "composer/ComposerFixture.h"

#include "music/NoteNames.h"
#include "ui/BackColour.h"
#include "ui/PianoKeyboard.h"

#include <QApplication>
#include <QLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <ostream>

namespace {

// Key codes in the Windows virtual-key numbering that Form_KeyDown takes; letters use their
// upper-case character codes.
constexpr int F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120, F11 = 122, F12 = 123;
constexpr int Up = 38, Down = 40, Left = 37, Right = 39;

struct ComposerKeyboardTest : ComposerFixture {
    // Starts the MIDI record empty, so expectations list only the messages the test caused.
    ComposerKeyboardTest() { t.midiDevices.clear(); }

    // A press and its release with nothing in between, for keys whose effect does not depend on
    // being held.
    void key(int code)
    {
        window->Form_KeyDown(code, 0);
        window->Form_KeyUp(code, 0);
    }
    // A real key event to a control of the window, as typing arrives.
    void send(const QString& control, QEvent::Type type, Qt::Key key, bool autoRepeat = false)
    {
        // The last argument marks the event as an auto-repeat, which the window has to tell apart
        // from a fresh press.
        QKeyEvent event(type, key, Qt::NoModifier, 0, 0, 0, QString(), autoRepeat);
        QApplication::sendEvent(ComposerFixture::control(control), &event);
    }
    PianoKeyboard* keyboard() const { return control<PianoKeyboard>(QStringLiteral("keyboard")); }
    // A key held down: its press, `repeats` auto-repeats (each a repeated release and press, as
    // X11 sends them) and its release.
    void hold(Qt::Key key, int repeats)
    {
        send("cmdInsNota", QEvent::KeyPress, key);
        for (int i = 0; i < repeats; ++i) {
            send("cmdInsNota", QEvent::KeyRelease, key, true);
            send("cmdInsNota", QEvent::KeyPress, key, true);
        }
        send("cmdInsNota", QEvent::KeyRelease, key);
    }
    // The tests below take this caption as a playback in progress.
    void setPlaying() { control<QPushButton>(QStringLiteral("cmdPlay"))->setText("Stop"); }
    // The channel-1 notes sent as (note, velocity), without their times.
    std::vector<std::pair<int, int>> pianoNotes() const
    {
        std::vector<std::pair<int, int>> found;
        for (const auto& [time, note, velocity] : notes(1))
            found.emplace_back(note, velocity);
        return found;
    }
};

// --- the computer-keyboard piano ---------------------------------------------------------------

struct PianoKeyCase {
    int code;
    int baseClicks; // double clicks on the current-note label from base 48
    // The note the key sounds and makes current.
    int note;
    // The velocity of the note's start.
    int velocity;
};

struct ComposerPianoKeyTest : ComposerKeyboardTest, testing::WithParamInterface<PianoKeyCase> {};

TEST_P(ComposerPianoKeyTest, KeySoundsLightsAndChoosesItsNote)
{
    const PianoKeyCase c = GetParam();
    for (int i = 0; i < c.baseClicks; ++i)
        window->lblActNote_DblClick();
    window->Form_KeyDown(c.code, 0);
    // An on-screen key's index is its note minus 36, so note 48 lights key 12.
    EXPECT_TRUE(keyboard()->isKeyLit(c.note - 36));
    EXPECT_EQ(window->CurrentNote, c.note);
    EXPECT_EQ(text("lblActNote"), GetNoteName(c.note, false));
    window->Form_KeyUp(c.code, 0);
    EXPECT_FALSE(keyboard()->isKeyLit(c.note - 36));
    EXPECT_EQ(pianoNotes(), (std::vector<std::pair<int, int>>{{c.note, c.velocity}, {c.note, 0}}));
}

// From base 48, Z sounds 48 and Q sounds 60. One double click moves the base to 60, so code 8
// sounds 92 instead of 80. Two double clicks give 36 for Z, and three bring it back to 48. P
// starts at velocity 100, the others at 90.
INSTANTIATE_TEST_SUITE_P(Table, ComposerPianoKeyTest,
    testing::Values(PianoKeyCase{'Z', 0, 48, 90}, PianoKeyCase{'M', 0, 59, 90}, PianoKeyCase{'Q', 0, 60, 90},
        PianoKeyCase{'P', 0, 76, 100}, PianoKeyCase{186, 0, 77, 90}, PianoKeyCase{8, 0, 80, 90},
        PianoKeyCase{8, 1, 92, 90}, PianoKeyCase{'Z', 2, 36, 90}, PianoKeyCase{'Z', 3, 48, 90}));

TEST_F(ComposerKeyboardTest, ARepeatingKeySoundsOnceWhicheverControlHasIt)
{
    // The keys go to PausaPer instead of cmdInsNota; each press with three repeats gives one start
    // and one release, 63 for 3 and 80 for Backspace.
    for (const Qt::Key k : {Qt::Key_3, Qt::Key_Backspace}) {
        send("PausaPer", QEvent::KeyPress, k);
        for (int i = 0; i < 3; ++i) {
            send("PausaPer", QEvent::KeyRelease, k, true);
            send("PausaPer", QEvent::KeyPress, k, true);
        }
        send("PausaPer", QEvent::KeyRelease, k);
    }
    EXPECT_EQ(pianoNotes(), (std::vector<std::pair<int, int>>{{63, 90}, {63, 0}, {80, 90}, {80, 0}}));
}

TEST_F(ComposerKeyboardTest, AHeldKeyReleasesTheNoteItStartedAfterABaseChange)
{
    window->Form_KeyDown('Z', 0);
    // The base moves to 60 while Z is held, yet the release still ends note 48, the note the press
    // started.
    window->Lbdoc_DblClick();
    EXPECT_EQ(window->KeyboardBaseNote, 60);
    window->Form_KeyUp('Z', 0);
    EXPECT_EQ(pianoNotes(), (std::vector<std::pair<int, int>>{{48, 90}, {48, 0}}));
}

TEST_F(ComposerKeyboardTest, LosingTheKeyboardOrClosingReleasesHeldKeys)
{
    send("cmdInsNota", QEvent::KeyPress, Qt::Key_Z);
    send("cmdInsNota", QEvent::KeyPress, Qt::Key_Comma);
    // Deactivation releases both held notes in the order they were pressed, and Z's later key
    // release then finds nothing held.
    window->Form_Deactivate();
    EXPECT_EQ(pianoNotes(), (std::vector<std::pair<int, int>>{{48, 90}, {60, 90}, {48, 0}, {60, 0}}));
    send("cmdInsNota", QEvent::KeyRelease, Qt::Key_Z);
    EXPECT_EQ(pianoNotes().size(), 4u) << "the late release sends nothing more";

    t.midiDevices.clear();
    send("cmdInsNota", QEvent::KeyPress, Qt::Key_X);
    // Closing releases X's note 50 just as deactivation would.
    window->close();
    EXPECT_EQ(pianoNotes(), (std::vector<std::pair<int, int>>{{50, 90}, {50, 0}}));
}

TEST_F(ComposerKeyboardTest, BaseNoteIsFortyEightAtEveryActivation)
{
    window->lblActNote_DblClick();
    EXPECT_EQ(window->KeyboardBaseNote, 60);
    // Moved to 60 by the double click, the base returns to 48 when the window is activated again.
    window->Form_Activate();
    EXPECT_EQ(window->KeyboardBaseNote, 48);
}

TEST_F(ComposerKeyboardTest, WithTheTieKeysSoundButTheCursorStillChooses)
{
    // With the tie attribute, Q sounds note 60 first, and on-screen key 30 leaves CurrentNote at
    // 60 instead of making 66 current. Up still moves the cursor, and CurrentNote with it, to 61.
    window->cmdAttrNota_Click(AttributeTie);
    key('Q');
    window->lb_MouseDown(30);
    window->lb_MouseUp(30);
    EXPECT_EQ(window->CurrentNote, 60);
    EXPECT_EQ(std::get<1>(notes(1).front()), 60);
    key(Up);
    EXPECT_EQ(window->CurrentNote, 61);
}

TEST_F(ComposerKeyboardTest, DuringPlaybackOnlyWhatCannotDisturbItWorks)
{
    setPlaying();
    key('Z');
    key(F12);
    key(Up);
    key(F5);
    key(Left);
    key(F4);
    window->lb_MouseDown(30);
    window->lb_MouseUp(30);
    window->lb_DblClick(30);
    // None of the keys or clicks above sent anything, inserted anything, moved the cursor from 60
    // or walked from key 70.
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(voice(Soprano).isEmpty());
    EXPECT_EQ(window->CursorNote, 60);
    EXPECT_EQ(window->LastKeyIndex, 70);

    // Code 188 still sounds 60 as a piano key, and F11 still chooses the dot attribute, so these
    // keep working during playback.
    key(188);
    key(F11);
    EXPECT_EQ(pianoNotes(), (std::vector<std::pair<int, int>>{{60, 90}, {60, 0}}));
    EXPECT_EQ(window->entry.AttributeIndex, AttributeDot);
}

// --- function keys ---------------------------------------------------------------------------

// F4 starts one delayed playback per press: neither its auto-repeat nor a new press during the
// countdown, the moment after its last mark included, starts another.
TEST_F(ComposerKeyboardTest, DelayedStartOncePerPress)
{
    // One note, so that playback has something to sound.
    enter({64});
    t.midiDevices.clear();
    QWidget* focus = control("cmdInsNota");
    const double t0 = t.clock.now();
    const auto post = [&](double at, QEvent::Type type, bool autoRepeat) {
        // The event is delivered when the test clock reaches t0 + at.
        t.clock.postAt(t0 + at, focus, new QKeyEvent(type, Qt::Key_F4, Qt::NoModifier, 0, 0, 0, QString(), autoRepeat));
    };
    // The first press, sent directly below at t0, starts the countdown. The repeat at 0.5 and the
    // fresh presses at 2.5 and 4.5 all come before its end.
    post(0.5, QEvent::KeyPress, true);
    post(1.5, QEvent::KeyRelease, false);
    post(2.5, QEvent::KeyPress, false);
    post(2.6, QEvent::KeyRelease, false);
    post(4.5, QEvent::KeyPress, false);
    post(4.6, QEvent::KeyRelease, false);
    send("cmdInsNota", QEvent::KeyPress, Qt::Key_F4);
    t.clock.pumpEvents();

    std::vector<double> soundedAt;
    for (const auto& [time, note, velocity] : notes(1))
        if (velocity > 0)
            soundedAt.push_back(time - t0);
    ASSERT_EQ(soundedAt.size(), 1u);
    // The only start comes 5 seconds after the first press, so the later presses neither restarted
    // the countdown nor began another playback.
    EXPECT_NEAR(soundedAt.front(), 5.0, 0.01);
    // Playback ran to its end during pumpEvents, which put the caption back.
    EXPECT_EQ(text("cmdPlay"), "Play");
}

TEST_F(ComposerKeyboardTest, WalkingStartsBesideMiddleCAndStopsAtTheEnds)
{
    // F6 makes middle C, note 60, current on key down; on key up the walk's index becomes 24, that
    // is 60 minus 36.
    window->Form_KeyDown(F6, 0);
    EXPECT_EQ(window->CurrentNote, 60);
    window->Form_KeyUp(F6, 0);
    EXPECT_EQ(window->LastKeyIndex, 24);
    key(Right);
    EXPECT_EQ(window->LastKeyIndex, 25);
    EXPECT_EQ(window->focusWidget(), control("cmdInsNota"));

    // In a fresh window, F5 starts one key lower, at 23, which is note 59.
    open();
    key(F5);
    EXPECT_EQ(window->LastKeyIndex, 23);
    EXPECT_EQ(window->CurrentNote, 59);

    // Key 0 is the lowest and 59 the highest: a step past either end sends nothing and leaves the
    // index where it was.
    window->LastKeyIndex = 0;
    t.midiDevices.clear();
    key(F5);
    key(Left);
    EXPECT_TRUE(messages().empty());
    window->LastKeyIndex = 59;
    key(F6);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(window->LastKeyIndex, 59);
}

TEST_F(ComposerKeyboardTest, WalkedKeyIsAuditionedThenReleased)
{
    const double start = t.clock.now();
    window->Form_KeyDown(F6, 0);
    // Key down sounds note 60 at velocity 90 and schedules its release one second later.
    EXPECT_EQ(notes(1), (std::vector<std::tuple<double, int, int>>{{start, 60, 90}, {start + 1, 60, 0}}));
    window->Form_KeyUp(F6, 0);
    // Key up adds a second release at that same time, since the clock has not moved, and the key
    // is no longer lit.
    EXPECT_EQ(notes(1).size(), 3u);
    EXPECT_EQ(notes(1).back(), std::make_tuple(start + 1, 60, 0));
    EXPECT_FALSE(keyboard()->isKeyLit(24));
}

// --- keys held down ---------------------------------------------------------------------------

struct HeldWalkCase {
    const char* name;
    Qt::Key key;
    int repeats;
    std::vector<int> walked; // the notes pressed one after another
};

// Names the case in gtest output instead of printing its bytes.
void PrintTo(const HeldWalkCase& c, std::ostream* os)
{
    *os << c.name;
}

struct ComposerHeldWalkTest : ComposerKeyboardTest, testing::WithParamInterface<HeldWalkCase> {};

// Each step sounds for its length, as a press does, and is let go of before the next one.
TEST_P(ComposerHeldWalkTest, EveryRepeatWalksOnAuditioningAndReleasingEachKey)
{
    const HeldWalkCase& c = GetParam();
    hold(c.key, c.repeats);

    std::vector<std::pair<int, int>> expected;
    for (const int note : c.walked)
        expected.insert(expected.end(), {{note, 90}, {note, 0}, {note, 0}});
    EXPECT_EQ(pianoNotes(), expected);
    EXPECT_EQ(window->LastKeyIndex, c.walked.back() - 36);
    EXPECT_EQ(window->CurrentNote, c.walked.back());
    for (const int note : c.walked)
        EXPECT_FALSE(keyboard()->isKeyLit(note - 36)) << note;
}

// F5 walks down one note per event and F6 walks up. The press and four repeats give five notes
// from 59, and the press and five repeats give six notes from 60.
INSTANTIATE_TEST_SUITE_P(Table, ComposerHeldWalkTest, testing::Values(
    HeldWalkCase{"F5PressAndFourRepeats", Qt::Key_F5, 4, {59, 58, 57, 56, 55}},
    HeldWalkCase{"F6PressAndFiveRepeats", Qt::Key_F6, 5, {60, 61, 62, 63, 64, 65}}),
    [](const testing::TestParamInfo<HeldWalkCase>& info) { return info.param.name; });

// Holding F5 for two and a half seconds at a quarter note a second: the repeats that came while
// a step sounded are dropped, so the walk goes one key per step and stops with the key.
TEST_F(ComposerKeyboardTest, HeldWalkLeavesNoBacklogOfRepeats)
{
    QWidget* focus = control("cmdInsNota");
    // t0 lies one second ahead, so every event is posted for a later time.
    const double t0 = t.clock.now() + 1;
    const auto post = [&](double at, QEvent::Type type, bool autoRepeat) {
        auto* event = new QKeyEvent(type, Qt::Key_F5, Qt::NoModifier, 0, 0, 0, QString(), autoRepeat);
        // Timestamps are the test clock in milliseconds, so the window sees each repeat's own
        // time.
        event->setTimestamp(quint64(std::llround((t0 + at) * 1000)));
        t.clock.postAt(t0 + at, focus, event);
    };
    post(0, QEvent::KeyPress, false);
    // Repeats every 0.03 s from 0.51 to about 2.49, far more often than the one-second steps.
    for (double at = 0.51; at < 2.5; at += 0.03) {
        post(at, QEvent::KeyRelease, true);
        post(at, QEvent::KeyPress, true);
    }
    post(2.5, QEvent::KeyRelease, false);
    t.clock.waitEventsUntil(t0 + 5);
    t.clock.pumpEvents();

    // Each key is let go of as the next step begins; the last when the step sounding at the
    // release has ended.
    const std::vector<std::tuple<double, int, int>> expected{{t0, 59, 90}, {t0 + 1, 59, 0}, {t0 + 1.02, 59, 0},
        {t0 + 1.02, 58, 90}, {t0 + 2.02, 58, 0}, {t0 + 2.04, 58, 0}, {t0 + 2.04, 57, 90}, {t0 + 3.04, 57, 0},
        {t0 + 3.04, 57, 0}};
    // Traced: 59 starts at t0 and its length ends at t0 + 1. The repeat at 0.99 comes too early,
    // and the one at 1.02 releases 59 again and starts 58. 58 ends at 2.02, and the repeat at 2.04
    // starts 57. The key is let go at 2.5, so 57 ends at 3.04 with both releases and nothing
    // follows.
    ASSERT_EQ(notes(1).size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(std::get<0>(notes(1)[i]), std::get<0>(expected[i]), 1e-6) << i;
        EXPECT_EQ(std::get<1>(notes(1)[i]), std::get<1>(expected[i])) << i;
        EXPECT_EQ(std::get<2>(notes(1)[i]), std::get<2>(expected[i])) << i;
    }
}

struct HeldKeyCase {
    const char* name;
    Qt::Key key;
    // Reads the one window field the case checks.
    int (*observe)(const frmComposer&);
    int expected;
};

void PrintTo(const HeldKeyCase& c, std::ostream* os)
{
    *os << c.name;
}

struct ComposerHeldKeyTest : ComposerKeyboardTest, testing::WithParamInterface<HeldKeyCase> {};

TEST_P(ComposerHeldKeyTest, PressAndTwoRepeats)
{
    const HeldKeyCase& c = GetParam();
    // One press and two repeats, so keys that act on each repeat act three times and keys that act
    // once per press act once.
    hold(c.key, 2);
    EXPECT_EQ(c.observe(*window), c.expected);
}

// Three steps each: F7 lowers the index from the quarter note's 2 to 1, then 0, then round to 6.
// F8 raises it to 5. F11 reaches the third attribute after none. F12 inserts three rests. Up and
// Left act on the press only.
INSTANTIATE_TEST_SUITE_P(Table, ComposerHeldKeyTest, testing::Values(
    // from the quarter note: half, whole, sixty-fourth
    HeldKeyCase{"F7StepsAtEachRepeat", Qt::Key_F7, [](const frmComposer& w) { return w.NoteValueIndex; }, 6},
    HeldKeyCase{"F8StepsAtEachRepeat", Qt::Key_F8, [](const frmComposer& w) { return w.NoteValueIndex; }, 5},
    HeldKeyCase{"F11StepsAtEachRepeat", Qt::Key_F11,
        [](const frmComposer& w) { return w.entry.AttributeIndex; }, AttributeAppoggiato},
    HeldKeyCase{"F12InsertsRestAfterRest", Qt::Key_F12,
        [](const frmComposer& w) { return w.score.voices[Soprano].NoteCount(); }, 3},
    HeldKeyCase{"UpMovesTheCursorOncePerPress", Qt::Key_Up, [](const frmComposer& w) { return w.CursorNote; }, 61},
    HeldKeyCase{"LeftWalksOncePerPress", Qt::Key_Left, [](const frmComposer& w) { return w.LastKeyIndex; }, 23}),
    [](const testing::TestParamInfo<HeldKeyCase>& info) { return info.param.name; });

// A repeat of F9 would stop the playback it has just started, and F12 inserts nothing while
// it plays.
TEST_F(ComposerKeyboardTest, HeldPlayKeyPlaysOnceAndRestsWaitForTheEnd)
{
    enter({64});
    t.midiDevices.clear();
    // F9 with three repeats starts one playback: one note time is recorded, and the caption is
    // back at Play.
    hold(Qt::Key_F9, 3);
    EXPECT_EQ(t.midiDevices.soundingNoteTimes().size(), 1u);
    EXPECT_EQ(text("cmdPlay"), "Play");

    setPlaying();
    hold(Qt::Key_F12, 2);
    // Only the note entered before remains, because held F12 inserted no rest while the caption
    // said Stop.
    EXPECT_EQ(voice(Soprano).NoteCount(), 1);
}

TEST_F(ComposerKeyboardTest, NoteValueKeysWrap)
{
    // F7 lowers the value index: from 2 to 1 here, then 0, then round to 6, whose base duration is
    // 0.0625. F8 from 6 wraps forward to 0.
    key(F7);
    EXPECT_EQ(window->NoteValueIndex, 1);
    key(F7);
    key(F7);
    EXPECT_EQ(window->NoteValueIndex, 6);
    EXPECT_EQ(window->entry.BaseDuration, 0.0625);
    key(F8);
    EXPECT_EQ(window->NoteValueIndex, 0);
}

TEST_F(ComposerKeyboardTest, AttributeKeyCyclesAndLeavesTheTripletKeepingItsCount)
{
    const int cycle[] = {AttributeDot, AttributeStaccato, AttributeAppoggiato, AttributeAccent, AttributeTie,
        AttributeTriplet};
    // Six presses from no attribute go through the cycle in this order, ending on the triplet with
    // lblAt shown.
    for (const int attribute : cycle) {
        key(F11);
        EXPECT_EQ(window->entry.AttributeIndex, attribute);
    }
    EXPECT_FALSE(control("lblAt")->isHidden());
    // A note entered with the triplet chosen counts 1 in ContaTerz. The next F11 goes back to no
    // attribute without resetting that count, hides lblAt and restores button 3's colour.
    window->cmdInsNota_Click();
    EXPECT_EQ(window->entry.ContaTerz, 1);
    key(F11);
    EXPECT_EQ(window->entry.AttributeIndex, AttributeNone);
    EXPECT_EQ(window->entry.ContaTerz, 1);
    EXPECT_TRUE(control("lblAt")->isHidden());
    EXPECT_EQ(BackColour(control("cmdAttrNota(3)")), window->NormalButtonColor);
}

TEST_F(ComposerKeyboardTest, RestKeyInsertsARest)
{
    // A rest is stored as "00;" in the note string.
    key(F12);
    EXPECT_EQ(voice(Soprano).NoteString, "00;");
}

TEST_F(ComposerKeyboardTest, EnterAndSpaceInsertTheCurrentNote)
{
    // Up moves the cursor from 60 to 61, which Space and Return then each insert.
    key(Up);
    QTest::keyClick(control("cmdInsNota"), Qt::Key_Space);
    QTest::keyClick(control("cmdInsNota"), Qt::Key_Return);
    EXPECT_EQ(voice(Soprano).NoteString, "61;61;");
}

// --- the note cursor ------------------------------------------------------------------------

struct CursorCase {
    int from;
    int code;
    int note;
    // The step the cursor stands on for the note.
    int step;
    // Whether the accidental label shows beside the cursor.
    bool sharp;
};

struct ComposerCursorTest : ComposerKeyboardTest, testing::WithParamInterface<CursorCase> {};

TEST_P(ComposerCursorTest, MovesASemitoneAndSoundsBriefly)
{
    const CursorCase c = GetParam();
    window->CursorNote = c.from;
    const double start = t.clock.now();
    key(c.code);
    EXPECT_EQ(window->CursorNote, c.note);
    EXPECT_EQ(window->CursorStep, c.step);
    EXPECT_EQ(window->CurrentNote, c.note);
    EXPECT_EQ(text("lblActNote"), GetNoteName(c.note, false));
    EXPECT_EQ(control("lblAccidente")->isHidden(), !c.sharp);
    EXPECT_EQ(control("lblAccidente")->geometry().top(), control("lblCursore")->geometry().top());
    // A cursor move auditions at velocity 100 for 0.15 s, shorter than the one second of a key
    // press.
    EXPECT_EQ(notes(1), (std::vector<std::tuple<double, int, int>>{{start, c.note, 100}, {start + 0.15, c.note, 0}}));
    EXPECT_FALSE(keyboard()->isKeyLit(c.note - 36));
}

// Up from 95 wraps to 36, and Down from 36 wraps to 95. 65 and 66 share step 16, with 66 showing
// the sharp. Lower notes get higher step numbers, as 59 at 20 against 65 at 16.
INSTANTIATE_TEST_SUITE_P(Table, ComposerCursorTest,
    testing::Values(CursorCase{95, Up, 36, 33, false}, CursorCase{36, Down, 95, -1, false},
        CursorCase{64, Up, 65, 16, false}, CursorCase{65, Up, 66, 16, true}, CursorCase{60, Down, 59, 20, false}));

TEST_F(ComposerKeyboardTest, CursorStandsLowerForLowerSteps)
{
    // Lays the window out so the cursor label's geometry is real before it is read.
    window->layout()->activate();
    key(Up);
    key(Up);
    const int d = control("lblCursore")->geometry().top();
    key(Down);
    key(Down);
    key(Down);
    EXPECT_EQ(window->CursorNote, 59);
    // A larger top is further down the window, so from 62 down to 59 the cursor stands lower.
    EXPECT_GT(control("lblCursore")->geometry().top(), d);
}

// --- the on-screen keys -----------------------------------------------------------------------

TEST_F(ComposerKeyboardTest, PressingAKeyAuditionsItAndMakesItCurrent)
{
    const double start = t.clock.now();
    // On-screen key 30 is note 66, made current on the press and auditioned for one second.
    window->lb_MouseDown(30);
    EXPECT_EQ(window->CurrentNote, 66);
    EXPECT_EQ(notes(1), (std::vector<std::tuple<double, int, int>>{{start, 66, 90}, {start + 1, 66, 0}}));
    // The walk's key index follows the released key, and the key goes dark.
    window->lb_MouseUp(30);
    EXPECT_EQ(window->LastKeyIndex, 30);
    EXPECT_FALSE(keyboard()->isKeyLit(30));
}

TEST_F(ComposerKeyboardTest, DoubleClickInsertsWithoutASecondAudition)
{
    // A double click arrives as a press, a release, the double click and a release.
    QWidget* key = keyboard()->findChild<QWidget*>(QStringLiteral("lb(30)"));
    QTest::mouseClick(key, Qt::LeftButton);
    QTest::mouseDClick(key, Qt::LeftButton);
    // One note is inserted and only the first press sounded; the double click also adds two
    // messages on channel 10 and leaves the focus on cmdPlay.
    EXPECT_EQ(voice(Soprano).NoteString, "66;");
    int auditions = 0;
    for (const auto& [time, note, velocity] : notes(1))
        auditions += velocity > 0;
    EXPECT_EQ(auditions, 1);
    EXPECT_EQ(notes(10).size(), 2u) << "the tick";
    EXPECT_EQ(window->focusWidget(), control("cmdPlay"));
}

} // namespace
