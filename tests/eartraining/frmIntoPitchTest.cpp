/*
 * Exercises the pitch exercise window: reading and writing its saved set-up string, choosing range
 * and reference by key clicks, scoring, answer display, the mode and white-key toggles, and the
 * instrument chooser. The set-up string holds low key, high key, reference note, then a mode
 * field, a white-keys field and a program, separated by semicolons. Parameterised suites cover how
 * the string is read, which values fall back to defaults, and what close() writes after other
 * exercises or unfinished resets. As in the other window tests, posted mouse events are flushed
 * with sendPostedEvents to check that clicks made during a question are judged after it.
 */
#include "support/EarTrainingFixture.h"

#include "dialogs/frmStrum.h"
#include "music/NoteNames.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

using Notes = std::vector<std::tuple<double, int, int>>;
using Keys = std::vector<int>;
using PitchTest = EarTrainingFixture;

// Background of lblT1 while only white keys are asked.
const QColor LightKeys(213, 241, 237);

QColor Back(const QWidget* control)
{
    return control->palette().color(QPalette::Window);
}

TEST_F(PitchTest, WithoutSavedSettingsTheExerciseComesUpReadyOnItsDefaults)
{
    // Without a saved value the read fails with one "Error2 Querying key: " message and the
    // defaults apply.
    open(nullptr);

    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages()[0].startsWith(QStringLiteral("Error2 Querying key: ")));
    EXPECT_EQ(t.state.exercises.PitchRangeLow, 24);
    EXPECT_EQ(t.state.exercises.PitchRangeHigh, 36);
    // The defaults mark keys 24 and 36 as range ends and 33 as reference, which is note 69 minus
    // 36.
    EXPECT_EQ(markedKeys(), (Keys{24, 33, 36}));
    EXPECT_EQ(t.state.exercises.PitchReferenceMode, 1);
    EXPECT_EQ(caption(QStringLiteral("lblMod")), "/");
    EXPECT_TRUE(t.state.exercises.PitchWhiteKeysOnly);
    EXPECT_EQ(Back(control(QStringLiteral("lblT1"))), LightKeys);
    EXPECT_EQ(control(QStringLiteral("lblSolotb"))->toolTip(), " text 239 ");
    // Program 0 goes out on channel 0.
    EXPECT_EQ(programChanges(), (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "text 217");
    EXPECT_FALSE(control(QStringLiteral("IntoStart"))->isHidden());
    EXPECT_EQ(caption(QStringLiteral("txtResatte")), "0");
    EXPECT_EQ(caption(QStringLiteral("lblPerc")), "0");
}

TEST_F(PitchTest, ChoosingARangeAndAReferenceByKeyClicks)
{
    open();
    // The reset clears the marks and locks the exercise menu until a full set-up is chosen.
    window->cmdReimposta_Click();
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "text 180");
    EXPECT_TRUE(control(QStringLiteral("IntoStart"))->isHidden());
    EXPECT_TRUE(markedKeys().empty());
    EXPECT_FALSE(control<QMenu>(QStringLiteral("Esercizio"))->menuAction()->isEnabled());

    window->lb_Click(30);
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "text 181");
    EXPECT_TRUE(control(QStringLiteral("cmdEsci"))->isHidden());
    window->lb_Click(31);
    // With 30 as low end, 31 and 29 are both refused, each with its own message, and only key 30
    // stays marked.
    window->lb_Click(29);
    EXPECT_EQ(t.dialogs.messages(), (QStringList{QStringLiteral("text 232"), QStringLiteral("text 231")}));
    EXPECT_EQ(markedKeys(), (Keys{30}));

    // 33 is accepted as the high end, giving the range 30 to 33.
    window->lb_Click(33);
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "text 182");
    EXPECT_EQ(markedKeys(), (Keys{30, 33}));
    // 35 lies outside 30..33, so it cannot be the reference.
    window->lb_Click(35);
    EXPECT_EQ(t.dialogs.messages().last(), "text 244");

    t.midiDevices.clear();
    // Key 31 inside the range becomes the reference and sounds as note 67, at 31 + 36, with
    // velocity 100.
    window->lb_Click(31);
    // The exercise note player first releases the note it sounded last.
    EXPECT_EQ(channelOneNotes(), (Notes{{0, 36, 0}, {0, 67, 100}}));
    EXPECT_EQ(markedKeys(), (Keys{30, 31, 33}));
    EXPECT_FALSE(control(QStringLiteral("IntoStart"))->isHidden());
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "text 182");

    // A later click inside the range moves the reference from 31 to 32.
    window->lb_Click(32);
    EXPECT_EQ(markedKeys(), (Keys{30, 32, 33}));
}

TEST_F(PitchTest, ScoresCountAnswersAndShowTheRatio)
{
    open();
    window->IntoStart_Click();
    const int asked = t.state.exercises.RandomNoteIndex;

    // asked + 1 is the neighbouring key, always wrong.
    window->lb_Click(asked + 1);
    EXPECT_TRUE(control(QStringLiteral("lblOk"))->isHidden());
    EXPECT_FALSE(control(QStringLiteral("lblKo"))->isHidden());
    window->lb_Click(asked + 1);
    window->lb_Click(asked);

    EXPECT_EQ(caption(QStringLiteral("txtResatte")), "1");
    EXPECT_EQ(caption(QStringLiteral("txtRerrate")), "2");
    // One right of three answers gives 1 / 3 = 33.33%.
    EXPECT_EQ(caption(QStringLiteral("lblPerc")), "33.33%");
    EXPECT_FALSE(control(QStringLiteral("lblOk"))->isHidden());
    EXPECT_TRUE(control(QStringLiteral("lblKo"))->isHidden());
    EXPECT_EQ(Back(control(QStringLiteral("txtRerrate"))), QColor(247, 202, 233));
    EXPECT_EQ(Back(control(QStringLiteral("txtResatte"))), QColor(192, 247, 0));
}

TEST_F(PitchTest, CountsGoOnPastSixteenBits)
{
    open("24;36;69;1;True;0");
    window->IntoStart_Click();
    const int wrongKey = t.state.exercises.RandomNoteIndex + 1;
    // 32768 wrong answers go one past the largest 16-bit signed count, 32767.
    for (int answer = 0; answer < 32768; ++answer)
        window->lb_Click(wrongKey);
    window->lb_Click(t.state.exercises.RandomNoteIndex);

    EXPECT_EQ(caption(QStringLiteral("txtRerrate")), "32768");
    // One right of 32769 is about 0.003%, shown rounded as "0.00%".
    EXPECT_EQ(caption(QStringLiteral("lblPerc")), "0.00%");
}

TEST_F(PitchTest, ShowingTheAnswerNamesTheNoteAndHidingItPutsTheLabelAway)
{
    open();
    window->IntoStart_Click();
    // The expected name is taken for key index + 36, the note number that sounded.
    const QString name = GetNoteName(t.state.exercises.RandomNoteIndex + 36, false);

    window->lblIntoSh_Click();
    EXPECT_EQ(caption(QStringLiteral("lblIntoSh")), "");
    EXPECT_FALSE(control(QStringLiteral("lblIntoNN"))->isHidden());
    EXPECT_EQ(caption(QStringLiteral("lblIntoNN")), name);

    window->lblIntoSh_Click();
    EXPECT_EQ(caption(QStringLiteral("lblIntoSh")), "?");
    EXPECT_TRUE(control(QStringLiteral("lblIntoNN"))->isHidden());
}

TEST_F(PitchTest, ModeAndWhiteKeysSwitchFromEachOfTheirLabels)
{
    open();
    QTest::mouseClick(control(QStringLiteral("Label6")), Qt::LeftButton);
    EXPECT_EQ(caption(QStringLiteral("lblMod")), "o");
    EXPECT_EQ(control(QStringLiteral("lblMod"))->toolTip(), "text 176");
    QTest::mouseClick(control(QStringLiteral("lblMod")), Qt::LeftButton);
    EXPECT_EQ(caption(QStringLiteral("lblMod")), "/");
    EXPECT_EQ(t.state.exercises.PitchReferenceMode, 1);

    // lblT2 turns the white-keys-only flag off and paints lblT1 black; lblSolotb turns it back on.
    QTest::mouseClick(control(QStringLiteral("lblT2")), Qt::LeftButton);
    EXPECT_FALSE(t.state.exercises.PitchWhiteKeysOnly);
    EXPECT_EQ(Back(control(QStringLiteral("lblT1"))), QColor(Qt::black));
    EXPECT_EQ(control(QStringLiteral("lblT2"))->toolTip(), " text 240 ");
    QTest::mouseClick(control(QStringLiteral("lblSolotb")), Qt::LeftButton);
    EXPECT_TRUE(t.state.exercises.PitchWhiteKeysOnly);
}

// A click made while a question plays waits for the question to end.
TEST_F(PitchTest, AClickQueuedBeforeAQuestionRunsAfterIt)
{
    open();
    window->show();
    window->IntoStart_Click();
    const int asked = t.state.exercises.RandomNoteIndex;
    // The wrong key's click is posted, not sent, so it runs only when the queue is flushed.
    QWidget* wrongKey = control(QStringLiteral("lb(%1)").arg(asked + 1));
    QApplication::postEvent(wrongKey,
        new QMouseEvent(
            QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QApplication::postEvent(wrongKey,
        new QMouseEvent(
            QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier));

    // The right answer, given directly, scores first, while the posted wrong click is still
    // waiting.
    window->lb_Click(asked);
    EXPECT_EQ(caption(QStringLiteral("txtRerrate")), "0");

    QApplication::sendPostedEvents();
    EXPECT_EQ(caption(QStringLiteral("txtRerrate")), "1");
}

// --- saved settings -------------------------------------------------------------------------

struct ReadCase {
    // Saved string to read, or null for none; the other fields are the values expected after
    // reading it.
    const char* stored;
    int low, high, reference, mode;
    bool whiteKeysOnly;
    int program;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << (c.stored ? c.stored : "<none>");
}

class PitchSettingsReadTest : public EarTrainingFixture, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(PitchSettingsReadTest, EnteringTheExerciseRestoresTheSavedSetUp)
{
    const ReadCase& c = GetParam();
    open(c.stored);

    EXPECT_EQ(t.state.exercises.PitchRangeLow, c.low);
    EXPECT_EQ(t.state.exercises.PitchRangeHigh, c.high);
    // The marked keys are the two range ends plus the reference's key, note minus 36; for 30;33;67
    // that is {30, 31, 33}.
    Keys marks{c.low, c.reference - 36, c.high};
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(markedKeys(), marks);
    EXPECT_EQ(t.state.exercises.PitchReferenceMode, c.mode);
    EXPECT_EQ(t.state.exercises.PitchWhiteKeysOnly, c.whiteKeysOnly);
    EXPECT_EQ(t.state.instruments.EarTrainingInstrument, c.program);
    EXPECT_EQ(programChanges(), (std::vector<std::pair<int, int>>{{c.program, 0}}));
}

// What every unusable value falls back to: range 24..36, reference 69, mode 1, white keys only,
// program 0.
const ReadCase Defaults{nullptr, 24, 36, 69, 1, true, 0};

// Copies Defaults and swaps in only the string, for cases whose expected values are the defaults.
ReadCase Stored(const char* value, ReadCase c = Defaults)
{
    c.stored = value;
    return c;
}

// The mode and white-keys fields read as opposites: 1 and True give mode 0 and false, 0 and False
// give 1 and true, as do lowercase "true" and "0". A trailing extra field is ignored. These fall
// back to Defaults: null, empty, non-numeric or short strings, low above high, a bad mode or flag,
// mode 256, range 24..60, reference 96, and programs 200 or -1.
INSTANTIATE_TEST_SUITE_P(Values, PitchSettingsReadTest,
    ::testing::Values(ReadCase{"30;33;67;1;True;16", 30, 33, 67, 0, false, 16}, Stored("24;36;69;0;False;0"),
        Stored("24;36;69;0;False;0;extra"), ReadCase{"10;20;40;0;true;127", 10, 20, 40, 1, false, 127},
        ReadCase{"10;20;90;1;0;5", 10, 20, 90, 0, true, 5}, Stored(nullptr), Stored(""), Stored("abc"), Stored("10;20"),
        Stored("10;20;40;0;True"), Stored("40;30;80;0;True;0"), Stored("24;36;69;x;True;0"), Stored("24;36;69;0;yes;0"),
        Stored("24;36;69;256;True;0"), Stored("24;60;69;0;True;0"), Stored("24;36;96;0;True;0"),
        Stored("24;36;69;0;True;200"), Stored("24;36;69;0;True;-1")));

TEST_F(PitchTest, SavingRightAfterLoadingWritesTheSameValue)
{
    open("30;33;67;1;True;16");
    // Saving straight after loading must give back the loaded string exactly.
    window->SaveLastIntoSup();
    EXPECT_EQ(savedPitchSettings(), "30;33;67;1;True;16");

    window->lblMod_Click();
    window->lblSolotb_Click();
    window->SaveLastIntoSup();
    // Toggling both flags flips the two middle fields to 0 and False.
    EXPECT_EQ(savedPitchSettings(), "30;33;67;0;False;16");
}

TEST_F(PitchTest, ANewRangeAndReferenceAreSaved)
{
    open();
    window->cmdReimposta_Click();
    for (int key : {40, 45, 42})
        window->lb_Click(key);
    // Keys 40 and 45 set the range and 42 the reference; 41 then moves it, so the saved reference
    // is 41 + 36 = 77.
    window->lb_Click(41);
    window->SaveLastIntoSup();
    EXPECT_EQ(savedPitchSettings(), "40;45;77;0;False;0");
}

struct KeepCase {
    // Test name, set-up run on the fixture, and the string expected after close().
    const char* name;
    std::function<void(PitchTest&)> use;
    const char* saved;
};

void PrintTo(const KeepCase& c, std::ostream* os)
{
    *os << c.name;
}

class PitchSettingsKeptTest : public EarTrainingFixture, public ::testing::WithParamInterface<KeepCase> {};

// What the pupil set up before is never lost to an exercise that did not finish a new one;
// where nothing usable was saved, the window's own set-up is. The close shows no box.
TEST_P(PitchSettingsKeptTest, ClosingKeepsTheLastCompleteSetUp)
{
    // Set before the case runs, because the cases that expect a saved program expect this
    // instrument, 16.
    t.state.instruments.CurrentInstrument = 16;
    GetParam().use(*this);
    // Clears earlier messages so the check below sees only boxes shown by close().
    t.dialogs.clear();
    ASSERT_TRUE(window->close());
    EXPECT_EQ(savedPitchSettings(), QString::fromLatin1(GetParam().saved));
    EXPECT_TRUE(t.dialogs.shown().empty()) << t.dialogs.messages().join(u'|').toStdString();
}

// After another exercise a good saved string is kept but takes the current program, 16; a damaged
// or missing one becomes the fallback with 16. Unfinished resets and a range cleared to -1 keep
// the earlier string.
INSTANTIATE_TEST_SUITE_P(Cases, PitchSettingsKeptTest,
    ::testing::Values(KeepCase{"opened_for_intervals",
                          [](PitchTest& f) { f.openExercise(&WindowState::IntervalExerciseSelected, "30;33;67;1;True;0"); },
                          "30;33;67;1;True;16"},
        KeepCase{"opened_for_intervals_over_a_damaged_value",
            [](PitchTest& f) { f.openExercise(&WindowState::IntervalExerciseSelected, "30;33;67;1;True;999"); },
            "24;36;69;0;True;16"},
        KeepCase{"opened_for_intervals_with_nothing_saved",
            [](PitchTest& f) { f.openExercise(&WindowState::IntervalExerciseSelected, nullptr); }, "24;36;69;0;True;16"},
        KeepCase{"opened_for_chords_with_nothing_saved_after_white_keys_only",
            [](PitchTest& f) {
                f.t.state.exercises.PitchWhiteKeysOnly = true;
                f.openExercise(&WindowState::ChordExerciseSelected, nullptr);
            },
            "24;36;69;0;False;16"},
        KeepCase{"reset_left_unfinished",
            [](PitchTest& f) {
                f.open("30;33;67;1;True;16");
                f.window->cmdReimposta_Click();
                f.window->lb_Click(50);
            },
            "30;33;67;1;True;16"},
        KeepCase{"second_key_refused",
            [](PitchTest& f) {
                f.open("30;33;67;1;True;16");
                f.window->cmdReimposta_Click();
                f.window->lb_Click(50);
                f.window->lb_Click(51);
            },
            "30;33;67;1;True;16"},
        KeepCase{"range_cleared_by_the_chord_exercise",
            [](PitchTest& f) {
                f.open("30;33;67;1;True;16");
                f.t.state.exercises.PitchRangeLow = -1;
                f.t.state.exercises.PitchRangeHigh = -1;
            },
            "30;33;67;1;True;16"}));

// --- the instrument chooser ----------------------------------------------------------------

TEST_F(PitchTest, TheChooserSavesEachChoiceAndClosingItReentersTheExercise)
{
    open("30;33;67;1;True;16");
    window->IntoStart_Click();
    window->lb_Click(t.state.exercises.RandomNoteIndex + 1);
    t.midiDevices.clear();

    QString opened;
    // A zero-delay timer runs once the modal chooser's own event loop is going, so it can inspect,
    // change and close the chooser while trigger() is still blocked.
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<frmStrum*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        opened = QString::fromLatin1(chooser->metaObject()->className());
        // When the chooser opens, the set-up string is already saved unchanged.
        EXPECT_EQ(savedPitchSettings(), "30;33;67;1;True;16");
        auto* list = chooser->findChild<QListWidget*>(QStringLiteral("List1"));
        list->setCurrentRow(40);
        chooser->close();
    });
    window->show();
    control<QAction>(QStringLiteral("mnuSs"))->trigger();
    // Activation after the chooser closes reenters the exercise: the new program is saved and
    // sent, the scores restart, and the start button reads "Stop".
    window->Form_Activate();

    EXPECT_EQ(opened, "frmStrum");
    EXPECT_EQ(t.state.instruments.EarTrainingInstrument, 40);
    EXPECT_EQ(savedPitchSettings(), "30;33;67;1;True;40");
    EXPECT_EQ(programChanges().back(), (std::pair<int, int>{40, 0}));
    EXPECT_EQ(caption(QStringLiteral("txtRerrate")), "0");
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "text 217");
    EXPECT_EQ(caption(QStringLiteral("IntoStart")), "Stop");
}

} // namespace
