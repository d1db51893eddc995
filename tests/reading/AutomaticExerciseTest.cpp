/*
 * Drives RunAutomaticExercise on a VirtualClock, with a FakeWindow and a real KeyTracker,
 * scheduling clicks, key taps and speed changes at virtual times through clock.at. FakeWindow
 * records when each note is shown, which answer sounds play, how many stops happen and the counts
 * last shown. It answers isNoteNamed from its script of answer numbers. The tests pin down note
 * timing, when a new speed applies, which keys give which answers, first-answer-only scoring, held
 * keys, Esc, keys typed before the run, and how stopping or closing the window ends the run.
 */
#include "reading/AutomaticExercise.h"

#include "platform/KeyTracker.h"
#include "platform/virtual/VirtualClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stands in for the main window: notes come from a script of answer numbers (1 Do ... 7 Si).
struct FakeWindow : AutomaticExerciseWindow {
    explicit FakeWindow(VirtualClock& clock) : clock(clock) {}

    bool exerciseRunning() const override { return running; }
    bool windowClosed() const override { return closed; }
    double secondsPerNote() const override { return noteSeconds; }
    // Each call stamps the virtual time and takes the next scripted name; once noteNames runs out,
    // every further note is named 1.
    void showNextNote() override
    {
        ASSERT_FALSE(closed);
        noteTimes.push_back(clock.now());
        const size_t index = noteTimes.size() - 1;
        // Note i takes noteNames[i], because noteTimes has just grown to i + 1 entries.
        noteName = index < noteNames.size() ? noteNames[index] : 1;
    }
    bool isNoteNamed(int answer) const override { return answer == noteName; }
    void stopExercise() override
    {
        ASSERT_FALSE(closed);
        running = false;
        ++stops;
    }
    void showNotesShown(int count) override { shownLabel = count; }
    // The ASSERTs make any call after the window has closed fail the test.
    void showCounts(int c, int w, int s) override
    {
        ASSERT_FALSE(closed);
        correct = c;
        wrong = w;
        shown = s;
        // A loop that polls without sleeping would never reach the next virtual moment.
        if (++scoreUpdates > 1000)
            closed = true;
    }
    void playAnswerSound(const QString& fileName) override { sounds.push_back(fileName); }

    // What a click on Stop does while the run's loop waits.
    void clickStop() { stopExercise(); }
    // Stop runs first and the window then counts as closed, so any later call from the run into a
    // guarded method fails.
    void close()
    {
        clickStop();
        closed = true;
    }

    VirtualClock& clock;
    bool running = true;
    bool closed = false;
    double noteSeconds = 2.0;
    std::vector<int> noteNames;
    int noteName = 0;
    std::vector<double> noteTimes;
    std::vector<QString> sounds;
    int stops = 0;
    int shownLabel = 0;
    int correct = 0, wrong = 0, shown = 0;
    int scoreUpdates = 0;
};

struct AutomaticExerciseTest : ::testing::Test {
    VirtualClock clock;
    KeyTracker keys{nullptr};
    FakeWindow window{clock};

    void stopAt(double t) { clock.at(t, [this] { window.clickStop(); }); }
    // Press and release happen at the same virtual moment, so the key is never seen held across a
    // poll.
    void tapAt(double t, int key)
    {
        clock.at(t, [this, key] {
            keys.press(key);
            keys.release(key);
        });
    }
    void run() { RunAutomaticExercise(window, clock, keys); }
};

// At speed 20 each note lasts 3 s. The stop comes at 3.5 × 3 = 10.5 s, after notes at 0, 3, 6 and
// 9, so exactly four notes are shown, at i × 60/speed.
TEST_F(AutomaticExerciseTest, EachNoteStaysForItsSpeedsTime)
{
    for (const int speed : {20, 30, 140}) {
        SCOPED_TRACE(speed);
        VirtualClock localClock;
        FakeWindow w(localClock);
        w.noteSeconds = SecondsPerNoteAt(speed);
        const double each = 60.0 / speed;
        localClock.at(3.5 * each, [&] { w.clickStop(); });

        RunAutomaticExercise(w, localClock, keys);

        ASSERT_EQ(w.noteTimes.size(), 4u);
        for (size_t i = 0; i < w.noteTimes.size(); ++i)
            EXPECT_DOUBLE_EQ(w.noteTimes[i], i * each);
    }
    EXPECT_DOUBLE_EQ(SecondsPerNoteAt(20), 3.0);
    EXPECT_DOUBLE_EQ(SecondsPerNoteAt(30), 2.0);
    EXPECT_DOUBLE_EQ(SecondsPerNoteAt(140), 60.0 / 140);
}

// The change at 0.5 applies to the note already on show: the note shown at 0 leaves at 1.0, not
// 2.0. The stop at 2.5 then leaves three notes.
TEST_F(AutomaticExerciseTest, ANewSpeedTakesEffectOnTheNoteOnShow)
{
    clock.at(0.5, [this] { window.noteSeconds = 1.0; });
    stopAt(2.5);

    run();

    EXPECT_EQ(window.noteTimes, (std::vector<double>{0.0, 1.0, 2.0}));
}

struct KeyAnswer {
    int key;
    int answer; // 0: the key answers nothing
};

TEST_F(AutomaticExerciseTest, EachAnswerKeyGivesItsAnswer)
{
    // Key codes are ASCII. Upper and lower case D, F, G and H give 1, 3, 5 and 7. Lower-case a, b
    // and c give 2, 4 and 6. The digits 1 to 4 give nothing.
    const KeyAnswer table[] = {{68, 1}, {100, 1}, {70, 3}, {102, 3}, {71, 5}, {103, 5}, {72, 7},
        {104, 7}, {97, 2}, {98, 4}, {99, 6}, {49, 0}, {50, 0}, {51, 0}, {52, 0}};
    for (const KeyAnswer& c : table) {
        SCOPED_TRACE(c.key);
        VirtualClock localClock;
        FakeWindow w(localClock);
        // A key that answers nothing still gets a note named 1, so a correct count of zero shows
        // that the key was ignored.
        w.noteNames = {c.answer ? c.answer : 1};
        localClock.at(0.5, [&] { keys.press(c.key); });
        localClock.at(1.0, [&] { keys.release(c.key); });
        localClock.at(1.5, [&] { w.clickStop(); });

        RunAutomaticExercise(w, localClock, keys);

        EXPECT_EQ(w.correct, c.answer ? 1 : 0);
        EXPECT_EQ(w.wrong, 0);
    }
}

TEST_F(AutomaticExerciseTest, RightAndWrongAnswersSoundAndCount)
{
    window.noteNames = {1, 5, 7};
    tapAt(0.5, 68);  // D on a Do
    tapAt(2.5, 70);  // F on a Sol
    tapAt(4.5, 72);  // H on a Si
    stopAt(5.0);

    run();

    // D on note 1 is right, F on note 5 is wrong and H on note 7 is right, giving rok, rko, rok.
    EXPECT_EQ(window.sounds, (std::vector<QString>{"rok.wav", "rko.wav", "rok.wav"}));
    EXPECT_EQ(window.correct, 2);
    EXPECT_EQ(window.wrong, 1);
    EXPECT_EQ(window.shown, 3);
    EXPECT_EQ(window.shownLabel, 3);
}

TEST_F(AutomaticExerciseTest, OnlyTheFirstAnswerOfANoteCounts)
{
    window.noteNames = {1};
    // D (right) and F are pressed together and G is tapped later; only the first key taken sounds
    // and counts.
    clock.at(0.5, [this] {
        keys.press(68);
        keys.press(70);
    });
    tapAt(1.0, 71);
    stopAt(1.5);

    run();

    EXPECT_EQ(window.sounds, std::vector<QString>{"rok.wav"});
    EXPECT_EQ(window.correct, 1);
    EXPECT_EQ(window.wrong, 0);
}

TEST_F(AutomaticExerciseTest, AHeldKeyAnswersEachNewNoteOnceWithoutBusyPolling)
{
    // D is held from 0.5 over notes shown at 0, 2, 4 and 6, named 1, 1, 3 and 1. Each note is
    // judged once: three right, one wrong. At most 12 score updates means the loop sleeps between
    // changes.
    window.noteNames = {1, 1, 3, 1};
    clock.at(0.5, [this] { keys.press(68); });
    stopAt(7.0);

    run();

    EXPECT_EQ(window.noteTimes.size(), 4u);
    EXPECT_EQ(window.correct, 3);
    EXPECT_EQ(window.wrong, 1);
    EXPECT_LE(window.scoreUpdates, 12) << "the run should sleep while nothing changes";
}

TEST_F(AutomaticExerciseTest, UnansweredNotesCountAsShownOnly)
{
    window.noteNames = {1, 1, 1};
    tapAt(4.5, 68);
    stopAt(5.0);

    run();

    EXPECT_EQ(window.correct, 1);
    EXPECT_EQ(window.wrong, 0);
    EXPECT_EQ(window.shown, 3);
}

TEST_F(AutomaticExerciseTest, EscStopsTheRunAtOnce)
{
    // Esc (27) at 3.0 comes during the second note, shown at 2.0. The run must end at that very
    // moment with one stop.
    tapAt(3.0, 27);

    run();

    EXPECT_EQ(window.stops, 1);
    EXPECT_EQ(window.noteTimes.size(), 2u);
    EXPECT_DOUBLE_EQ(clock.now(), 3.0);
}

TEST_F(AutomaticExerciseTest, KeysTypedBeforeTheRunAreNotTaken)
{
    // The keys are pressed and released before the run starts. Neither the Esc nor the D may end
    // the run or answer its first note.
    keys.press(27);
    keys.release(27);
    keys.press(68);
    keys.release(68);
    window.noteNames = {1};
    stopAt(1.0);

    run();

    EXPECT_EQ(window.correct, 0);
    EXPECT_EQ(window.noteTimes.size(), 1u);
}

TEST_F(AutomaticExerciseTest, StopStopsOnceMoreOnlyWhenTheNoteHadTimeLeft)
{
    struct Case {
        double stopTime;
        int stops;
        size_t notes;
    };
    // A stop at 1.0 or 3.0 comes while a note has time left, so the run stops once more after the
    // click. A stop at 2.0 falls exactly as the first note ends, so only the click counts and no
    // second note appears.
    for (const Case c : {Case{1.0, 2, 1}, Case{2.0, 1, 1}, Case{3.0, 2, 2}}) {
        SCOPED_TRACE(c.stopTime);
        VirtualClock localClock;
        FakeWindow w(localClock);
        localClock.at(c.stopTime, [&] { w.clickStop(); });

        RunAutomaticExercise(w, localClock, keys);

        EXPECT_EQ(w.stops, c.stops);
        EXPECT_EQ(w.noteTimes.size(), c.notes);
    }
}

TEST_F(AutomaticExerciseTest, ClosingTheWindowEndsTheRunWithoutTouchingIt)
{
    // Closing at 1.0 ends the run at that moment. The only stop is the one close itself makes,
    // because any later call into the window would fail its ASSERT.
    clock.at(1.0, [this] { window.close(); });

    run();

    EXPECT_EQ(window.stops, 1);
    EXPECT_DOUBLE_EQ(clock.now(), 1.0);
}

} // namespace
