/*
 * Tests an interval ear-training exercise by driving an IntervalExercise through its click, change
 * and mouse handlers and reading back a RecordingIntervalView. The fixture prepares the exercise
 * with root 60, switches it in with enter() and clears the MIDI record, so each test starts from
 * the same mode, sizes and root. Sent notes are read from channel one as (time, note, velocity)
 * triples. The asked interval is recovered from the last two note-ons, so tests never read it from
 * private state. clickMode(3) from the start reaches the mode in which both notes sound at once
 * with no wait, which keeps timings simple.
 */
#include "eartraining/IntervalExercise.h"

#include "support/RecordingIntoScreen.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <tuple>
#include <vector>

namespace {

using Notes = std::vector<std::tuple<double, int, int>>;

// Keeps what the exercise shows, as a window would.
struct RecordingIntervalView : RecordingIntoScreen, IntervalView {
    using RecordingIntoScreen::RecordingIntoScreen;

    void showIntervalStop(bool isStop) override { stop = isStop; }
    void showPlayMode(const QString& shownSign, const QString&) override { sign = shownSign; }
    void showSizeEnabled(int size, bool enabled) override { enabledSizes[size] = enabled; }
    void showIntervalAnswer(bool isShown) override { shown = isShown; }
    void showPairNames(const QString& lower, const QString& upper) override { names = {lower, upper}; }
    // Keeps the sizes currently marked as asked; the tests expect one size at most while the
    // answer is shown.
    void markSize(int size, bool asked) override
    {
        if (asked)
            marked.insert(size);
        else
            marked.erase(size);
    }
    void showRootChoice(bool isVariable) override { variable = isVariable; }
    void showFixedRootName(const QString& name) override { rootName = name; }
    void showRootSpanNames(const QString& lowest, const QString& highest) override { span = {lowest, highest}; }

    bool stop = false;
    QString sign;
    // A map read with operator[], so a size the exercise never reported reads as false.
    std::map<int, bool> enabledSizes;
    bool shown = false;
    std::pair<QString, QString> names;
    std::set<int> marked;
    bool variable = false;
    QString rootName;
    std::pair<QString, QString> span;
};

// An interval exercise as the window loads and switches it in: mode "/", sizes 3, 4 and 7,
// fixed root 60; nothing sent yet.
struct IntervalExerciseTest : ::testing::Test {
    // prepare(60) comes before enter(), which switches the exercise in with that root.
    IntervalExerciseTest()
    {
        t.midi.OpenMidiOut(-1);
        exercise.prepare(60);
        exercise.enter();
        t.midiDevices.clear();
    }

    Notes notes() const { return t.channelOneNotes(); }

    // The notes sent since `since`, timed from it to the millisecond.
    Notes notesFrom(double since) const
    {
        // Rounding the offset to the millisecond lets the timelines compare against exact literals
        // such as 0.7 despite floating-point sums.
        Notes from;
        for (const auto& [time, note, velocity] : notes())
            if (time >= since)
                from.emplace_back(std::round((time - since) * 1000) / 1000, note, velocity);
        return from;
    }

    // The pair sounded last: (lower, upper).
    std::pair<int, int> lastPair() const
    {
        // Only note-ons count, and the last two are the pair; at least two must have been sent, or
        // the indexing runs before the vector's start.
        std::vector<int> on;
        for (const auto& [time, note, velocity] : notes())
            if (velocity > 0)
                on.push_back(note);
        const int a = on[on.size() - 2];
        const int b = on[on.size() - 1];
        return {std::min(a, b), std::max(a, b)};
    }

    // Upper minus lower; the pair 60 and 67 gives 7.
    int askedSize() const { return lastPair().second - lastPair().first; }

    void clickMode(int times)
    {
        for (int i = 0; i < times; ++i)
            exercise.lblModo_Click();
    }

    TestContext t;
    RecordingIntervalView view{t.clock};
    IntervalExercise exercise{t.ctx, view};
};

// --- how a pair sounds -----------------------------------------------------------------------

struct PairCase {
    const char* name;
    int modeClicks; // from mode 2
    int size;
    Notes notes; // timed from the pair's start
    double length;
};

void PrintTo(const PairCase& c, std::ostream* os)
{
    *os << c.name;
}

class PairTimelineTest : public IntervalExerciseTest, public ::testing::WithParamInterface<PairCase> {};

// Each case sets a mode, plays one size and checks the timeline and how far the clock moved. In
// "upwards", the lower note sounds 0.7 s, then 0.1 s of silence, then the upper note for 0.7 s;
// 0.3 s more leaves the clock at 1.8. In "together", both notes stay held and the clock does not
// move.
TEST_P(PairTimelineTest, EachModeSoundsThePairOnItsDeadlines)
{
    const PairCase& c = GetParam();
    clickMode(c.modeClicks);
    const double start = t.clock.now();
    exercise.ppSuonaInt(c.size);

    EXPECT_EQ(notesFrom(start), c.notes);
    EXPECT_DOUBLE_EQ(t.clock.now() - start, c.length);
}

// Clicks from the starting mode: 0 gives upwards, 1 upwards then together, 2 downwards and 3
// together.
INSTANTIATE_TEST_SUITE_P(Modes, PairTimelineTest,
    ::testing::Values(PairCase{"together", 3, 7, {{0, 60, 90}, {0, 67, 90}}, 0},
        PairCase{"upwards", 0, 7, {{0, 60, 90}, {0.7, 60, 0}, {0.8, 67, 90}, {1.5, 67, 0}}, 1.8},
        PairCase{"upwards_then_together", 1, 7,
            {{0, 60, 90}, {0.7, 60, 0}, {0.8, 67, 90}, {1.5, 67, 0}, {2.2, 60, 90}, {2.2, 67, 90}}, 2.9},
        PairCase{"downwards", 2, 7, {{0, 67, 90}, {0.7, 67, 0}, {0.8, 60, 90}, {1.5, 60, 0}}, 1.8},
        PairCase{"unison_together", 3, 0, {{0, 60, 90}, {0, 60, 90}}, 0}));

TEST_F(IntervalExerciseTest, ModeSignsCycleFromOneToFour)
{
    EXPECT_EQ(view.sign, "/");
    std::vector<QString> signs;
    for (int click = 0; click < 4; ++click) {
        exercise.lblModo_Click();
        signs.push_back(view.sign);
    }
    EXPECT_EQ(signs, (std::vector<QString>{" / : ", " \\ ", " : ", " / "}));
}

// Only sizes 0 to 13 exist, so 14 and -1 send nothing.
TEST_F(IntervalExerciseTest, SizesOffTheChartPlayNothing)
{
    exercise.ppSuonaInt(14);
    exercise.ppSuonaInt(-1);
    EXPECT_TRUE(notes().empty());
}

// The selected root is named La# and sounds for 0.7 s, ending with no key lit. Size 13 then gives
// 82 + 13 = 95, both notes at 0.7 because the clock already moved.
TEST_F(IntervalExerciseTest, AFixedRootAt82ReachesTheTopKeyWithThirteenSemitones)
{
    clickMode(3);
    exercise.SelIntRoot_Change(82);
    EXPECT_EQ(view.rootName, "La#");
    // The new root sounds 0.7 s with its key lit.
    EXPECT_EQ(notes(), (Notes{{0, 82, 90}, {0.7, 82, 0}}));
    EXPECT_TRUE(view.litNotes.empty());

    t.midiDevices.clear();
    exercise.ppSuonaInt(13);
    EXPECT_EQ(notes(), (Notes{{0.7, 82, 90}, {0.7, 95, 90}}));
}

TEST_F(IntervalExerciseTest, AVariableRootIsDrawnFromItsSpanForEachPair)
{
    clickMode(3);
    // lblFv_Click toggles the variable root. The starting span names both bounds "Do", and five
    // size-4 pairs use only 60 and 64, so the root stays 60.
    exercise.lblFv_Click();
    EXPECT_TRUE(view.variable);
    EXPECT_EQ(view.span, (std::pair<QString, QString>{"Do", "Do"}));
    for (int pair = 0; pair < 5; ++pair)
        exercise.ppSuonaInt(4);
    for (const auto& [time, note, velocity] : notes())
        EXPECT_TRUE(note == 60 || note == 64) << note;

    // The span 50..70 is named Re and La#. Forty unisons must draw roots inside it, with more than
    // five distinct values.
    exercise.RifInf_Change(50);
    exercise.RifSup_Change(70);
    EXPECT_EQ(view.span, (std::pair<QString, QString>{"Re", "La#"}));
    std::set<int> roots;
    for (int pair = 0; pair < 40; ++pair) {
        exercise.ppSuonaInt(0);
        roots.insert(lastPair().first);
    }
    EXPECT_EQ(*roots.begin() >= 50 && *roots.rbegin() <= 70, true);
    EXPECT_GT(roots.size(), 5u);

    // Back to the fixed root the bar holds.
    exercise.lblFv_Click();
    EXPECT_FALSE(view.variable);
    exercise.ppSuonaInt(0);
    EXPECT_EQ(lastPair(), (std::pair<int, int>{60, 60}));
}

// --- questions and answers -----------------------------------------------------------------

TEST_F(IntervalExerciseTest, StartAsksAnEnabledSizeAndARightAnswerAsksTheNext)
{
    // In together mode, Start turns the button to Stop and disables menu and close. Each of 30
    // right answers draws the next size from 3, 4 and 7, and all three must appear.
    clickMode(3);
    exercise.CmdIntStart_Click();
    EXPECT_TRUE(view.stop);
    EXPECT_FALSE(view.menuEnabled);
    EXPECT_FALSE(view.closeEnabled);
    EXPECT_EQ(view.step, StepPrompt::IntervalRunning);
    // A question shows no keys while the answer is hidden.
    EXPECT_TRUE(view.litNotes.empty());

    std::multiset<int> asked;
    for (int question = 0; question < 30; ++question) {
        asked.insert(askedSize());
        exercise.LblSemi_Click(askedSize());
    }
    EXPECT_EQ(view.right, 30);
    EXPECT_EQ(std::set<int>(asked.begin(), asked.end()), (std::set<int>{3, 4, 7}));

    // The second click stops, and the pair's two releases are the last notes sent.
    exercise.CmdIntStart_Click();
    EXPECT_FALSE(view.stop);
    EXPECT_TRUE(view.menuEnabled);
    EXPECT_TRUE(view.closeEnabled);
    const auto [lower, upper] = lastPair();
    const Notes sent = notes();
    EXPECT_EQ(Notes(sent.end() - 2, sent.end()), (Notes{{0, lower, 0}, {0, upper, 0}}));
}

TEST_F(IntervalExerciseTest, AWrongAnswerPlaysNothingAndRepeatSoundsTheSamePair)
{
    // Fixture mode "/" plays upwards. 4 is picked when 3 was asked, otherwise 3, so the answer is
    // always wrong. Repeat first releases the pair, then replays the upwards timeline.
    exercise.CmdIntStart_Click();
    const auto pair = lastPair();
    const size_t sent = notes().size();

    exercise.LblSemi_Click(askedSize() == 3 ? 4 : 3);
    EXPECT_EQ(view.wrong, 1);
    EXPECT_EQ(notes().size(), sent);

    const double repeated = t.clock.now();
    exercise.lblRipInt_Click();
    EXPECT_EQ(notesFrom(repeated),
        (Notes{{0, pair.first, 0}, {0, pair.second, 0}, {0, pair.first, 90}, {0.7, pair.first, 0},
            {0.8, pair.second, 90}, {1.5, pair.second, 0}}));
}

TEST_F(IntervalExerciseTest, StartWithEverySizeExcludedShowsStopAndAsksNothing)
{
    // Il_DblClick(0) turns every size on while unison is off and every size off while it is on.
    // right is preset to 5 to show that a refused Start changes no count.
    exercise.Il_DblClick(0); // all on
    exercise.Il_DblClick(0); // all off
    for (int size = 0; size <= 13; ++size)
        EXPECT_FALSE(view.enabledSizes[size]) << size;
    view.right = 5;

    exercise.CmdIntStart_Click();
    EXPECT_TRUE(view.stop);
    EXPECT_TRUE(view.menuEnabled);
    EXPECT_EQ(view.right, 5);
    EXPECT_TRUE(notes().empty());
    exercise.lblRipInt_Click();
    exercise.LblSemi_Click(3);
    EXPECT_TRUE(notes().empty());
    EXPECT_EQ(view.right + view.wrong, 5);

    // With nothing to ask, the second Start turns Stop back off.
    exercise.CmdIntStart_Click();
    EXPECT_FALSE(view.stop);
}

TEST_F(IntervalExerciseTest, ExcludingEverySizeWhileRunningHoldsTheQuestion)
{
    clickMode(3);
    exercise.CmdIntStart_Click();
    const int asked = askedSize();
    // Il_Click toggles one size; excluding 3, 4 and 7 holds the question, so answer and repeat do
    // nothing. Enabling 11 lets the held size answer right, and the next pair is drawn from 11
    // alone.
    for (int size : {3, 4, 7})
        exercise.Il_Click(size);
    const size_t sent = notes().size();

    exercise.LblSemi_Click(asked);
    exercise.lblRipInt_Click();
    EXPECT_EQ(notes().size(), sent);
    EXPECT_EQ(view.right + view.wrong, 0);

    exercise.Il_Click(11);
    exercise.LblSemi_Click(asked);
    EXPECT_EQ(view.right, 1);
    EXPECT_EQ(askedSize(), 11);
}

TEST_F(IntervalExerciseTest, TheEnableBar)
{
    exercise.Il_Click(0);
    EXPECT_FALSE(view.enabledSizes[0]);
    exercise.Il_Click(5);
    exercise.Il_Click(3);
    EXPECT_TRUE(view.enabledSizes[5]);
    EXPECT_FALSE(view.enabledSizes[3]);

    // Unison is off, so a double click turns every size on; then every size off.
    exercise.Il_DblClick(0);
    for (int size = 0; size <= 13; ++size)
        EXPECT_TRUE(view.enabledSizes[size]) << size;
    exercise.Il_DblClick(5);
    EXPECT_TRUE(view.enabledSizes[5]);
    exercise.Il_DblClick(0);
    for (int size = 0; size <= 13; ++size)
        EXPECT_FALSE(view.enabledSizes[size]) << size;
}

// --- demonstrations and the shown answer ------------------------------------------------------

TEST_F(IntervalExerciseTest, ASizePressedWhileStoppedSoundsUntilReleased)
{
    clickMode(3);
    // While stopped, pressing size 12 holds 60 and 72 with both keys lit. Releasing sends their
    // releases at the release time, and the click that follows counts nothing.
    exercise.LblSemi_MouseDown(12);
    EXPECT_EQ(notes(), (Notes{{0, 60, 90}, {0, 72, 90}}));
    EXPECT_EQ(view.litNotes, (std::set<int>{60, 72}));
    t.clock.advance(2);

    exercise.LblSemi_MouseUp(12);
    exercise.LblSemi_Click(12);
    EXPECT_EQ(notesFrom(2), (Notes{{0, 60, 0}, {0, 72, 0}}));
    EXPECT_TRUE(view.litNotes.empty());
    EXPECT_EQ(view.right + view.wrong, 0);

    // Excluded sizes demonstrate too.
    exercise.LblSemi_MouseDown(1);
    EXPECT_EQ(lastPair(), (std::pair<int, int>{60, 61}));
}

TEST_F(IntervalExerciseTest, PressesWhileRunningAnswerWithoutPlaying)
{
    // While running, a press and release sends no notes.
    exercise.CmdIntStart_Click();
    const size_t sent = notes().size();
    exercise.LblSemi_MouseDown(12);
    exercise.LblSemi_MouseUp(12);
    EXPECT_EQ(notes().size(), sent);
}

TEST_F(IntervalExerciseTest, TheShownAnswerFollowsEachNewQuestion)
{
    clickMode(3);
    // lblIntSh_Click toggles the shown answer, and it is refused while stopped.
    exercise.lblIntSh_Click();
    EXPECT_FALSE(view.shown) << "only while the button reads Stop";

    // With the answer shown, the pair's keys are lit, its size is marked and the lower note is
    // named Do.
    exercise.CmdIntStart_Click();
    exercise.lblIntSh_Click();
    EXPECT_TRUE(view.shown);
    const auto first = lastPair();
    const int firstSize = askedSize();
    EXPECT_EQ(view.litNotes, (std::set<int>{first.first, first.second}));
    EXPECT_EQ(view.marked, std::set<int>{firstSize});
    EXPECT_EQ(view.names.first, "Do");

    exercise.LblSemi_Click(firstSize);
    const auto second = lastPair();
    EXPECT_EQ(view.litNotes, (std::set<int>{second.first, second.second}));
    EXPECT_EQ(view.marked, std::set<int>{askedSize()});

    // Stop puts the keys out; the names and the state stay for the next run.
    exercise.CmdIntStart_Click();
    EXPECT_TRUE(view.litNotes.empty());
    EXPECT_TRUE(view.shown);
    // Switching in again and restarting keeps the answer shown, and the mark follows the new
    // question.
    exercise.enter();
    exercise.CmdIntStart_Click();
    EXPECT_EQ(view.marked, std::set<int>{askedSize()});

    // Hiding the answer clears the lights, the mark and both names.
    exercise.lblIntSh_Click();
    EXPECT_FALSE(view.shown);
    EXPECT_TRUE(view.litNotes.empty());
    EXPECT_TRUE(view.marked.empty());
    EXPECT_EQ(view.names, (std::pair<QString, QString>{}));
}

// A demonstration between two questions leaves no stale white label behind.
TEST_F(IntervalExerciseTest, ADemonstrationWithTheAnswerShownMarksOneLabelAtATime)
{
    // Start, show, stop, demonstrate 9 and start again: only the newly asked size stays marked,
    // and 9 does not.
    clickMode(3);
    exercise.CmdIntStart_Click();
    exercise.lblIntSh_Click();
    exercise.CmdIntStart_Click();
    exercise.LblSemi_MouseDown(9);
    exercise.LblSemi_MouseUp(9);
    exercise.CmdIntStart_Click();
    EXPECT_EQ(view.marked, std::set<int>{askedSize()});
}

// After a wrong answer, enter() releases LastExerciseNoteCode 10 as note 46, resets wrong to 0,
// brings the mode back to "/" and the prompt to None. It keeps the button at Stop and the
// question, so the asked size then answers right.
TEST_F(IntervalExerciseTest, SwitchingInKeepsTheQuestionAndReleasesTheExerciseNote)
{
    clickMode(3);
    exercise.CmdIntStart_Click();
    const int asked = askedSize();
    exercise.LblSemi_Click(asked == 3 ? 4 : 3);
    t.state.exercises.LastExerciseNoteCode = 10;
    t.midiDevices.clear();

    exercise.enter();
    EXPECT_EQ(notes(), (Notes{{0, 46, 0}}));
    EXPECT_EQ(view.wrong, 0);
    EXPECT_EQ(view.sign, "/");
    EXPECT_EQ(view.step, StepPrompt::None);
    EXPECT_TRUE(view.stop);
    exercise.LblSemi_Click(asked);
    EXPECT_EQ(view.right, 1);
}

TEST_F(IntervalExerciseTest, LeavingStopsAndSilencesThePair)
{
    clickMode(3);
    // A held demonstration of size 5 (60 and 65) is released by leave(), which also puts the keys
    // out and stops the exercise.
    exercise.LblSemi_MouseDown(5);
    t.midiDevices.clear();
    exercise.leave();
    EXPECT_EQ(notes(), (Notes{{0, 60, 0}, {0, 65, 0}}));
    EXPECT_TRUE(view.litNotes.empty());
    EXPECT_FALSE(exercise.IntervalRunning());
}

TEST_F(IntervalExerciseTest, PressingARootNameLightsBothBoundsOfTheSpan)
{
    exercise.lblFv_Click();
    exercise.RifInf_Change(40);
    exercise.RifSup_Change(80);
    // With the span 40..80, lightRootSpan(true) lights both bounds and lightRootSpan(false) puts
    // them out.
    exercise.lightRootSpan(true);
    EXPECT_EQ(view.litNotes, (std::set<int>{40, 80}));
    exercise.lightRootSpan(false);
    EXPECT_TRUE(view.litNotes.empty());
}

} // namespace
