#include "composer/model/StepEditing.h"

#include "composer/model/DurationText.h"
#include "support/QStringPrinter.h"
#include "support/ScopedNumberLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(StepEditingTest, DurationNamesCompareValuesWrittenEitherWay)
{
    const Voice voice{"60;62;64;65;67;69;71;72;", "1,5;1.5;0,666666666666667;4;x;0.0625;0,5;6;",
        "n;n;n;n;n;n;n;n;", 0, 7};
    const char* names[] = {"(1/4).", "(1/4).", "na", "4/4", "na", "1/64", "1/8", "(4/4)."};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(GetDurationName(voice, i), names[i]) << i;
    EXPECT_EQ(GetDurationName(voice, 8), "na");
    EXPECT_EQ(GetDurationName(voice, -1), "na");
}

TEST(StepEditingTest, EditDurationIsTheNamedValueTimesTheMultiplier)
{
    EXPECT_EQ(GetEditDuration("1/8", 3), 1.5);
    EXPECT_EQ(GetEditDuration("(1/16).", 1), 0.375);
    EXPECT_EQ(GetEditDuration("4/4", 12), 48);
    EXPECT_EQ(GetEditDuration("na", 2), 2) << "a name off the list counts as a quarter";
    EXPECT_EQ(GetEditDuration("", 1), 1);
}

TEST(StepEditingTest, EveryEditDurationIsNamedBackInEitherFormat)
{
    for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
        for (const char* name : {"4/4", "(4/4).", "2/4", "(2/4).", "1/4", "(1/4).", "1/8", "(1/8).",
                 "1/16", "(1/16).", "1/32", "(1/32).", "1/64"}) {
            const Voice voice{"60;", DurationText(GetEditDuration(name, 1), locale) + u';', "n;", 0, 0};
            EXPECT_EQ(GetDurationName(voice, 0), name);
        }
    }
}

} // namespace
