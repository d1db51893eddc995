/*
 * Tests the tonality exercise, which plays a reference A and then a cadence in one of the included
 * keys, and takes the pupil's answer as a key box through T_Click. RecordingTonalityView records
 * light changes, included and whitened boxes, and score repaints with their times. Through its
 * reference to the exercise, it also checks that each light change happens while the exercise
 * reports it is playing. As the cadence cases show, boxes 0..11 are major keys and 12..23 the
 * minor keys on the same tonics. Timelines are compared after FromOrigin rounds their times.
 */
#include "eartraining/TonalityExercise.h"

#include "support/RecordingIntoScreen.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace {

using Notes = std::vector<std::tuple<double, int, int>>;
using Lights = std::vector<std::tuple<double, int, bool>>;

// Times from `origin`, to the microsecond: the virtual clock's sums of steps are binary
// fractions.
template <class Events>
Events FromOrigin(const Events& events, double origin = 0)
{
    // Shifts only the time and keeps note and value as they are. For example, with origin 10 an
    // event at 10.7, stored as about 0.6999999999999993 after the subtraction, comes out as 0.7.
    Events shifted;
    for (const auto& [time, note, value] : events)
        shifted.emplace_back(std::round((time - origin) * 1e6) / 1e6, note, value);
    return shifted;
}

// The eight keys that each switch-in includes.
constexpr std::array<int, 8> DefaultKeys = {0, 2, 5, 7, 12, 14, 16, 19};

struct RecordingTonalityView : RecordingIntoScreen, TonalityView {
    RecordingTonalityView(const Clock& clock, const TonalityExercise& exercise)
        : RecordingIntoScreen(clock), exercise(exercise)
    {
    }

    // Records the light first. Then playingWhileLit turns false for good if any light change comes
    // while the exercise is not playing.
    void lightKey(int note, bool lit) override
    {
        RecordingIntoScreen::lightKey(note, lit);
        playingWhileLit = playingWhileLit && exercise.isPlaying();
    }
    bool tonalityRunning() const override { return running; }
    void showTonalityRunning(bool isRunning) override { running = isRunning; }
    void enableTonalityStart(bool enabled) override { startEnabled = enabled; }
    // included mirrors the boxes the exercise reports as in or out.
    void showTonalityIncluded(int key, bool isIncluded) override
    {
        if (isIncluded)
            included.insert(key);
        else
            included.erase(key);
    }
    // whiteBoxes holds the boxes shown as the asked one.
    void showTonalityAsked(int key, bool asked) override
    {
        if (asked)
            whiteBoxes.insert(key);
        else
            whiteBoxes.erase(key);
    }
    void showTonalityAnswerToggle(bool shown) override { answerShown = shown; }
    // Each repaint is logged with the clock time and both scores at that moment.
    void repaintScores() override { repaints.emplace_back(clock.now(), right, wrong); }

    // Read only through isPlaying, from lightKey.
    const TonalityExercise& exercise;
    bool running = false;
    bool startEnabled = false;
    std::set<int> included;
    std::set<int> whiteBoxes;
    bool answerShown = false;
    std::vector<std::tuple<double, int, int>> repaints;
    bool playingWhileLit = true;
};

// A tonality exercise just switched in, its default keys included.
struct TonalityExerciseTest : ::testing::Test {
    TonalityExerciseTest()
    {
        t.midi.OpenMidiOut(-1);
        exercise.enter();
        t.midiDevices.clear();
    }

    // Reduces the default set to exactly one key. It clicks the key in if needed, then toggles
    // every other default out, so it assumes all defaults are included. For example,
    // includeOnly(9) clicks 9 in and all eight defaults out, while includeOnly(0) clicks only the
    // other seven.
    void includeOnly(int key)
    {
        if (!view.included.contains(key))
            exercise.lblT_Click(key);
        for (const int other : DefaultKeys)
            if (other != key)
                exercise.lblT_Click(other);
    }
    Notes notes() const { return t.channelOneNotes(); }

    TestContext t;
    TonalityExercise exercise{t.ctx, view};
    RecordingTonalityView view{t.clock, exercise};
};

// --- the cadence -----------------------------------------------------------------------------

struct CadenceCase {
    // Shown as the test's name through PrintTo and the name generator.
    const char* name;
    int key;
    std::array<int, 4> notes; // tonic, third, fifth, octave after the reference A
};

void PrintTo(const CadenceCase& c, std::ostream* os)
{
    *os << c.name;
}

struct CadenceTimeline : TonalityExerciseTest, ::testing::WithParamInterface<CadenceCase> {};

TEST_P(CadenceTimeline, ReferenceTonicAndArpeggioOnTheirDeadlines)
{
    const CadenceCase& c = GetParam();
    includeOnly(c.key);
    // With only one key included, the whole cadence is known in advance.
    exercise.cmdT_Click();

    const auto [tonic, third, fifth, octave] = c.notes;
    // The reference A lasts 0.7 s, and the tonic comes at 1.4 for 0.7 s. The tonic then returns at
    // 3.5 to begin the arpeggio of tonic, third, fifth and octave, each held 0.5 s with 0.1 s
    // gaps, all at velocity 127.
    EXPECT_EQ(FromOrigin(notes()),
        (Notes{{0, 69, 127}, {0.7, 69, 0}, {1.4, tonic, 127}, {2.1, tonic, 0}, {3.5, tonic, 127}, {4.0, tonic, 0},
            {4.1, third, 127}, {4.6, third, 0}, {4.7, fifth, 127}, {5.2, fifth, 0}, {5.3, octave, 127},
            {5.8, octave, 0}}));
    // The clock stops 0.1 s after the last note-off, and playing is over.
    EXPECT_DOUBLE_EQ(t.clock.now(), 5.9);
    EXPECT_FALSE(exercise.isPlaying());
}

// B major and Bb minor have tonics at 59 and 58, below the C major tonic at 60.
INSTANTIATE_TEST_SUITE_P(Keys, CadenceTimeline,
    ::testing::Values(CadenceCase{"C_major", 0, {60, 64, 67, 72}}, CadenceCase{"A_minor", 21, {69, 72, 76, 81}},
        CadenceCase{"B_major", 11, {59, 63, 66, 71}}, CadenceCase{"Bb_minor", 22, {58, 61, 65, 70}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- questions -------------------------------------------------------------------------------

TEST_F(TonalityExerciseTest, TheDefaultKeysAreIncludedAndStartIsEnabled)
{
    EXPECT_EQ(view.included, std::set<int>(DefaultKeys.begin(), DefaultKeys.end()));
    EXPECT_TRUE(view.startEnabled);
}

TEST_F(TonalityExerciseTest, ExcludingEveryKeyDisablesStartAndIncludingOneEnablesIt)
{
    // Each default starts included, so one click each excludes it.
    for (const int key : DefaultKeys)
        exercise.lblT_Click(key);
    EXPECT_TRUE(view.included.empty());
    EXPECT_FALSE(view.startEnabled);

    // Any one included key, even one outside the defaults, enables start.
    exercise.lblT_Click(23);
    EXPECT_TRUE(view.startEnabled);

    // A new switch-in adds the default keys to what is included.
    exercise.enter();
    // The eight defaults plus the 23 kept from before make nine.
    EXPECT_EQ(view.included.size(), 9u);
}

TEST_F(TonalityExerciseTest, OneKeyIncludedIsAskedEveryTimeAndTheBarsRestWhileRunning)
{
    // Key 9 is not a default, so includeOnly clicks it in first.
    includeOnly(9);
    exercise.cmdT_Click();
    EXPECT_TRUE(view.running);
    EXPECT_FALSE(view.menuEnabled);

    // A box click while running is ignored, so 0 stays out.
    exercise.lblT_Click(0);
    EXPECT_EQ(view.included, std::set<int>{9});
    // With one key only, every question asks 9 and every answer counts right.
    for (int answer = 0; answer < 5; ++answer)
        exercise.T_Click(9);
    EXPECT_EQ(view.right, 5);
    EXPECT_EQ(view.wrong, 0);
}

TEST_F(TonalityExerciseTest, TheMinorBoxOfTheRightTonicIsWrongAndPlaysNothing)
{
    includeOnly(0);
    exercise.cmdT_Click();
    t.midiDevices.clear();

    // Box 12 has C's tonic but is the minor key, so it counts wrong and plays nothing.
    exercise.T_Click(12);
    EXPECT_EQ(view.wrong, 1);
    EXPECT_EQ(view.right, 0);
    EXPECT_TRUE(notes().empty());
}

TEST_F(TonalityExerciseTest, ScoresAreRepaintedBeforeTheNextCadence)
{
    includeOnly(0);
    exercise.cmdT_Click();
    const double answered = t.clock.now();
    exercise.T_Click(0);

    // There is one repaint at the start with both scores at 0, and one at the answer with one
    // right.
    ASSERT_EQ(view.repaints.size(), 2u);
    EXPECT_EQ(view.repaints[0], std::make_tuple(0.0, 0, 0));
    EXPECT_EQ(view.repaints[1], std::make_tuple(answered, 1, 0));
    // Each cadence is 12 events, so index 12 is the next cadence's first note, sent at the same
    // virtual time as the second repaint.
    EXPECT_EQ(std::get<0>(notes()[12]), answered);
}

TEST_F(TonalityExerciseTest, RepeatReplaysTheSameKeyAndCountsNothing)
{
    // Repeat before any start plays nothing.
    exercise.lblRipeti_Click();
    EXPECT_TRUE(notes().empty());

    exercise.cmdT_Click();
    const Notes first = notes();
    t.midiDevices.clear();
    const double again = t.clock.now();
    exercise.lblRipeti_Click();

    // The replay, shifted to its own start, matches the first cadence event for event, even though
    // several keys are included.
    EXPECT_EQ(FromOrigin(notes(), again), FromOrigin(first));
    EXPECT_EQ(view.right + view.wrong, 0);
    // The repeat flag ends cleared.
    EXPECT_FALSE(t.state.exercises.RepeatQuestion);
}

TEST_F(TonalityExerciseTest, StopUnlocksTheWindowAndStopsTheQuestions)
{
    exercise.cmdT_Click();
    // The second click stops the run.
    exercise.cmdT_Click();
    EXPECT_FALSE(view.running);
    EXPECT_TRUE(view.menuEnabled);
    EXPECT_TRUE(view.closeEnabled);

    t.midiDevices.clear();
    // All 24 boxes are clicked after the stop; none counts and none sounds.
    for (int key = 0; key < 24; ++key)
        exercise.T_Click(key);
    EXPECT_EQ(view.right + view.wrong, 0);
    EXPECT_TRUE(notes().empty());
}

// --- the answer shown ------------------------------------------------------------------------

TEST_F(TonalityExerciseTest, AnAnswerShownLightsEachNoteAndWhitensTheAskedBox)
{
    // A minor, whose tonic is 69, so its tonic lights fall on the reference's key.
    includeOnly(21);
    // The answer is shown before starting, so the lights follow the whole cadence.
    exercise.lblTsh_Click();
    EXPECT_TRUE(view.answerShown);
    exercise.cmdT_Click();

    EXPECT_EQ(FromOrigin(view.lights),
        (Lights{{0, 69, true}, {0.7, 69, false}, {1.4, 69, true}, {2.1, 69, false}, {3.5, 69, true},
            {4.0, 69, false}, {4.1, 72, true}, {4.6, 72, false}, {4.7, 76, true}, {5.2, 76, false},
            {5.3, 81, true}, {5.8, 81, false}}));
    // Every light change came while the exercise reported playing.
    EXPECT_TRUE(view.playingWhileLit);
    EXPECT_EQ(view.whiteBoxes, std::set<int>{21});

    // Hiding the answer also takes the white off the asked box.
    exercise.lblTsh_Click();
    EXPECT_FALSE(view.answerShown);
    EXPECT_TRUE(view.whiteBoxes.empty());
}

TEST_F(TonalityExerciseTest, ShowingTheAnswerWhileRunningWhitensTheAskedBoxAtOnce)
{
    includeOnly(2);
    exercise.cmdT_Click();
    // While hidden, there are no lights and no white box.
    EXPECT_TRUE(view.lights.empty());
    EXPECT_TRUE(view.whiteBoxes.empty());

    // Showing the answer mid-question whitens the asked box without waiting for the next question.
    exercise.lblTsh_Click();
    EXPECT_EQ(view.whiteBoxes, std::set<int>{2});
}

TEST_F(TonalityExerciseTest, ANewQuestionGivesThePreviousBoxItsColourBack)
{
    includeOnly(0);
    // Key 9 is not a default, so this click adds it, leaving keys 0 and 9 in play.
    exercise.lblT_Click(9);
    exercise.lblTsh_Click();
    exercise.cmdT_Click();
    // Each answer clicks the one white box. The size check on every pass shows that the previous
    // box lost its white when the next question was asked.
    for (int answer = 0; answer < 10; ++answer) {
        const std::set<int> white = view.whiteBoxes;
        ASSERT_EQ(white.size(), 1u);
        exercise.T_Click(*white.begin());
    }
    EXPECT_EQ(view.right, 10);
}

} // namespace
