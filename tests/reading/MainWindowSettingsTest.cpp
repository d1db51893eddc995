/*
 * Tests the settings text "lower;upper;instrument;speed;mode", read by ParseMainWindowSettings and
 * written by FormatMainWindowSettings. The parse table shows that each field is checked on its
 * own. A bad range falls back to 43–53 with preset item 0 while the other fields still read. A bad
 * instrument gives 16, and a bad speed gives no value. Only a lone "a" sets automatic. The format
 * table shows the fallbacks used when writing, and the round trip checks that text rebuilt from
 * parsed values matches the original.
 */
#include "reading/MainWindowSettings.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The preset item expected for a range that matches none of the presets.
constexpr int Ruler = MainWindowSettings::NoPreset;
// The expected value when the parse gives no value for that field.
constexpr std::optional<int> Kept = std::nullopt;

struct ParseCase {
    const char* text;
    int presetItem;
    int lowerEnd;
    int upperEnd;
    std::optional<int> instrument;
    std::optional<int> speed;
    bool automatic;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ParseMainWindowSettingsTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseMainWindowSettingsTest, ReadsEachFieldOnItsOwn)
{
    const ParseCase c = GetParam();

    const MainWindowSettings s = ParseMainWindowSettings(QString::fromLatin1(c.text));

    EXPECT_EQ(s.presetItem, c.presetItem);
    EXPECT_EQ(s.lowerEnd, c.lowerEnd);
    EXPECT_EQ(s.upperEnd, c.upperEnd);
    EXPECT_EQ(s.instrument, c.instrument);
    EXPECT_EQ(s.speed, c.speed);
    EXPECT_EQ(s.automatic, c.automatic);
}

// Speed rows accept 20 to 140 and instrument rows 0 to 127. A lone mode field of "a" means
// automatic, while "A" and "automatico" do not.
INSTANTIATE_TEST_SUITE_P(Values, ParseMainWindowSettingsTest,
    ::testing::Values(
        // whole values
        ParseCase{"43;53;16;30;n", 0, 43, 53, 16, 30, false},
        ParseCase{"40;62;0;60;a", 3, 40, 62, 0, 60, true},
        ParseCase{"20;45;16;30;n", Ruler, 20, 45, 16, 30, false},
        ParseCase{"11;11;127;140;a", Ruler, 11, 11, 127, 140, true},
        ParseCase{"14;64;5;20;n", 10, 14, 64, 5, 20, false},
        // too short to hold anything but the range
        ParseCase{"", 0, 43, 53, Kept, Kept, false},
        ParseCase{"40;62", 3, 40, 62, 16, Kept, false},
        ParseCase{"40", 0, 43, 53, Kept, Kept, false},
        // one damaged field each
        ParseCase{"x;62;0;60;a", 0, 43, 53, 0, 60, true},
        ParseCase{"40;256;0;60;a", 0, 43, 53, 0, 60, true},
        ParseCase{"45;43;0;60;a", 0, 43, 53, 0, 60, true},
        ParseCase{"33;45;0;60;a", 0, 43, 53, 0, 60, true},
        ParseCase{"0;0;0;60;a", 0, 43, 53, 0, 60, true},
        ParseCase{" 40;62;0;60;a", 0, 43, 53, 0, 60, true},
        ParseCase{"43;53;;30;n", 0, 43, 53, 16, 30, false},
        ParseCase{"43;53;128;30;n", 0, 43, 53, 16, 30, false},
        ParseCase{"43;53;-1;30;n", 0, 43, 53, 16, 30, false},
        ParseCase{"43;53;1.5;30;n", 0, 43, 53, 16, 30, false},
        ParseCase{"43;53;0;19;a", 0, 43, 53, 0, Kept, true},
        ParseCase{"43;53;0;141;a", 0, 43, 53, 0, Kept, true},
        ParseCase{"43;53;0;fast;a", 0, 43, 53, 0, Kept, true},
        ParseCase{"43;53;0;99999999999;a", 0, 43, 53, 0, Kept, true},
        ParseCase{"43;53;0;60;A", 0, 43, 53, 0, 60, false},
        ParseCase{"43;53;0;60;automatico", 0, 43, 53, 0, 60, false},
        ParseCase{"43;53;0;60", 0, 43, 53, 0, 60, false}));

// Each of the nine preset ranges must select its own combo item; items 4 and 9 have no range here.
TEST(MainWindowSettingsTest, EveryPresetPairSelectsItsItem)
{
    const struct {
        int lower, upper, item;
    } presets[] = {{43, 53, 0}, {41, 55, 1}, {40, 58, 2}, {40, 62, 3}, {18, 26, 5}, {16, 28, 6},
        {14, 30, 7}, {11, 31, 8}, {14, 64, 10}};
    for (const auto& p : presets) {
        const QString text = QStringLiteral("%1;%2;0;30;n").arg(p.lower).arg(p.upper);
        EXPECT_EQ(ParseMainWindowSettings(text).presetItem, p.item) << text.toStdString();
    }
}

struct FormatCase {
    int lowerEnd, upperEnd, instrument, speed;
    const char* mode;
    const char* text;
};

// The mode "normale" writes n, while "automatico" and "" write a. Ranges such as 0;27, 0;0, 30;30
// and 53;43 are written as 43;53, even though the parser accepts 11;11. An instrument outside 0 to
// 127 is written as 16.
TEST(MainWindowSettingsTest, WritesTheRangeInstrumentSpeedAndMode)
{
    const FormatCase table[] = {
        {43, 53, 16, 30, "normale", "43;53;16;30;n"},
        {40, 62, 0, 60, "automatico", "40;62;0;60;a"},
        {20, 45, 127, 140, "normale", "20;45;127;140;n"},
        {0, 27, 0, 30, "normale", "43;53;0;30;n"},  // one ruler click
        {0, 0, 0, 30, "normale", "43;53;0;30;n"},   // nothing loaded
        {30, 30, 0, 30, "normale", "43;53;0;30;n"}, // a single note
        {53, 43, 0, 30, "normale", "43;53;0;30;n"},
        {43, 53, 128, 30, "normale", "43;53;16;30;n"},
        {43, 53, -1, 30, "normale", "43;53;16;30;n"},
        {43, 53, 0, 30, "", "43;53;0;30;a"},
    };
    for (const FormatCase& c : table)
        EXPECT_EQ(FormatMainWindowSettings(c.lowerEnd, c.upperEnd, c.instrument, c.speed,
                      QString::fromLatin1(c.mode)),
            c.text);
}

TEST(MainWindowSettingsTest, WrittenValuesReadBackUnchanged)
{
    for (const char* text : {"43;53;16;30;n", "40;62;0;60;a", "20;45;16;30;n", "11;31;73;140;a"}) {
        const MainWindowSettings s = ParseMainWindowSettings(QString::fromLatin1(text));
        const QString mode = s.automatic ? QStringLiteral("automatico") : QStringLiteral("normale");
        // Every text here has all five fields valid, so instrument and speed both hold values and
        // dereferencing them is sound.
        EXPECT_EQ(FormatMainWindowSettings(s.lowerEnd, s.upperEnd, *s.instrument, *s.speed, mode), text);
    }
}

} // namespace
