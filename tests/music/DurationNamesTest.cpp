/*
 * Checks that DurationName and DurationOfName map the named note lengths, in quarters, to text and
 * back, and give "na" or no value for anything else.
 */
#include "music/DurationNames.h"

#include <gtest/gtest.h>

namespace {

TEST(DurationNamesTest, EveryNamedValueBothWays)
{
    // A dotted value is the plain name in parentheses followed by a dot; 1/64 has no dotted form
    // here.
    const struct {
        double quarters;
        const char* name;
    } cases[] = {
        {4, "4/4"}, {6, "(4/4)."}, {2, "2/4"}, {3, "(2/4)."}, {1, "1/4"}, {1.5, "(1/4)."},
        {0.5, "1/8"}, {0.75, "(1/8)."}, {0.25, "1/16"}, {0.375, "(1/16)."},
        {0.125, "1/32"}, {0.1875, "(1/32)."}, {0.0625, "1/64"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DurationName(c.quarters), c.name);
        EXPECT_EQ(DurationOfName(c.name), c.quarters);
    }
}

TEST(DurationNamesTest, OtherLengthsAndTextsHaveNoMatch)
{
    EXPECT_EQ(DurationName(2.0 / 3), "na");
    EXPECT_EQ(DurationName(8), "na");
    EXPECT_EQ(DurationName(0), "na");
    // "na" does not parse back, and "1/2" is not a recognised name.
    EXPECT_EQ(DurationOfName("na"), std::nullopt);
    EXPECT_EQ(DurationOfName("1/2"), std::nullopt);
}

} // namespace
