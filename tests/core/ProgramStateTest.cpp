#include "core/ProgramState.h"

#include <gtest/gtest.h>

namespace {

TEST(MetronomeSettingsTest, PeriodFollowsTempoAndDoublingAndIsZeroBeforeATempo)
{
    const struct {
        int tempo;
        int multiplier;
        double seconds;
    } cases[] = {
        {60, 1, 1.0}, {60, 2, 0.5}, {20, 1, 3.0}, {200, 2, 0.15},
        // the values every program starts with: no period rather than an endless one
        {0, 0, 0.0}, {60, 0, 0.0}, {0, 1, 0.0},
    };
    for (const auto& c : cases) {
        MetronomeSettings settings;
        settings.Tempo = c.tempo;
        settings.TempoMultiplier = c.multiplier;
        EXPECT_DOUBLE_EQ(settings.SecondsPerBeat(), c.seconds) << c.tempo << " x" << c.multiplier;
    }
}

} // namespace
