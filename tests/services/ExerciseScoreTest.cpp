/*
 * Checks that FormatPercent shows a ratio as a percentage with two decimals, using the decimal
 * separator of the locale passed in.
 */
#include "services/ExerciseScore.h"

#include <gtest/gtest.h>

namespace {

TEST(ExerciseScoreTest, PercentWithTwoDecimalsInTheLocalesFormat)
{
    const QLocale point = QLocale::c();
    const QLocale comma(QLocale::Italian, QLocale::Italy);
    const struct {
        double ratio;
        const char* withPoint;
        const char* withComma;
    } cases[] = {
        {0.25, "25.00%", "25,00%"},
        {0.75, "75.00%", "75,00%"},
        {1.0 / 3, "33.33%", "33,33%"},
        {2.0 / 3, "66.67%", "66,67%"},
        {1.0 / 32, "3.13%", "3,13%"},
        {0.0, "0.00%", "0,00%"},
        {1.0, "100.00%", "100,00%"},
    };
    // 1/32 is exactly 3.125%, a true half, and is expected as 3.13, so halves round up; the
    // Italian locale gives the same digits with a comma.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPercent(c.ratio, point), c.withPoint);
        EXPECT_EQ(FormatPercent(c.ratio, comma), c.withComma);
    }
}

} // namespace
