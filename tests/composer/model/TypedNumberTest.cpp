/*
 * Checks the two number readers. ReadNumberText takes a comma or a dot as decimal separator and an
 * exponent, but no surrounding space, and it fails on empty or overflowing text. ReadBoxNumber
 * also allows spaces, and it rounds to an integer within -32768..32767 with halves going to the
 * even neighbour.
 */
#include "composer/model/TypedNumber.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedNumberTest, NumbersWithEitherSeparator)
{
    EXPECT_EQ(ReadNumberText(u"0,5"), 0.5);
    EXPECT_EQ(ReadNumberText(u"0.5"), 0.5);
    EXPECT_EQ(ReadNumberText(u"8,33E-02"), 0.0833);
    EXPECT_EQ(ReadNumberText(u"-3"), -3);
    EXPECT_EQ(ReadNumberText(u" 3"), std::nullopt);
    EXPECT_EQ(ReadNumberText(u"1e999"), std::nullopt);
    EXPECT_EQ(ReadNumberText(u""), std::nullopt);
}

TEST(TypedNumberTest, BoxNumbersRoundHalvesToEvenWithinSixteenBits)
{
    EXPECT_EQ(ReadBoxNumber(u"2.6"), 3);
    EXPECT_EQ(ReadBoxNumber(u"2,5"), 2);
    EXPECT_EQ(ReadBoxNumber(u"3.5"), 4);
    EXPECT_EQ(ReadBoxNumber(u"  7 "), 7);
    EXPECT_EQ(ReadBoxNumber(u"-1"), -1);
    EXPECT_EQ(ReadBoxNumber(u"32767"), 32767);
    // 32767.5 rounds to the even 32768, one past the top, so it fails.
    EXPECT_EQ(ReadBoxNumber(u"32767.5"), std::nullopt);
    EXPECT_EQ(ReadBoxNumber(u"-32768"), -32768);
    EXPECT_EQ(ReadBoxNumber(u"-32769"), std::nullopt);
    EXPECT_EQ(ReadBoxNumber(u"nan"), std::nullopt);
    EXPECT_EQ(ReadBoxNumber(u"inf"), std::nullopt);
    EXPECT_EQ(ReadBoxNumber(u"1e10"), std::nullopt);
    EXPECT_EQ(ReadBoxNumber(u"x1"), std::nullopt);
}

} // namespace
