/*
 * Table-driven tests of ReadMultiplier, which turns typed text into a whole-number multiplier from
 * 0 to 100 or nullopt. Surrounding spaces are allowed, and rounding is half to even, so 2.5 gives
 * 2 and 3.5 gives 4.
 */
#include "composer/model/Multiplier.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

namespace {

// One row: the typed text and the expected result, nullopt where the text must be refused.
struct MultiplierCase {
    const char* text;
    std::optional<int> value;
};

class MultiplierTest : public testing::TestWithParam<MultiplierCase> {};

TEST_P(MultiplierTest, ReadsTheWholeNumberAnInsertUses)
{
    const MultiplierCase c = GetParam();
    EXPECT_EQ(ReadMultiplier(QString::fromUtf8(c.text)), c.value) << c.text;
}

// The bound is checked before rounding: "99.6" is accepted as 100, but "100.4" and "-0.4" are
// refused though they would round to 100 and 0.
INSTANTIATE_TEST_SUITE_P(Table, MultiplierTest, testing::Values(
    MultiplierCase{"1", 1},
    MultiplierCase{"0", 0},
    MultiplierCase{"100", 100},
    MultiplierCase{" 7 ", 7},
    // either decimal separator, halves to the even neighbour
    MultiplierCase{"2.5", 2},
    MultiplierCase{"2,5", 2},
    MultiplierCase{"3.5", 4},
    MultiplierCase{"99.6", 100},
    MultiplierCase{"0.4", 0},
    // outside 0..100, or no number at all
    MultiplierCase{"100.4", std::nullopt},
    MultiplierCase{"101", std::nullopt},
    MultiplierCase{"-1", std::nullopt},
    MultiplierCase{"-0.4", std::nullopt},
    MultiplierCase{"", std::nullopt},
    MultiplierCase{"abc", std::nullopt},
    MultiplierCase{"1x", std::nullopt},
    MultiplierCase{"nan", std::nullopt},
    MultiplierCase{"inf", std::nullopt}));

} // namespace
