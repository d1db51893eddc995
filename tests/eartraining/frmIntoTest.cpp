/*
 * Drives the ear-training window through its fixture: load() and open() build and activate it,
 * then the tests press computer keys, click the on-screen keyboard, close the window in different
 * exercise states, and use its menus, toolbar and hover handlers. Results are read back from the
 * shared program state in t.state, from the MIDI traffic recorded in t.midiDevices (through
 * channelOneNotes, programChanges and litKeys) and from the window's named controls. The
 * parameterised suites keep each keyboard or close scenario as a named lambda that runs against
 * the opened window, and PrintTo gives each instance that name in the test output.
 */
#include "support/EarTrainingFixture.h"

#include "platform/HelpViewer.h"
#include "services/EarTrainingKeys.h"
#include "ui/DesignCanvas.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

using Notes = std::vector<std::tuple<double, int, int>>;
using frmIntoTest = EarTrainingFixture;

TEST_F(frmIntoTest, LoadSetsTheStartingScreenAndHandsTheWindowToTheOthers)
{
    // These values are set before load() so the test can see load copy the help context into the
    // window and the current instrument into the ear-training instrument.
    t.state.windows.EarTrainingHelpContext = 5;
    t.state.instruments.CurrentInstrument = 19;
    load();

    EXPECT_TRUE(t.state.windows.EarTrainingOpen);
    EXPECT_EQ(t.ctx.earTraining, static_cast<EarTrainingKeys*>(window.get()));
    EXPECT_EQ(t.ctx.chooserEarTraining, static_cast<EarTrainingForChooser*>(window.get()));
    EXPECT_EQ(window->HelpContextID, 5);
    EXPECT_EQ(t.state.instruments.EarTrainingInstrument, 19);
    // Loading copies the instrument number but sends nothing: no program change may be recorded
    // yet.
    EXPECT_TRUE(programChanges().empty());
    for (const char* hidden : {"frInto", "IntoStart", "cmdReimposta", "frmRacc"})
        EXPECT_TRUE(control(QString::fromLatin1(hidden))->isHidden()) << hidden;
    EXPECT_EQ(t.state.exercises.PitchReferenceMode, 1);
    EXPECT_EQ(caption(QStringLiteral("lblMod")), "/");
    EXPECT_EQ(control(QStringLiteral("lblMod"))->toolTip(), "text 175");
    // Loading resets the pitch and chord ranges to -1.
    EXPECT_EQ(t.state.exercises.PitchRangeLow, -1);
    EXPECT_EQ(t.state.exercises.PitchRangeHigh, -1);
    EXPECT_EQ(t.state.exercises.ChordRangeLow, -1);
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "text 180");
    EXPECT_EQ(caption(QStringLiteral("lblFv")), "text 208");
    EXPECT_EQ(caption(QStringLiteral("IntRoot")), "Do");
    EXPECT_EQ(control(QStringLiteral("lblModo"))->toolTip(), "text 190");
    EXPECT_EQ(control(QStringLiteral("Il(13)"))->toolTip(), "text 205");
    EXPECT_EQ(control(QStringLiteral("EsclTa(3)"))->toolTip(), "text 220");
    EXPECT_EQ(control(QStringLiteral("lblT(23)"))->toolTip(), "text 238");
    EXPECT_EQ(caption(QStringLiteral("lblVt")), "text 224");
    EXPECT_EQ(caption(QStringLiteral("lblSceltaTasti")), "text 239");
    EXPECT_EQ(control(QStringLiteral("lblT2"))->toolTip(), " text 240 ");
    EXPECT_EQ(control(QStringLiteral("ToolButton2"))->toolTip(), " Riconoscimento intervallo ");
    EXPECT_EQ(control(QStringLiteral("ToolButton5"))->toolTip(), " Riconoscimento tasti ");
}

TEST_F(frmIntoTest, ActivationTicksTheNoteNamesHidesTheSignsAndEntersTheAskedExercise)
{
    // English note names are chosen before open(), so activation itself must tick mnuNotAnglo and
    // untick mnuNotLat.
    t.state.language.EnglishNoteNames = true;
    open();

    EXPECT_TRUE(control<QAction>(QStringLiteral("mnuNotAnglo"))->isChecked());
    EXPECT_FALSE(control<QAction>(QStringLiteral("mnuNotLat"))->isChecked());
    EXPECT_TRUE(control(QStringLiteral("lblOk"))->isHidden());
    EXPECT_TRUE(control(QStringLiteral("lblKo"))->isHidden());
    // Activation moves the help context from the loaded 5 to 3 and shows frmInto2 alone among the
    // exercise frames.
    EXPECT_EQ(window->HelpContextID, 3);
    EXPECT_FALSE(control(QStringLiteral("frmInto2"))->isHidden());
    for (const char* other : {"FrmIntervalli", "frmRicTasto", "frmRacc", "frmTo"})
        EXPECT_TRUE(control(QString::fromLatin1(other))->isHidden()) << other;
}

// --- the computer keyboard ------------------------------------------------------------------

struct PianoCase {
    const char* name;
    std::function<void(frmIntoTest&)> play;
    Notes notes;
    std::vector<int> lit;
};

void PrintTo(const PianoCase& c, std::ostream* os)
{
    *os << c.name;
}

class ComputerPianoTest : public EarTrainingFixture, public ::testing::WithParamInterface<PianoCase> {};

TEST_P(ComputerPianoTest, KeysSoundTheirNotesOnChannelOneAndLightTheirKeys)
{
    // Clearing the recorder after opening leaves only the messages that play causes.
    open();
    t.midiDevices.clear();

    GetParam().play(*this);

    EXPECT_EQ(channelOneNotes(), GetParam().notes);
    EXPECT_EQ(litKeys(), GetParam().lit);
}

// In every case the lit index is the note minus 36: Z sounds 48 and lights key 12, P sounds 76 and
// lights 40. Every key plays at velocity 90 except P at 100.
INSTANTIATE_TEST_SUITE_P(Keys, ComputerPianoTest,
    ::testing::Values(PianoCase{"z_held", [](frmIntoTest& f) { f.pressKey(Qt::Key_Z); }, {{0, 48, 90}}, {12}},
        PianoCase{"z_released",
            [](frmIntoTest& f) {
                // The release sends 48 at velocity 0 and unlights key 12, so nothing stays lit.
                f.pressKey(Qt::Key_Z);
                f.releaseKey(Qt::Key_Z);
            },
            {{0, 48, 90}, {0, 48, 0}}, {}},
        PianoCase{"p_is_louder", [](frmIntoTest& f) { f.pressKey(Qt::Key_P); }, {{0, 76, 100}}, {40}},
        PianoCase{"comma_then_backspace",
            [](frmIntoTest& f) {
                // Both keys stay held, so both notes sound and both keys light, in press order.
                f.pressKey(Qt::Key_Comma);
                f.pressKey(Qt::Key_Backspace);
            },
            {{0, 60, 90}, {0, 80, 90}}, {24, 44}},
        PianoCase{"repeats_sound_once",
            [](frmIntoTest& f) {
                // Presses flagged as auto-repeat (second argument true) sound nothing, even S,
                // which was never pressed without the flag.
                f.pressKey(Qt::Key_Backspace);
                f.pressKey(Qt::Key_Backspace, true);
                f.pressKey(Qt::Key_Backspace, true);
                f.pressKey(Qt::Key_S, true);
            },
            {{0, 80, 90}}, {44}},
        PianoCase{"keys_that_play_nothing",
            [](frmIntoTest& f) {
                // None of these keys maps to a note, so nothing is sent or lit.
                for (int key : {Qt::Key_A, Qt::Key_F, Qt::Key_K, Qt::Key_1, Qt::Key_4, Qt::Key_8, Qt::Key_Escape})
                    f.pressKey(key);
            },
            {}, {}},
        PianoCase{"two_octave_steps_reach_36",
            [](frmIntoTest& f) {
                // After both double-clicks Z sounds 36 and lights key 0, the lowest key.
                f.doubleClick(QStringLiteral("lblPerc"));
                f.doubleClick(QStringLiteral("Lbdoc"));
                f.pressKey(Qt::Key_Z);
            },
            {{0, 36, 90}}, {0}},
        PianoCase{"activation_brings_48_back",
            [](frmIntoTest& f) {
                // lblPerc shifts Z up an octave and Form_Activate undoes the shift; clearing after
                // activation keeps only the press, which must be 48 again.
                f.doubleClick(QStringLiteral("lblPerc"));
                f.window->Form_Activate();
                f.t.midiDevices.clear();
                f.pressKey(Qt::Key_Z);
            },
            {{0, 48, 90}}, {12}},
        PianoCase{"octave_change_while_held_releases_the_note_played",
            [](frmIntoTest& f) {
                // Q sounds 60; after lblPerc raises the octave, releasing Q still stops 60, the
                // note it started, and the next press sounds 72, lit as key 36.
                f.pressKey(Qt::Key_Q);
                f.doubleClick(QStringLiteral("lblPerc"));
                f.releaseKey(Qt::Key_Q);
                f.pressKey(Qt::Key_Q);
            },
            {{0, 60, 90}, {0, 60, 0}, {0, 72, 90}}, {36}},
        PianoCase{"activation_while_held_keeps_the_key_to_its_note",
            [](frmIntoTest& f) {
                // Z pressed after the shift sounds 60; activation drops the shift, yet the release
                // must still stop 60 rather than 48.
                f.doubleClick(QStringLiteral("lblPerc"));
                f.pressKey(Qt::Key_Z);
                f.window->Form_Activate();
                f.t.midiDevices.clear();
                f.releaseKey(Qt::Key_Z);
            },
            {{0, 60, 0}}, {}}));

// The release goes to another widget, so this window never sees it: note 50 keeps sounding and key
// 14 stays lit until Form_Activate stops it.
TEST_F(frmIntoTest, KeyLetGoOfInAnotherWindowSoundsUntilThisOneIsActiveAgain)
{
    open();
    t.midiDevices.clear();
    pressKey(Qt::Key_X);
    QWidget chooser;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier);
    QApplication::sendEvent(&chooser, &release);
    EXPECT_EQ(channelOneNotes(), (Notes{{0, 50, 90}}));
    EXPECT_EQ(litKeys(), (std::vector<int>{14}));

    t.midiDevices.clear();
    window->Form_Activate();

    const Notes notes = channelOneNotes();
    // A search rather than equality: the note-off for 50 is required among whatever activation
    // sends.
    EXPECT_NE(std::find(notes.begin(), notes.end(), std::make_tuple(0.0, 50, 0)), notes.end());
    EXPECT_TRUE(litKeys().empty());
}

TEST_F(frmIntoTest, KeyLetGoOfWhileAMessageBoxHadTheKeyboardStopsWhenTheWindowIsBack)
{
    open();
    pressKey(Qt::Key_M);
    QWidget box;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_M, Qt::NoModifier);
    QApplication::sendEvent(&box, &release);
    t.midiDevices.clear();

    // A real WindowActivate event, not a direct Form_Activate call, must be enough to stop note
    // 59, whose release went to the other widget.
    QEvent back(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &back);

    const Notes notes = channelOneNotes();
    EXPECT_NE(std::find(notes.begin(), notes.end(), std::make_tuple(0.0, 59, 0)), notes.end());
    EXPECT_TRUE(litKeys().empty());
}

TEST_F(frmIntoTest, ClosingReleasesTheKeysStillHeld)
{
    open();
    pressKey(Qt::Key_C);
    t.midiDevices.clear();

    // Closing with C still held succeeds and sends the note-off for 52.
    EXPECT_TRUE(window->close());

    EXPECT_EQ(channelOneNotes(), (Notes{{0, 52, 0}}));
}

// --- the on-screen keyboard -----------------------------------------------------------------

TEST_F(frmIntoTest, SwLightsNotesOfTheKeyboardOnlyAndMouseLightsWithoutSound)
{
    open();
    t.midiDevices.clear();

    // sw lights the note minus 36 only for notes 36 to 95; 35, 96 and 0 are ignored, so only keys
    // 0 and 59 end up lit.
    window->sw(36, 1);
    window->sw(95, 1);
    window->sw(35, 1);
    window->sw(96, 1);
    window->sw(0, 1);
    EXPECT_EQ(litKeys(), (std::vector<int>{0, 59}));
    // Both state 0 and state 2 leave the key dark.
    window->sw(95, 0);
    window->sw(36, 2);
    EXPECT_TRUE(litKeys().empty());

    QWidget* key = control(QStringLiteral("lb(20)"));
    // A mouse press on an on-screen key lights it without sending any MIDI; the release unlights
    // it.
    QTest::mousePress(key, Qt::LeftButton);
    EXPECT_EQ(litKeys(), (std::vector<int>{20}));
    QTest::mouseRelease(key, Qt::LeftButton);
    EXPECT_TRUE(litKeys().empty());
    EXPECT_TRUE(channelOneNotes().empty());
}

TEST_F(frmIntoTest, KeyClicksAreIgnoredWhileAnotherExerciseIsShown)
{
    open();
    // cmdReimposta_Click is the same first step the close cases use to ask for the reference; with
    // frmInto2 hidden and one other frame shown at a time, lb_Click(30) must mark no key and raise
    // no message.
    window->cmdReimposta_Click();
    control(QStringLiteral("frmInto2"))->hide();
    for (const char* frame : {"FrmIntervalli", "frmTo", "frmRicTasto", "frmRacc"}) {
        control(QString::fromLatin1(frame))->show();
        window->lb_Click(30);
        control(QString::fromLatin1(frame))->hide();
        EXPECT_TRUE(markedKeys().empty()) << frame;
    }
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

// --- closing --------------------------------------------------------------------------------

struct CloseCase {
    // One close scenario: before puts the opened window in a state, and closes says whether
    // close() must succeed from it.
    const char* name;
    std::function<void(frmIntoTest&)> before;
    bool closes;
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

class CloseTest : public EarTrainingFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, ClosesUnlessAnExerciseRunsOrTheReferenceIsAsked)
{
    // The window opens with this pitch settings string; a successful close must save it back
    // unchanged and send CurrentInstrument 7 as a program change on channel 0.
    open("30;33;67;1;True;16");
    t.state.instruments.CurrentInstrument = 7;
    GetParam().before(*this);
    // Cleared after the setup so the refused cases can prove close sends nothing.
    t.midiDevices.clear();

    EXPECT_EQ(window->close(), GetParam().closes);

    if (GetParam().closes) {
        EXPECT_FALSE(t.state.windows.EarTrainingOpen);
        EXPECT_FALSE(t.state.windows.PitchExerciseSelected);
        EXPECT_EQ(t.ctx.earTraining, nullptr);
        EXPECT_EQ(t.ctx.chooserEarTraining, nullptr);
        EXPECT_EQ(programChanges(), (std::vector<std::pair<int, int>>{{7, 0}}));
        EXPECT_EQ(savedPitchSettings(), "30;33;67;1;True;16");
    } else {
        EXPECT_TRUE(t.state.windows.EarTrainingOpen);
        EXPECT_TRUE(t.state.windows.PitchExerciseSelected);
        // A refused close leaves the state flags set and sends no MIDI message.
        EXPECT_TRUE(t.midiDevices.messages().empty());
    }
}

// Marks another exercise as running by setting its start button's caption to "Stop"; the close
// cases using it expect close to be refused.
void SetStop(frmIntoTest& f, const char* button)
{
    f.control<QPushButton>(QString::fromLatin1(button))->setText(QStringLiteral("Stop"));
}

INSTANTIATE_TEST_SUITE_P(States, CloseTest,
    ::testing::Values(CloseCase{"ready", [](frmIntoTest&) {}, true},
        CloseCase{"pitch_running", [](frmIntoTest& f) { f.window->IntoStart_Click(); }, false},
        CloseCase{"pitch_stopped",
            [](frmIntoTest& f) {
                // The second click stops the run it started, so close is allowed again.
                f.window->IntoStart_Click();
                f.window->IntoStart_Click();
            },
            true},
        CloseCase{"asking_for_the_reference",
            [](frmIntoTest& f) {
                // Starting the reset and clicking two keys keeps the window asking for the
                // reference, so close is refused.
                f.window->cmdReimposta_Click();
                f.window->lb_Click(30);
                f.window->lb_Click(33);
            },
            false},
        CloseCase{"reference_taken",
            [](frmIntoTest& f) {
                // A third key click still leaves close refused.
                f.window->cmdReimposta_Click();
                f.window->lb_Click(30);
                f.window->lb_Click(33);
                f.window->lb_Click(31);
            },
            false},
        CloseCase{"intervals_running", [](frmIntoTest& f) { SetStop(f, "CmdIntStart"); }, false},
        CloseCase{"chords_running", [](frmIntoTest& f) { SetStop(f, "ComdRacStart"); }, false},
        CloseCase{"keys_running", [](frmIntoTest& f) { SetStop(f, "cmdRicTasto"); }, false}));

// Without a language table every prompt is empty; the window still tells asking for the
// reference from the other prompts.
TEST_F(frmIntoTest, WithoutLanguageTextsTheWindowStillClosesWhenNothingIsAsked)
{
    // With an empty MessageTexts, prompt captions come out as empty strings, as lblStep does
    // below.
    t.state.language.Texts = MessageTexts();
    open();
    window->cmdReimposta_Click();
    window->lb_Click(30);
    window->lb_Click(33);
    // Close is refused while the reference is asked, even though every prompt is empty.
    EXPECT_FALSE(window->close());

    window->lb_Click(31);
    window->IntoStart_Click();
    window->IntoStart_Click();
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "");
    // After the third key click and a start and stop, close succeeds.
    EXPECT_TRUE(window->close());
}

TEST_F(frmIntoTest, EscapeDoesNotCloseTheWindow)
{
    open();
    window->show();
    // Escape neither hides the window nor clears its open flag.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(t.state.windows.EarTrainingOpen);
}

// --- menus and toolbar ----------------------------------------------------------------------

TEST_F(frmIntoTest, InstrumentMenusSetTheEarTrainingInstrumentOnChannelZero)
{
    open();
    t.midiDevices.clear();
    // mnuOrgano sets instrument 16 and mnuPiano 0; each is sent at once as a program change on
    // channel 0, in menu order.
    control<QAction>(QStringLiteral("mnuOrgano"))->trigger();
    EXPECT_EQ(t.state.instruments.EarTrainingInstrument, 16);
    control<QAction>(QStringLiteral("mnuPiano"))->trigger();
    EXPECT_EQ(t.state.instruments.EarTrainingInstrument, 0);
    EXPECT_EQ(programChanges(), (std::vector<std::pair<int, int>>{{16, 0}, {0, 0}}));
}

TEST_F(frmIntoTest, NoteNameMenusRewriteTheTonalityBoxes)
{
    open();
    // Reads the plain text of tonality box T(i).
    const auto box = [this](int i) { return control<QTextEdit>(QStringLiteral("T(%1)").arg(i))->toPlainText(); };
    // Latin names by default; a box may hold two spellings on separate lines, as box 1 does.
    EXPECT_EQ(box(1), "REb\nDO#");

    control<QAction>(QStringLiteral("mnuNotAnglo"))->trigger();
    EXPECT_TRUE(t.state.language.EnglishNoteNames);
    EXPECT_TRUE(control<QAction>(QStringLiteral("mnuNotAnglo"))->isChecked());
    EXPECT_FALSE(control<QAction>(QStringLiteral("mnuNotLat"))->isChecked());
    // Switching to English rewrites every box in letter names and moves the check mark to
    // mnuNotAnglo.
    EXPECT_EQ(box(1), "Db\nC#");
    EXPECT_EQ(box(11), "B\nCb");
    EXPECT_EQ(box(22), "Bb\nA#");

    control<QAction>(QStringLiteral("mnuNotLat"))->trigger();
    EXPECT_FALSE(t.state.language.EnglishNoteNames);
    // Back in Latin names box 0 reads in capitals and box 12 in mixed case.
    EXPECT_EQ(box(0), "DO");
    EXPECT_EQ(box(12), "Do");
    EXPECT_EQ(box(20), "Lab\nSol#");
}

TEST_F(frmIntoTest, ToolbarSwitchesOnlyWhileTheExerciseMenuIsEnabledAndHelpAlways)
{
    open();
    // Starts the pitch exercise so it is running when the toolbar is clicked.
    window->IntoStart_Click();
    // While the exercise runs ToolButton1 changes nothing: the prompt stays "text 183" and
    // IntoStart still reads Stop.
    QTest::mouseClick(control(QStringLiteral("ToolButton1")), Qt::LeftButton);
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "text 183");
    EXPECT_EQ(caption(QStringLiteral("IntoStart")), "Stop");

    // ToolButton7 and F1 each make one help request with context 3; the window must be active for
    // the F1 key click to reach it.
    QTest::mouseClick(control(QStringLiteral("ToolButton7")), Qt::LeftButton);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_EQ(t.help.requests.size(), 2u);
    EXPECT_EQ(t.help.requests[0].context, 3);
    EXPECT_EQ(t.help.requests[1].context, 3);
}

TEST_F(frmIntoTest, HoverLooksComeAndGoWithTheMouse)
{
    open();
    QWidget* image = control(QStringLiteral("ToolButton3"));
    // Reads ToolButton3's top-left corner in the DesignCanvas design coordinates, where the hover
    // offset shows.
    const auto at = [image] { return DesignCanvas::of(image)->designRect(image).topLeft(); };
    const QPointF rest = at();

    // Hovering ToolButton3 records its lower-case name and moves it by (10, 10); hovering
    // ToolButton4 puts it back.
    window->ToolButton3_MouseMove();
    EXPECT_EQ(t.state.hover.HoverControlName, "toolbutton3");
    EXPECT_EQ(at(), rest + QPointF(10, 10));
    window->ToolButton4_MouseMove();
    EXPECT_EQ(at(), rest);
    // Moving over the form clears the hover name and the active flag.
    window->Form_MouseMove();
    EXPECT_EQ(t.state.hover.HoverControlName, "");
    EXPECT_FALSE(t.state.hover.HoverActive);

    auto* exit = control<QPushButton>(QStringLiteral("cmdEsci"));
    const QColor normal = exit->palette().color(QPalette::Button);
    // Hovering cmdEsci gives it IntoStart's button colour; moving over the form restores the
    // colour it had before.
    window->cmdEsci_MouseMove();
    EXPECT_EQ(exit->palette().color(QPalette::Button),
        control<QPushButton>(QStringLiteral("IntoStart"))->palette().color(QPalette::Button));
    window->Form_MouseMove();
    EXPECT_EQ(exit->palette().color(QPalette::Button), normal);
}

// The mouse really moving over the close button keeps its look; the background ends it.
TEST_F(frmIntoTest, TheCloseButtonsLookStaysWhileTheMouseIsOverIt)
{
    open();
    window->show();
    // Real mouse moves need the window exposed; two moves over cmdEsci record it as hovered.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget* exit = control(QStringLiteral("cmdEsci"));
    QTest::mouseMove(exit, QPoint(5, 5));
    QTest::mouseMove(exit, QPoint(8, 8));
    EXPECT_EQ(t.state.hover.HoverControlName, "cmdesci");

    // A move over the canvas background clears the hover name.
    QTest::mouseMove(control(QStringLiteral("canvas")), QPoint(5, 300));
    EXPECT_EQ(t.state.hover.HoverControlName, "");
}

} // namespace
