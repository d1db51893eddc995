/*
 * Checks that RandomGenerator starts from one fixed sequence with no seeding, and that two fresh
 * contexts running the same exercise draws get identical results.
 */
#include "services/RandomGenerator.h"

#include "core/ProgramState.h"
#include "services/ExerciseNotes.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RandomSequence, EveryRunDrawsTheSameUnseededSequence)
{
    // The classic BASIC sequence, so a run of this program repeats any earlier run.
    RandomGenerator generator;
    for (const float expected : {0.7055475f, 0.533424f, 0.5795186f, 0.2895625f, 0.301948f})
        EXPECT_FLOAT_EQ(generator.next(), expected);

    // Each run builds a new context with the pitch range 0 to 59 and makes 20 rounds of one
    // exercise note plus one RandomBetween(0, 11). Equal results show that every context starts
    // the generator at the same point.
    auto run = [] {
        TestContext t;
        t.state.exercises.PitchRangeLow = 0;
        t.state.exercises.PitchRangeHigh = 59;
        std::vector<int> drawn;
        for (int i = 0; i < 20; ++i) {
            PlayExerciseNote(t.ctx, -2);
            drawn.push_back(t.state.exercises.RandomNoteIndex);
            drawn.push_back(RandomBetween(t.ctx, 0, 11));
        }
        return drawn;
    };
    EXPECT_EQ(run(), run());
}

} // namespace
