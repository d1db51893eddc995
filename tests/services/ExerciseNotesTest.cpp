/*
 * Exercises PlayExerciseNote and the random helpers behind pitch questions, using a test context
 * whose MIDI output the fixture opens. A non-negative code plays a chosen note, -2 draws a random
 * key in PitchRangeLow..PitchRangeHigh, and -1 only releases. In the cases below, each sounding
 * note first releases the note of LastExerciseNoteCode with a velocity-0 note-on. Keys become MIDI
 * notes by adding 36, so key 24 sounds 60. Comparisons against a fresh RandomGenerator count how
 * many values a call drew.
 */
#include "music/NoteNames.h"
#include "services/EarTrainingKeys.h"
#include "services/ExerciseNotes.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <tuple>

namespace {

// (status, note, velocity)
using Sent = std::tuple<int, int, int>;
// Note-on status on the first channel; with velocity 0 it serves as the release.
constexpr int On1 = 0x90;

// Flattens recorded messages to tuples so a whole sequence compares in one EXPECT_EQ.
std::vector<Sent> sentMessages(const MidiRecorder& recorder)
{
    std::vector<Sent> sent;
    for (const auto& m : recorder.messages())
        sent.emplace_back(m.status(), m.data1(), m.data2());
    return sent;
}

struct ExerciseNotesTest : ::testing::Test {
    ExerciseNotesTest() { t.midi.OpenMidiOut(-1); }

    void setRange(int low, int high)
    {
        t.state.exercises.PitchRangeLow = low;
        t.state.exercises.PitchRangeHigh = high;
    }
    // Each draw goes through PlayExerciseNote with -2 and reads back the key it chose.
    std::vector<int> drawnKeys(int draws)
    {
        std::vector<int> keys;
        for (int i = 0; i < draws; ++i) {
            PlayExerciseNote(t.ctx, -2);
            keys.push_back(t.state.exercises.RandomNoteIndex);
        }
        return keys;
    }

    TestContext t;
};

struct ReleaseCase {
    const char* name;
    std::vector<int> codes;
    std::vector<Sent> sent;
    int lastCode;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

struct ExerciseNoteReleaseTest : ExerciseNotesTest, ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ExerciseNoteReleaseTest, ReleasesExactlyTheNoteSoundedBefore)
{
    // With a range of one key, -2 always plays key 24, which is note 60.
    setRange(24, 24);
    for (const int code : GetParam().codes)
        PlayExerciseNote(t.ctx, code);

    EXPECT_EQ(sentMessages(t.midiDevices), GetParam().sent);
    // The last code keeps the played code. A random question stores its key instead (24 after
    // RandomRequestAfterLowNote's -2), and a release leaves the code unchanged.
    EXPECT_EQ(t.state.exercises.LastExerciseNoteCode, GetParam().lastCode);
    EXPECT_TRUE(t.dialogs.shown().empty());
}

// Codes 500, 498 and 496 sound notes 35, 33 and 31, while codes such as 10 and 59 add 36.
INSTANTIATE_TEST_SUITE_P(Codes, ExerciseNoteReleaseTest,
    ::testing::Values(
        // The start value 0 of the last code stands for note 36.
        ReleaseCase{"FirstNoteOfARun", {10}, {{On1, 36, 0}, {On1, 46, 100}}, 10},
        ReleaseCase{"LowExerciseNoteThenRelease", {496, -1}, {{On1, 36, 0}, {On1, 31, 100}, {On1, 31, 0}}, 496},
        ReleaseCase{"LowNotesThenKey", {500, 498, 59},
            {{On1, 36, 0}, {On1, 35, 100}, {On1, 35, 0}, {On1, 33, 100}, {On1, 33, 0}, {On1, 95, 100}}, 59},
        ReleaseCase{"RandomQuestionAfterLowNote", {498, -2},
            {{On1, 36, 0}, {On1, 33, 100}, {On1, 33, 0}, {On1, 60, 100}}, 24},
        ReleaseCase{"KeyAfterRandomQuestion", {-2, 0}, {{On1, 36, 0}, {On1, 60, 100}, {On1, 60, 0}, {On1, 36, 100}}, 0},
        ReleaseCase{"ReleaseTwice", {-1, -1}, {{On1, 36, 0}, {On1, 36, 0}}, 0}));

TEST_F(ExerciseNotesTest, RandomNotesShareTheLastNoteAcrossWindows)
{
    // A note of the main window is released by the next ear-training question, and the reverse.
    setRange(30, 30);
    // Key 5 plays 41 and key 7 plays 43, while the -2 between them plays key 30 as 66; each
    // release picks up the note of the call before it.
    PlayExerciseNote(t.ctx, 5);
    PlayExerciseNote(t.ctx, -2);
    PlayExerciseNote(t.ctx, 7);

    EXPECT_EQ(sentMessages(t.midiDevices),
        (std::vector<Sent>{{On1, 36, 0}, {On1, 41, 100}, {On1, 41, 0}, {On1, 66, 100}, {On1, 66, 0}, {On1, 43, 100}}));
    EXPECT_TRUE(t.state.exercises.PitchNotePlayed);
}

TEST_F(ExerciseNotesTest, ASingleKeyRangeStillTakesOneValuePerQuestion)
{
    setRange(24, 24);
    // reference mirrors the three draws. Equal next values afterwards show that each question took
    // exactly one value even though only one key was possible.
    RandomGenerator reference;
    for (int i = 0; i < 3; ++i) {
        PlayExerciseNote(t.ctx, -2);
        reference.next();
        EXPECT_EQ(t.state.exercises.RandomNoteIndex, 24);
    }
    EXPECT_EQ(t.random.next(), reference.next());
}

TEST_F(ExerciseNotesTest, RepeatedQuestionReplaysWithoutDrawing)
{
    setRange(0, 59);
    PlayExerciseNote(t.ctx, -2);
    const int first = t.state.exercises.RandomNoteIndex;
    // A repeat reuses the stored key, clears the flag and sounds note first + 36 again.
    t.state.exercises.RepeatQuestion = true;
    PlayExerciseNote(t.ctx, -2);

    EXPECT_FALSE(t.state.exercises.RepeatQuestion);
    EXPECT_EQ(t.state.exercises.RandomNoteIndex, first);
    EXPECT_EQ(sentMessages(t.midiDevices).back(), Sent(On1, first + 36, 100));
    // Only the first question drew from the generator.
    RandomGenerator reference;
    reference.next();
    EXPECT_EQ(t.random.next(), reference.next());
}

TEST_F(ExerciseNotesTest, RandomKeysStayInTheirRangeAndReachEveryKey)
{
    const std::pair<int, int> ranges[] = {{10, 13}, {0, 59}, {24, 36}};
    for (const auto& [low, high] : ranges) {
        setRange(low, high);
        // Forty draws per key make a missed key very unlikely; the set's ends and size show that
        // draws reach both bounds and nothing outside them.
        const std::vector<int> keys = drawnKeys(40 * (high - low + 1));
        const std::set<int> seen(keys.begin(), keys.end());
        EXPECT_EQ(*seen.begin(), low);
        EXPECT_EQ(*seen.rbegin(), high);
        EXPECT_EQ(int(seen.size()), high - low + 1);
    }
}

TEST_F(ExerciseNotesTest, WhiteKeysOnlyRedrawsBlackKeys)
{
    t.state.exercises.PitchWhiteKeysOnly = true;
    setRange(0, 59);
    for (const int key : drawnKeys(300))
        ASSERT_FALSE(IsBlackKey(key)) << key;
    // A range of one black key has no white key to find: its key is played.
    setRange(13, 13);
    EXPECT_EQ(drawnKeys(1), std::vector<int>{13});
}

// Finds the generator state whose next value is the largest, (2^24 - 1) / 2^24.
RandomGenerator generatorBeforeLargestValue()
{
    std::uint32_t inverse = 1140671485u; // of the multiplier, modulo 2^32 by Newton steps
    // Each step x *= 2 - a·x doubles the number of correct low bits. Starting from x = a, which is
    // odd so a·a ≡ 1 mod 8, the three correct bits pass 32 within five steps.
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - 1140671485u * inverse;
    // Solves state × multiplier + 12820163 ≡ 2^24 - 1 modulo 2^24 for state; the inverse from
    // modulo 2^32 also holds modulo 2^24.
    const std::uint32_t state = (((1u << 24) - 1u - 12820163u) * inverse) & ((1u << 24) - 1u);
    return RandomGenerator(state);
}

TEST_F(ExerciseNotesTest, LargestRandomValueStaysInsideTheRange)
{
    // Checking the constructed state first makes a wrong state fail here, not in the range checks.
    ASSERT_EQ(generatorBeforeLargestValue().next(), 1.0f - std::ldexp(1.0f, -24));
    // In single precision 40 + 2 * r rounds up to 42 for this r.
    t.random = generatorBeforeLargestValue();
    // RandomBetween must still return the top of the range, 41, not 42.
    EXPECT_EQ(RandomBetween(t.ctx, 40, 41), 41);
    // A fresh copy is needed because the call above consumed that value.
    t.random = generatorBeforeLargestValue();
    setRange(40, 41);
    EXPECT_EQ(drawnKeys(1), std::vector<int>{41});
}

TEST_F(ExerciseNotesTest, RandomBetweenCoversItsRangeAndSkipsTheGeneratorForOneValue)
{
    // A one-value range returns that value without touching the generator, so the next value
    // equals a fresh generator's first.
    EXPECT_EQ(RandomBetween(t.ctx, 3, 3), 3);
    EXPECT_EQ(t.random.next(), RandomGenerator().next());

    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(RandomBetween(t.ctx, 0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

// Stands in for the ear-training window's keyboard: it logs sw calls and note names as text and
// reports answerShown from shown.
class RecordingKeys : public EarTrainingKeys {
public:
    void sw(int note, int on) override { calls << QStringLiteral("sw %1 %2").arg(note).arg(on); }
    bool answerShown() const override { return shown; }
    void showNoteName(const QString& text) override { calls << "name " + text; }

    bool shown = false;
    QStringList calls;
};

struct HookCase {
    const char* name;
    bool windowExists;
    bool answerShown;
    int referenceMode;
    QStringList calls;
    double releasedAt; // -1: the note is held
};

void PrintTo(const HookCase& c, std::ostream* os) { *os << c.name; }

struct ExerciseNoteHookTest : ExerciseNotesTest, ::testing::WithParamInterface<HookCase> {};

TEST_P(ExerciseNoteHookTest, LightsAndNamesTheKeyOnlyWhenTheAnswerIsShown)
{
    const HookCase& c = GetParam();
    RecordingKeys keys;
    keys.shown = c.answerShown;
    // The recorder is attached to the context only when the case has a window.
    if (c.windowExists)
        t.ctx.earTraining = &keys;
    t.state.exercises.PitchReferenceMode = c.referenceMode;
    t.state.language.EnglishNoteNames = true;
    // With -1 as the last code no release comes first, so the first message is the note itself.
    t.state.exercises.LastExerciseNoteCode = -1;
    // Key 33 sounds note 69, named A with English names.
    setRange(33, 33);

    PlayExerciseNote(t.ctx, -2);

    EXPECT_EQ(keys.calls, c.calls);
    const auto sent = t.midiDevices.messages();
    // A held note sends only its note-on. Reference mode 1 also sends the release 0.9 s later, and
    // the clock ends at that time.
    ASSERT_EQ(sent.size(), c.releasedAt < 0 ? 1u : 2u);
    EXPECT_EQ(Sent(sent[0].status(), sent[0].data1(), sent[0].data2()), Sent(On1, 69, 100));
    if (c.releasedAt >= 0) {
        EXPECT_EQ(Sent(sent[1].status(), sent[1].data1(), sent[1].data2()), Sent(On1, 69, 0));
        EXPECT_DOUBLE_EQ(sent[1].time, c.releasedAt);
    }
    EXPECT_DOUBLE_EQ(t.clock.now(), c.releasedAt < 0 ? 0.0 : c.releasedAt);
}

// The key lights (sw 69 1) and the name shows only when the window exists and its answer is shown.
// In reference mode the key goes dark again (sw 69 0) along with the release.
INSTANTIATE_TEST_SUITE_P(Modes, ExerciseNoteHookTest,
    ::testing::Values(HookCase{"ShownHeld", true, true, 0, {"sw 69 1", "name A"}, -1},
        HookCase{"ShownReference", true, true, 1, {"sw 69 1", "name A", "sw 69 0"}, 0.9},
        HookCase{"HiddenHeld", true, false, 0, {}, -1},
        HookCase{"HiddenReference", true, false, 1, {}, 0.9},
        HookCase{"NoEarTrainingWindow", false, true, 1, {}, 0.9}));

// A timed sequence hands over its own deadline, so the release does not drift with the work
// done before the note sounded.
TEST_F(ExerciseNotesTest, AReferenceModeNoteIsReleasedAtTheDeadlineGiven)
{
    t.state.exercises.PitchReferenceMode = 1;
    t.state.exercises.LastExerciseNoteCode = -1;
    setRange(33, 33);
    t.clock.advance(1.31);

    // The note sounds at 1.31 and is released at the given 2.2, not at 1.31 + 0.9 = 2.21.
    PlayExerciseNote(t.ctx, -2, 2.2);

    const auto sent = t.midiDevices.messages();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_DOUBLE_EQ(sent[0].time, 1.31);
    EXPECT_EQ(Sent(sent[1].status(), sent[1].data1(), sent[1].data2()), Sent(On1, 69, 0));
    EXPECT_DOUBLE_EQ(sent[1].time, 2.2);
}

TEST(WaitSeconds, WaitsOnlyForLengthsStrictlyBetweenZeroAndTen)
{
    // NaN, zero, negative values and values of 10 or more return at once; 0.35 and 9.9 advance the
    // clock by exactly that much.
    const std::pair<double, double> cases[] = {{0.0, 0.0}, {-1.0, 0.0}, {10.0, 0.0}, {25.0, 0.0},
        {std::numeric_limits<double>::quiet_NaN(), 0.0}, {0.35, 0.35}, {9.9, 9.9}};
    for (const auto& [seconds, waited] : cases) {
        TestContext t;
        t.clock.advance(100.0);
        bool eventRan = false;
        // The event 0.1 s ahead must stay unrun even when the 0.35 s wait passes its time.
        t.clock.at(100.1, [&] { eventRan = true; });

        WaitSeconds(t.ctx, seconds);

        EXPECT_NEAR(t.clock.now() - 100.0, waited, 1e-9) << seconds;
        // WaitStartTime records the start time 100 only when a wait happens; otherwise it stays 0.
        EXPECT_DOUBLE_EQ(t.state.exercises.WaitStartTime, waited > 0 ? 100.0 : 0.0) << seconds;
        EXPECT_FALSE(eventRan) << seconds;
    }
}

TEST(PlayTestMelody, PlaysFiveNotesOfAThirdOfASecondOnTheGivenChannel)
{
    TestContext t;
    t.midi.OpenMidiOut(-1);

    PlayTestMelody(t.ctx, 3);

    std::vector<MidiRecorder::Event> expected;
    double time = 0;
    for (const int note : {71, 72, 69, 64, 69}) {
        // Status 0x92, the note in the second byte and velocity 127 (0x7F) in the third: note 71
        // gives 0x7F4792. The matching release has velocity 0, and the last one falls at 5 × 0.35
        // = 1.75.
        expected.push_back({MidiRecorder::Event::Message, time, -1, 0x7F0092u + note * 256u});
        time += 0.35;
        expected.push_back({MidiRecorder::Event::Message, time, -1, 0x000092u + note * 256u});
    }
    const auto sent = t.midiDevices.messages();
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].value, expected[i].value) << i;
        EXPECT_NEAR(sent[i].time, expected[i].time, 1e-9) << i;
    }
}

} // namespace
