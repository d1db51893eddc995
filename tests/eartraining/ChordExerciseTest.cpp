/*
 * Tests a chord ear-training exercise by driving a ChordExercise only through its handlers and
 * reading back what it shows, stores and plays. The fixture wires a TestContext and a
 * RecordingChordView, which keeps every chord-specific flag the exercise sets, into the exercise.
 * Two key clicks must choose a span of roots before Start does anything. Each test then answers,
 * repeats, stops or changes settings, and checks the view, the shared exercise state and the notes
 * sent on channel one. Notes are compared as (time, note, velocity) triples, where velocity 0 is
 * the release of a held note.
 */
#include "eartraining/ChordExercise.h"

#include "music/ChordTypes.h"
#include "support/RecordingIntoScreen.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <tuple>
#include <vector>

namespace {

using Notes = std::vector<std::tuple<double, int, int>>;

// Adds the chord view's state to RecordingIntoScreen; the defaults match a freshly switched-in
// exercise with all four types enabled, keys shown and nothing running.
struct RecordingChordView : RecordingIntoScreen, ChordView {
    using RecordingIntoScreen::RecordingIntoScreen;

    void showChordStartButton(bool shown) override { startShown = shown; }
    bool chordRunning() const override { return running; }
    void showChordRunning(bool isRunning) override { running = isRunning; }
    void showChordResetButton(bool shown) override { resetShown = shown; }
    void showChordTypeEnabled(int type, bool enabled) override { typeEnabled[type] = enabled; }
    void showChordTypeAsked(int type, bool asked) override
    {
        // A set, so marking or unmarking the same type twice leaves one entry or none; the tests
        // expect at most the one asked type here.
        if (asked)
            whiteTypes.insert(type);
        else
            whiteTypes.erase(type);
    }
    void showChordKeysShown(bool shown) override { keysShown = shown; }

    bool startShown = false;
    bool running = false;
    bool resetShown = false;
    // Indexed by chord type 0 to 3, the same four types the ChordTypeTable cases cover.
    std::array<bool, 4> typeEnabled{true, true, true, true};
    std::set<int> whiteTypes;
    bool keysShown = true;
};

// A chord exercise just switched in: no span, every type enabled, keys shown.
struct ChordExerciseTest : ::testing::Test {
    // Texts 217 and 230 get recognisable strings so shown dialogs can be compared. forgetSpan
    // leaves no span chosen. Clearing midiDevices last drops anything sent during setup, so
    // notes() starts empty in every test.
    ChordExerciseTest()
    {
        t.state.language.Texts.StepReadyText = QStringLiteral("text 217");
        t.state.language.Texts.MsgChordRootTooHigh = QStringLiteral("text 230");
        t.midi.OpenMidiOut(-1);
        exercise.forgetSpan();
        t.midiDevices.clear();
    }

    // The two clicks set the span's bounds, in either order, as the SpanClicks cases show.
    void chooseSpan(int first, int second)
    {
        exercise.keyClicked(first);
        exercise.keyClicked(second);
    }
    // Chooses a span and starts; the first chord sounds.
    void start(int first = 10, int second = 30)
    {
        chooseSpan(first, second);
        exercise.ComdRacStart_Click();
    }
    // Reads the sounding chord from the shared state, in root, third, fifth order.
    std::array<int, 3> chord() const
    {
        const ExerciseState& s = t.state.exercises;
        return {s.ChordRootNote, s.ChordThirdNote, s.ChordFifthNote};
    }
    // The three note-ons of the current chord at time `at`, velocity 90, in the order the exercise
    // sends them.
    Notes held(double at) const
    {
        const auto [root, third, fifth] = chord();
        return {{at, root, 90}, {at, third, 90}, {at, fifth, 90}};
    }
    Notes notes() const { return t.channelOneNotes(); }

    // Declared before view and exercise, which take t.clock and t.ctx in their initialisers, so
    // this order must stay.
    TestContext t;
    RecordingChordView view{t.clock};
    ChordExercise exercise{t.ctx, view};
};

// --- chord types -------------------------------------------------------------------------------

struct ChordCase {
    int type;
    std::array<int, 3> notes;
};

// Lets gtest name a failing case by its type number instead of dumping the struct's bytes.
void PrintTo(const ChordCase& c, std::ostream* os)
{
    *os << "type " << c.type;
}

struct ChordTypeTable : ::testing::TestWithParam<ChordCase> {};

TEST_P(ChordTypeTable, BuildsThreeNotesInRootPositionFromTheRoot)
{
    // From root 60, type 0 gives intervals of 3 and 7 semitones (60, 63, 67); type 2 narrows the
    // fifth to 6 and type 3 widens it to 8.
    EXPECT_EQ(ChordNotes(GetParam().type, 60), GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(Types, ChordTypeTable,
    ::testing::Values(ChordCase{0, {60, 63, 67}}, ChordCase{1, {60, 64, 67}}, ChordCase{2, {60, 63, 66}},
        ChordCase{3, {60, 64, 68}}));

// --- the span of roots -----------------------------------------------------------------------

struct SpanCase {
    const char* name;
    std::vector<int> clicks;
    int low;
    int high;
    // How many text 230 boxes the clicks must raise, one per refused key.
    int boxes; // text 230 shown
};

void PrintTo(const SpanCase& c, std::ostream* os)
{
    *os << c.name;
}

struct SpanClicks : ChordExerciseTest, ::testing::WithParamInterface<SpanCase> {};

// Bounds come out ordered whichever key is first, and a key above 51 is refused without counting
// as a bound. For example, "first_key_too_high" refuses 55 with one box, then 30 and 10 give the
// span 10..30. After a span, the prompt is Ready, Start is shown, close is hidden and exactly the
// two bounds are marked.
TEST_P(SpanClicks, TwoKeysSetTheSpanEitherWayAndKeysAbove51AreRefused)
{
    const SpanCase& c = GetParam();
    for (const int key : c.clicks)
        exercise.keyClicked(key);

    EXPECT_EQ(t.state.exercises.ChordRangeLow, c.low);
    EXPECT_EQ(t.state.exercises.ChordRangeHigh, c.high);
    EXPECT_EQ(t.dialogs.messages(), QStringList(c.boxes, QStringLiteral("text 230")));
    EXPECT_EQ(view.step, StepPrompt::Ready);
    EXPECT_TRUE(view.startShown);
    EXPECT_FALSE(view.closeShown);
    EXPECT_EQ(view.marks, (std::set<int>{c.low, c.high}));
}

INSTANTIATE_TEST_SUITE_P(Clicks, SpanClicks,
    ::testing::Values(SpanCase{"high_then_low", {30, 10}, 10, 30, 0}, SpanCase{"low_then_high", {10, 30}, 10, 30, 0},
        SpanCase{"same_key_twice", {10, 10}, 10, 10, 0}, SpanCase{"top_root", {51, 0}, 0, 51, 0},
        SpanCase{"first_key_too_high", {55, 30, 10}, 10, 30, 1},
        SpanCase{"second_key_too_high", {30, 55, 10}, 10, 30, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused first key leaves ChordRangeHigh at -1, marks nothing and keeps close shown; the next
// key, 30, becomes the first bound, so the prompt asks for the second key.
TEST_F(ChordExerciseTest, AFirstKeyTooHighLeavesTheFirstKeyAwaited)
{
    exercise.keyClicked(55);
    EXPECT_EQ(t.state.exercises.ChordRangeHigh, -1);
    EXPECT_TRUE(view.marks.empty());
    EXPECT_TRUE(view.closeShown);

    exercise.keyClicked(30);
    EXPECT_EQ(view.step, StepPrompt::SecondKey);
    EXPECT_EQ(view.marks, std::set<int>{30});
}

// Keys 10 and 30 give roots 46 to 66, 36 above each key; every right answer draws a new chord, and
// 200 draws must reach all 21 roots.
TEST_F(ChordExerciseTest, RootsComeFromTheSpan)
{
    start(30, 10);
    std::set<int> roots;
    for (int answer = 0; answer < 200; ++answer) {
        roots.insert(t.state.exercises.ChordRootNote);
        exercise.TipoAcc_Click(t.state.exercises.ChordType);
    }
    EXPECT_EQ(*roots.begin(), 46);
    EXPECT_EQ(*roots.rbegin(), 66);
    EXPECT_EQ(roots.size(), 21u);
}

TEST_F(ChordExerciseTest, OneKeyTwiceGivesOneRoot)
{
    start(10, 10);
    for (int answer = 0; answer < 20; ++answer) {
        EXPECT_EQ(t.state.exercises.ChordRootNote, 46);
        exercise.TipoAcc_Click(t.state.exercises.ChordType);
    }
}

// While stopped, a third key only shows text 217 once. While running, the same key adds no box,
// sends no note and counts no answer.
TEST_F(ChordExerciseTest, KeysAfterTheSpanTellTheSpanIsReadyWhileStoppedAndDoNothingWhileRunning)
{
    chooseSpan(10, 30);
    exercise.keyClicked(20);
    EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("text 217")});

    exercise.ComdRacStart_Click();
    t.midiDevices.clear();
    exercise.keyClicked(20);
    EXPECT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(notes().empty());
    EXPECT_EQ(view.right + view.wrong, 0);
}

// Reset brings the range back to -1 and the prompt to PitchStopped. Start stays refused with no
// span and with one bound (40). Key 45 completes the span 40..45, so the root falls in 76..81.
TEST_F(ChordExerciseTest, ResetClearsTheSpanAndStartIsRefusedUntilANewOne)
{
    chooseSpan(10, 30);
    exercise.cmdRes_Click();
    EXPECT_EQ(view.step, StepPrompt::PitchStopped);
    EXPECT_TRUE(view.marks.empty());
    EXPECT_EQ(t.state.exercises.ChordRangeLow, -1);

    exercise.ComdRacStart_Click();
    EXPECT_FALSE(view.running);
    exercise.keyClicked(40);
    exercise.ComdRacStart_Click();
    EXPECT_FALSE(view.running);
    EXPECT_TRUE(notes().empty());

    exercise.keyClicked(45);
    exercise.ComdRacStart_Click();
    EXPECT_TRUE(view.running);
    EXPECT_GE(t.state.exercises.ChordRootNote, 76);
    EXPECT_LE(t.state.exercises.ChordRootNote, 81);
}

// --- running ---------------------------------------------------------------------------------

TEST_F(ChordExerciseTest, StartHoldsAChordLitWithItsAnswerWhite)
{
    // Preset to true so the test shows that Start hides the reset button.
    view.resetShown = true;
    start();
    EXPECT_EQ(view.step, StepPrompt::ChordRunning);
    EXPECT_TRUE(view.running);
    EXPECT_FALSE(view.menuEnabled);
    EXPECT_FALSE(view.closeShown);
    EXPECT_FALSE(view.resetShown);

    // The sounding chord must follow ChordFormulaOf for the asked type, be held at time 0, have
    // its three keys lit and have only its type marked white.
    const auto [root, third, fifth] = chord();
    const ChordFormula& formula = ChordFormulaOf(t.state.exercises.ChordType);
    EXPECT_EQ(third - root, formula.third);
    EXPECT_EQ(fifth - root, formula.fifth);
    EXPECT_EQ(notes(), held(0));
    EXPECT_EQ(view.litNotes, (std::set<int>{root, third, fifth}));
    EXPECT_EQ(view.whiteTypes, std::set<int>{t.state.exercises.ChordType});
}

TEST_F(ChordExerciseTest, AWrongAnswerCountsAndKeepsTheChordSounding)
{
    start();
    const int asked = t.state.exercises.ChordType;
    // (asked + 1) % 4 is another type in 0..3, so the answer is always wrong.
    exercise.TipoAcc_Click((asked + 1) % 4);

    EXPECT_EQ(view.wrong, 1);
    EXPECT_EQ(notes(), held(0));
    EXPECT_EQ(t.state.exercises.ChordType, asked);
    EXPECT_EQ(view.litNotes.size(), 3u);
}

TEST_F(ChordExerciseTest, ARightAnswerReleasesTheChordAndHoldsTheNextAfterASilence)
{
    start();
    Notes expected = held(0);
    const auto [root, third, fifth] = chord();
    // Two seconds pass before the right answer, so the old chord is released at 2 and the next is
    // held at 2.3, after a 0.3 s silence.
    t.clock.advance(2);
    exercise.TipoAcc_Click(t.state.exercises.ChordType);

    for (const int note : {root, third, fifth})
        expected.emplace_back(2, note, 0);
    for (const auto& note : held(2.3))
        expected.push_back(note);
    EXPECT_EQ(notes(), expected);
    EXPECT_EQ(view.right, 1);
    EXPECT_EQ(view.whiteTypes, std::set<int>{t.state.exercises.ChordType});
    const auto [nextRoot, nextThird, nextFifth] = chord();
    EXPECT_EQ(view.litNotes, (std::set<int>{nextRoot, nextThird, nextFifth}));
}

TEST_F(ChordExerciseTest, StopReleasesTheChordAndPutsItsAnswerBack)
{
    start();
    const auto [root, third, fifth] = chord();
    // Start clicked while running stops. The releases go out at time 0 and the clock then reads
    // 0.3, so stopping waits the same 0.3 s silence.
    exercise.ComdRacStart_Click();

    EXPECT_FALSE(view.running);
    EXPECT_TRUE(view.menuEnabled);
    EXPECT_TRUE(view.closeShown);
    EXPECT_TRUE(view.resetShown);
    EXPECT_EQ(view.step, StepPrompt::None);
    EXPECT_TRUE(view.whiteTypes.empty());
    EXPECT_TRUE(view.litNotes.empty());
    Notes expected = held(0);
    for (const int note : {root, third, fifth})
        expected.emplace_back(0, note, 0);
    EXPECT_EQ(notes(), expected);
    EXPECT_DOUBLE_EQ(t.clock.now(), 0.3);
}

TEST_F(ChordExerciseTest, RepeatSoundsTheSameChordAgainOnlyWhileRunning)
{
    chooseSpan(10, 30);
    // Repeat sends nothing while stopped. While running, it sends the same three note-ons again at
    // time 0, with no release between.
    exercise.lblRipta_Click();
    EXPECT_TRUE(notes().empty());

    exercise.ComdRacStart_Click();
    exercise.lblRipta_Click();
    Notes twice = held(0);
    for (const auto& note : held(0))
        twice.push_back(note);
    EXPECT_EQ(notes(), twice);
}

TEST_F(ChordExerciseTest, HiddenKeysLightNothingAndLeaveTheAnswerItsColour)
{
    // lblVt_Click toggles the keys' display; with keys hidden the chord still sounds, but no key
    // lights and no type turns white.
    exercise.lblVt_Click();
    EXPECT_FALSE(view.keysShown);
    start();
    EXPECT_EQ(notes().size(), 3u);
    EXPECT_TRUE(view.lights.empty());
    EXPECT_TRUE(view.whiteTypes.empty());

    exercise.lblVt_Click();
    EXPECT_TRUE(view.keysShown);
}

TEST_F(ChordExerciseTest, OnlyEnabledTypesAreAsked)
{
    // EsclTa_Click toggles one type's exclusion. Excluding 0, 2 and 3 leaves type 1, so each of
    // the 20 chords drawn is type 1.
    for (const int type : {0, 2, 3})
        exercise.EsclTa_Click(type);
    EXPECT_EQ(view.typeEnabled, (std::array<bool, 4>{false, true, false, false}));
    start();
    for (int answer = 0; answer < 20; ++answer) {
        EXPECT_EQ(t.state.exercises.ChordType, 1);
        exercise.TipoAcc_Click(1);
    }
}

TEST_F(ChordExerciseTest, StartWithEveryTypeExcludedPlaysNothingAndJudgesNothing)
{
    // With all four types excluded, Start still shows running but draws no chord.
    for (int type = 0; type < 4; ++type)
        exercise.EsclTa_Click(type);
    start();
    EXPECT_TRUE(view.running);
    EXPECT_TRUE(notes().empty());

    // A type enabled meanwhile asks nothing until the next Start: no chord was drawn.
    exercise.EsclTa_Click(1);
    for (int type = 0; type < 4; ++type)
        exercise.TipoAcc_Click(type);
    exercise.lblRipta_Click();
    EXPECT_EQ(view.right + view.wrong, 0);
    EXPECT_TRUE(notes().empty());

    // A Stop and a new Start draw from type 1, enabled in the meantime.
    exercise.ComdRacStart_Click();
    exercise.ComdRacStart_Click();
    EXPECT_EQ(t.state.exercises.ChordType, 1);
    EXPECT_EQ(notes().size(), 3u);
}

// The window's activation (after the instrument chooser) switches the exercise in again while
// it runs: the span goes, and no chord may come from outside the next one.
TEST_F(ChordExerciseTest, ASpanForgottenWhileRunningDrawsNoChordUntilANewOneIsChosen)
{
    // After forgetSpan mid-run, the answer and the repeat neither count nor sound, and only the
    // first chord's notes remain.
    start(10, 30);
    const Notes first = held(0);
    const int asked = t.state.exercises.ChordType;
    exercise.forgetSpan();

    exercise.TipoAcc_Click(asked);
    exercise.lblRipta_Click();
    EXPECT_EQ(view.right, 0);
    EXPECT_EQ(notes(), first);

    // The chord still sounding is the one answered once two keys set a new span.
    chooseSpan(40, 45);
    exercise.TipoAcc_Click(asked);
    EXPECT_EQ(view.right, 1);
    EXPECT_GE(t.state.exercises.ChordRootNote, 76);
    EXPECT_LE(t.state.exercises.ChordRootNote, 81);
    // Nine notes: the first chord's three note-ons, its three releases on the right answer and the
    // next chord's three note-ons.
    EXPECT_EQ(notes().size(), 9u);
}

} // namespace
