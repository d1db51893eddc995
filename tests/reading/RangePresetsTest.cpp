/*
 * Checks the eleven-item range list. Each shortcut key selects its item, and both ends of each
 * preset are positions that FindStaffNote knows. Keys outside the table select nothing (-1), and
 * only items 4 and 9 are separators, written as lines of 27 and 28 dashes.
 */
#include "notation/StaffPositions.h"
#include "reading/RangePresets.h"

#include <gtest/gtest.h>

namespace {

TEST(RangePresetsTest, ItemsAndTheirKeys)
{
    const struct {
        int key;
        int item;
        int low, high;
    } cases[] = {
        {90, 0, 43, 53}, {88, 1, 41, 55}, {67, 2, 40, 58}, {86, 3, 40, 62},
        {66, 5, 18, 26}, {78, 6, 16, 28}, {77, 7, 14, 30}, {188, 8, 11, 31}, {190, 10, 14, 64},
    };
    const auto presets = RangePresets();
    // Asserted first so that indexing presets by item below stays within the list.
    ASSERT_EQ(presets.size(), 11u);
    for (const auto& c : cases) {
        ASSERT_EQ(RangePresetForKey(c.key), c.item) << c.key;
        EXPECT_EQ(presets[c.item].low, c.low);
        EXPECT_EQ(presets[c.item].high, c.high);
        EXPECT_NE(FindStaffNote(c.low), nullptr);
        EXPECT_NE(FindStaffNote(c.high), nullptr);
    }
    for (int key : {0, 65, 68, 97, 49, 110, 189})
        EXPECT_EQ(RangePresetForKey(key), -1) << key;
}

TEST(RangePresetsTest, SeparatorsAreDashLines)
{
    const auto presets = RangePresets();
    for (int item = 0; item < int(presets.size()); ++item)
        EXPECT_EQ(presets[item].isSeparator(), item == 4 || item == 9) << item;
    EXPECT_EQ(std::string(presets[4].caption), std::string(27, '-'));
    EXPECT_EQ(std::string(presets[9].caption), std::string(28, '-'));
}

} // namespace
