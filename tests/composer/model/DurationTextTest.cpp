/*
 * Tests that DurationText writes a length in quarters with fifteen significant digits, in exponent
 * form below 0.1 and at 1E+15, and that ReadDuration turns such text back into a number or refuses
 * it. The decimal separator comes from an explicit locale or, when none is given, from the
 * ScopedNumberLocale in force. A point or comma is used as the locale has it, and any other
 * separator is written as a point. The last test checks that written text survives a read and
 * rewrite unchanged.
 */
#include "composer/model/DurationText.h"

#include "support/QStringPrinter.h"
#include "support/ScopedNumberLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(DurationTextTest, FifteenDigitsInTheUsersFormat)
{
    // Each expected text is given with a point, and the comma form is made by swapping the
    // separator, so one row checks both formats; 0.125 * 2 / 3 is about 0.0833, which is written
    // as 8.33333333333333E-02.
    const struct {
        double quarters;
        const char* withPoint;
    } cases[] = {
        {1, "1"},
        {4, "4"},
        {600, "600"},
        {0, "0"},
        {0.5, "0.5"},
        {1.5, "1.5"},
        {0.0625, "0.0625"},
        {0.1875, "0.1875"},
        {2.0 / 3, "0.666666666666667"},
        {1.0 / 3, "0.333333333333333"},
        {4.0 / 3, "1.33333333333333"},
        {(0.5 * 3 + 0.5 * 3) / 3, "1"},
        {0.125 * 2 / 3, "8.33333333333333E-02"},
        {0.0625 * 2 / 3, "4.16666666666667E-02"},
        {1e15, "1E+15"},
    };
    for (const auto& c : cases) {
        const QString point = QString::fromLatin1(c.withPoint);
        EXPECT_EQ(DurationText(c.quarters, PointLocale()), point);
        // The copy is needed because replace changes the QString it is called on.
        EXPECT_EQ(DurationText(c.quarters, CommaLocale()), QString(point).replace(u'.', u','));
    }
}

TEST(DurationTextTest, TheUsersFormatComesFromOnePlace)
{
    {
        // The inner block ends the comma scope before the point scope opens, so each call sees
        // only one locale.
        const ScopedNumberLocale italian(CommaLocale());
        EXPECT_EQ(DurationText(0.5), "0,5");
    }
    const ScopedNumberLocale english(PointLocale());
    EXPECT_EQ(DurationText(0.5), "0.5");
}

TEST(DurationTextTest, OtherSeparatorsAreWrittenAsAPoint)
{
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    // These two assertions check the premise: if this locale used a point or comma, the test would
    // not reach the fallback.
    ASSERT_NE(arabic.decimalPoint(), ".");
    ASSERT_NE(arabic.decimalPoint(), ",");
    EXPECT_EQ(DurationText(0.5, arabic), "0.5");
}

TEST(DurationTextTest, ReadsEitherSeparatorAndExponents)
{
    // Reading accepts either separator, a bare leading separator such as ",5", and either case of
    // E; it refuses surrounding spaces, hex, a second separator, a missing mantissa, a lone
    // separator, nan, inf and values beyond double range such as 1e400.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1", 1.0},
        {"0,5", 0.5},
        {"0.5", 0.5},
        {",5", 0.5},
        {"1,5", 1.5},
        {"8,33333333333333E-02", 0.0833333333333333},
        {"8.33333333333333e-02", 0.0833333333333333},
        {"1E+15", 1e15},
        {"0,666666666666667", 0.666666666666667},
        {"-0,5", -0.5},
        {"", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e400", std::nullopt},
        {"1,2,3", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x10", std::nullopt},
        {"E5", std::nullopt},
        {",", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadDuration(QString::fromLatin1(c.text)), c.value) << c.text;
}

// The text is compared, not the double, because a fifteen-digit text can read back as a slightly
// different double that must still be written the same way.
TEST(DurationTextTest, WrittenTextReadsBackToTheSameText)
{
    for (const double quarters : {1.0 / 3, 2.0 / 3, 0.125 * 2 / 3, 1.5, 0.0625, 123.456, 1e-7}) {
        for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
            const QString text = DurationText(quarters, locale);
            const std::optional<double> read = ReadDuration(text);
            ASSERT_TRUE(read) << text.toStdString();
            EXPECT_EQ(DurationText(*read, locale), text);
        }
    }
}

} // namespace
