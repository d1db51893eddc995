/*
 * Exercises the interval exercise window through EarTrainingFixture by setting window-state flags,
 * loading, activating, then driving controls with QTest, direct slot calls or posted mouse events.
 * Each test checks captions, palette colors, tooltips and the channel-one note events recorded as
 * (time, note, velocity) tuples. IntervalWindowTest clears what activation sent, so later checks
 * see only what the test caused. askedSize recovers the asked interval from the last two note-ons,
 * so tests can pick a right and a wrong answer without fixing the random choice. Some tests post
 * or clock-schedule clicks and flush them later, to check that input arriving during a sequence is
 * judged after it.
 */
#include "support/EarTrainingFixture.h"
#include "support/QStringPrinter.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using Notes = std::vector<std::tuple<double, int, int>>;

// Reads the Window role, the role the label and strip backgrounds are compared through.
QColor Back(const QWidget* control)
{
    return control->palette().color(QPalette::Window);
}

// Reads the Button role instead, since push-button colors are checked through that role.
QColor ButtonBack(const QWidget* control)
{
    return control->palette().color(QPalette::Button);
}

// The window opened for the interval exercise, with what its switch-in sent forgotten.
struct IntervalWindowTest : EarTrainingFixture {
    // Recorded notes are cleared last because Form_Activate itself sends a note-off (see the first
    // test); without the clear, every later note check would have to skip it.
    void openIntervals()
    {
        t.state.windows.IntervalExerciseSelected = true;
        load();
        window->Form_Activate();
        t.midiDevices.clear();
    }

    // Finds the answer label for a size by its object name, e.g. size 7 gives "LblSemi(7)".
    QWidget* semitone(int size) const { return control(QStringLiteral("LblSemi(%1)").arg(size)); }

    // The size of the pair sounded last.
    int askedSize() const
    {
        // Keeps note-ons only, in recorded order; it needs at least two since the last clear. For
        // a pair sounding 60 then 67 the result is 7, and std::abs makes a descending pair 67 then
        // 60 give 7 too.
        std::vector<int> on;
        for (const auto& [time, note, velocity] : channelOneNotes())
            if (velocity > 0)
                on.push_back(note);
        return std::abs(on[on.size() - 1] - on[on.size() - 2]);
    }

    // toInt yields 0 for a caption that is not a number.
    int rightCount() const { return caption(QStringLiteral("txtResatte")).toInt(); }
};

// Queued rather than sent, so the click runs only when posted events are processed; postEvent
// takes ownership of both events.
void PostClick(QWidget* target)
{
    const QPointF at(3, 3);
    QApplication::postEvent(
        target, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QApplication::postEvent(
        target, new QMouseEvent(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// The activation path is spelled out here instead of using openIntervals, because the note-off it
// sends is checked at the end.
TEST_F(IntervalWindowTest, SwitchingInShowsTheFrameWithThirdsAndFifthOffered)
{
    t.state.exercises.LastExerciseNoteCode = 5;
    t.state.windows.IntervalExerciseSelected = true;
    load();
    window->Form_Activate();

    EXPECT_EQ(shownExerciseParts(), QStringList{QStringLiteral("FrmIntervalli")});
    EXPECT_TRUE(t.state.windows.IntervalExerciseSelected);
    EXPECT_FALSE(t.state.windows.PitchExerciseSelected);
    EXPECT_EQ(window->HelpContextID, 5);
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "");
    for (const char* score : {"txtResatte", "txtRerrate", "lblPerc"})
        EXPECT_EQ(caption(QString::fromLatin1(score)), "0");
    EXPECT_EQ(caption(QStringLiteral("lblModo")), "/");
    EXPECT_EQ(control(QStringLiteral("lblModo"))->toolTip(), "text 188");
    // Of strips 0 to 13 only sizes 3, 4 and 7 start offered (green, "text 205"); every other one
    // must be red with "text 206".
    for (int size = 0; size <= 13; ++size) {
        const bool offered = size == 3 || size == 4 || size == 7;
        QWidget* strip = control(QStringLiteral("Il(%1)").arg(size));
        EXPECT_EQ(Back(strip), offered ? QColor(128, 255, 128) : QColor(255, 0, 0)) << size;
        EXPECT_EQ(strip->toolTip(), offered ? "text 205" : "text 206") << size;
    }
    // The note the exercise note player sounded last is released.
    EXPECT_EQ(channelOneNotes(), (Notes{{0, 41, 0}}));
}

TEST_F(IntervalWindowTest, StartAndStopLockTheWindowWhileRunning)
{
    openIntervals();
    auto* start = control<QPushButton>(QStringLiteral("CmdIntStart"));
    QTest::mouseClick(start, Qt::LeftButton);

    EXPECT_EQ(start->text(), "Stop");
    // While running, the button takes lblStep's background color.
    EXPECT_EQ(ButtonBack(start), Back(control(QStringLiteral("lblStep"))));
    EXPECT_FALSE(control<QMenu>(QStringLiteral("Esercizio"))->menuAction()->isEnabled());
    EXPECT_FALSE(control(QStringLiteral("cmdEsci"))->isEnabled());
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "text 215");
    // close() returning false shows that closing is refused while the exercise runs.
    EXPECT_FALSE(window->close());

    const int asked = askedSize();
    // Picks 4 when 3 was asked and 3 otherwise, so this click is always wrong.
    QTest::mouseClick(semitone(asked == 3 ? 4 : 3), Qt::LeftButton);
    EXPECT_EQ(caption(QStringLiteral("txtRerrate")), "1");
    EXPECT_FALSE(control(QStringLiteral("lblKo"))->isHidden());
    QTest::mouseClick(semitone(asked), Qt::LeftButton);
    EXPECT_EQ(caption(QStringLiteral("txtResatte")), "1");
    // One right out of two answers gives 1 / 2 = 50.00%.
    EXPECT_EQ(caption(QStringLiteral("lblPerc")), "50.00%");

    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(start->text(), "Start");
    // Once stopped, the button goes back to Label6's background color.
    EXPECT_EQ(ButtonBack(start), Back(control(QStringLiteral("Label6"))));
    EXPECT_TRUE(control<QMenu>(QStringLiteral("Esercizio"))->menuAction()->isEnabled());
    EXPECT_TRUE(window->close());
}

// Clicks made before a sequence starts or while it plays wait for it, and are judged against
// the pair that sounded.
TEST_F(IntervalWindowTest, ClicksMadeAroundASequenceAreJudgedAfterIt)
{
    openIntervals();
    window->show();
    window->CmdIntStart_Click();
    const int asked = askedSize();

    // The wrong click is queued before the repeat starts, so it must not be judged until the
    // repeat has sounded.
    PostClick(semitone(asked == 3 ? 4 : 3));
    const double repeated = t.clock.now();
    const QPointF at(3, 3);
    // The right click is scheduled 1.0 to 1.1 after the repeat begins, inside the 1.8 the repeat
    // lasts (checked below).
    t.clock.postAt(repeated + 1.0, semitone(asked),
        new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    t.clock.postAt(repeated + 1.1, semitone(asked),
        new QMouseEvent(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    // The repeat advances the test clock by 1.8; both scores stay 0 because neither queued click
    // has run yet.
    window->lblRipInt_Click();
    EXPECT_EQ(caption(QStringLiteral("txtRerrate")), "0");
    EXPECT_EQ(rightCount(), 0);
    EXPECT_DOUBLE_EQ(t.clock.now(), repeated + 1.8);

    // Flushing runs the queued clicks in order, wrong then right, each judged against the repeated
    // pair.
    QApplication::sendPostedEvents();
    EXPECT_EQ(caption(QStringLiteral("txtRerrate")), "1");
    EXPECT_EQ(rightCount(), 1);
    // The next pair follows the repeated one.
    const Notes notes = channelOneNotes();
    // For example, a repeat starting at 2.0 ends at 3.8, and the last recorded note then falls at
    // 5.3.
    EXPECT_EQ(std::get<0>(notes.back()), repeated + 1.8 + 1.5);
}

TEST_F(IntervalWindowTest, ADraggedBarSoundsItsRootOnceWhenLetGo)
{
    openIntervals();
    auto* bar = control<QScrollBar>(QStringLiteral("SelIntRoot"));
    // With the slider held, moving through 62, 64 and 66 must sound nothing.
    bar->setSliderDown(true);
    for (int position : {62, 64, 66})
        bar->setSliderPosition(position);
    EXPECT_TRUE(channelOneNotes().empty());
    bar->setSliderDown(false);

    // Letting go sounds only the final position, 66 at velocity 90, and releases it 0.7 later.
    EXPECT_EQ(channelOneNotes(), (Notes{{0, 66, 90}, {0.7, 66, 0}}));
    EXPECT_EQ(caption(QStringLiteral("IntRoot")), "Fa#");

    t.midiDevices.clear();
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // A single step moves to 67, which sounds the same way, its times following on from the
    // previous note.
    EXPECT_EQ(channelOneNotes(), (Notes{{0.7, 67, 90}, {1.4, 67, 0}}));
}

// Without a language table both captions of the root toggle are empty; it still toggles.
TEST_F(IntervalWindowTest, TheRootToggleWorksWithoutTexts)
{
    // An empty MessageTexts stands for the missing language table.
    t.state.language.Texts = MessageTexts();
    openIntervals();
    QWidget* span = control(QStringLiteral("frmRifVar"));
    // The first click shows frmRifVar and hides the SelIntRoot bar.
    QTest::mouseClick(control(QStringLiteral("lblFv")), Qt::LeftButton);
    EXPECT_FALSE(span->isHidden());
    EXPECT_TRUE(control(QStringLiteral("SelIntRoot"))->isHidden());
    EXPECT_EQ(caption(QStringLiteral("lblRifInf")), "Do");

    QTest::mousePress(control(QStringLiteral("lblRifSup")), Qt::LeftButton);
    // Lit key indices run 36 below the note number; this one pressed lights key 24.
    EXPECT_EQ(litKeys(), (std::vector<int>{24}));
    QTest::mouseRelease(control(QStringLiteral("lblRifSup")), Qt::LeftButton);
    EXPECT_TRUE(litKeys().empty());

    QTest::mouseClick(control(QStringLiteral("lblFv")), Qt::LeftButton);
    EXPECT_TRUE(span->isHidden());
    EXPECT_FALSE(control(QStringLiteral("IntRoot"))->isHidden());
}

TEST_F(IntervalWindowTest, PressingTwelveWhileStoppedSoundsTheOctaveUntilLetGo)
{
    openIntervals();
    // Three clicks on Label7 bring lblModo to " : ", the mode this test needs.
    for (int click = 0; click < 3; ++click)
        QTest::mouseClick(control(QStringLiteral("Label7")), Qt::LeftButton);
    EXPECT_EQ(caption(QStringLiteral("lblModo")), " : ");
    EXPECT_EQ(control(QStringLiteral("lblModo"))->toolTip(), "text 190");

    QTest::mousePress(semitone(12), Qt::LeftButton);
    // Both notes of the octave start together at velocity 90: 60 and 72, lit as keys 24 and 36
    // (each note minus 36).
    EXPECT_EQ(channelOneNotes(), (Notes{{0, 60, 90}, {0, 72, 90}}));
    EXPECT_EQ(litKeys(), (std::vector<int>{24, 36}));
    // The label drops its filled background while held and gets it back once let go.
    EXPECT_FALSE(semitone(12)->autoFillBackground());
    QTest::mouseRelease(semitone(12), Qt::LeftButton);
    EXPECT_EQ(channelOneNotes(), (Notes{{0, 60, 90}, {0, 72, 90}, {0, 60, 0}, {0, 72, 0}}));
    EXPECT_TRUE(litKeys().empty());
    EXPECT_TRUE(semitone(12)->autoFillBackground());
}

TEST_F(IntervalWindowTest, DoubleClickingTheUnisonStripTurnsEverySizeOn)
{
    openIntervals();
    // A double-click on Il(0) marks all fourteen sizes, 0 to 13, as offered.
    doubleClick(QStringLiteral("Il(0)"));
    for (int size = 0; size <= 13; ++size)
        EXPECT_EQ(control(QStringLiteral("Il(%1)").arg(size))->toolTip(), "text 205") << size;
}

TEST_F(IntervalWindowTest, TheShownAnswerNamesThePairAndPaintsItsSizeWhite)
{
    openIntervals();
    window->CmdIntStart_Click();
    // The answer is shown before askedSize reads the notes, so the pair checked is the one shown.
    QTest::mouseClick(control(QStringLiteral("lblIntSh")), Qt::LeftButton);
    const int asked = askedSize();

    EXPECT_EQ(caption(QStringLiteral("lblIntSh")), "");
    EXPECT_FALSE(control(QStringLiteral("lblNi"))->isHidden());
    EXPECT_EQ(caption(QStringLiteral("lblNi")), "Do");
    // The asked size is painted white and the pair lights two keys.
    EXPECT_EQ(Back(semitone(asked)), QColor(Qt::white));
    EXPECT_EQ(litKeys().size(), 2u);

    QTest::mouseClick(control(QStringLiteral("lblIntSh")), Qt::LeftButton);
    EXPECT_EQ(caption(QStringLiteral("lblIntSh")), "?");
    EXPECT_TRUE(control(QStringLiteral("lblNs"))->isHidden());
    // Hiding the answer returns the strip to lblIntSh's own background and unlights both keys.
    EXPECT_EQ(Back(semitone(asked)), Back(control(QStringLiteral("lblIntSh"))));
    EXPECT_TRUE(litKeys().empty());
}

// The pitch exercise's switch-in silences a held pair and stops the interval exercise.
TEST_F(IntervalWindowTest, ThePitchSwitchInSilencesThePair)
{
    openIntervals();
    // Three lblModo clicks reach the mode in which pressing a size holds the pair, as in the
    // octave test.
    for (int click = 0; click < 3; ++click)
        window->lblModo_Click();
    window->LblSemi_MouseDown(5);
    t.midiDevices.clear();

    control<QAction>(QStringLiteral("mnuNotA"))->trigger();
    const Notes notes = channelOneNotes();
    // The held pair is 60 plus 5, so a note-off for 65 at time 0 must be among what the switch-in
    // sent.
    EXPECT_NE(std::find(notes.begin(), notes.end(), std::make_tuple(0.0, 65, 0)), notes.end());
    EXPECT_TRUE(litKeys().empty());
    EXPECT_FALSE(control(QStringLiteral("frmInto2"))->isHidden());
}

} // namespace
