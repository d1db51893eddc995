/*
 * Tests the item lists in which every item is followed by a semicolon, so an empty string holds no
 * items and "60;62;" holds two. Positions are 0-based, and a position outside the list leaves the
 * list unchanged or yields an empty item.
 */
#include "composer/model/ItemList.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemListTest, UpdateStringReplacesOneItemOnly)
{
    // UpdateString swaps only the item at pos; items may hold commas, as in "0,5", and only
    // semicolons separate them.
    const struct {
        const char* list;
        int pos;
        const char* value;
        const char* expected;
    } cases[] = {
        {"60;62;64;", 1, "65", "60;65;64;"},
        {"60;62;64;", 0, "00", "00;62;64;"},
        {"60;62;64;", 2, "59", "60;62;59;"},
        {"1;0,5;0,666666666666667;", 1, "1,5", "1;1,5;0,666666666666667;"},
        // outside the list: unchanged
        {"60;62;64;", 3, "65", "60;62;64;"},
        {"60;62;64;", -1, "65", "60;62;64;"},
        {"", 0, "65", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdateString(c.list, c.pos, c.value), c.expected) << c.list << " @" << c.pos;
}

TEST(ItemListTest, CountReadSplitAndJoin)
{
    EXPECT_EQ(ItemCount(u""), 0);
    EXPECT_EQ(ItemCount(u"0;"), 1);
    EXPECT_EQ(ItemCount(u"60;00;64;"), 3);
    EXPECT_EQ(ItemAt(u"60;00;64;", 1), u"00");
    EXPECT_EQ(ItemAt(u"60;00;64;", 3), u"");
    EXPECT_EQ(ItemAt(u"60;00;64;", -1), u"");
    // An empty item between two semicolons still counts as an item.
    EXPECT_EQ(Items(u"60;;64;"), (QStringList{"60", "", "64"}));
    EXPECT_EQ(Items(u""), QStringList());
    EXPECT_EQ(JoinItems({"60", "00"}), "60;00;");
    EXPECT_EQ(JoinItems({}), "");
}

TEST(ItemListTest, RemoveAndInsertKeepTheOtherItems)
{
    // RemoveItem at a position equal to the count (2 in a two-item list) is outside the list and
    // changes nothing.
    EXPECT_EQ(RemoveItem("60;62;64;", 0), "62;64;");
    EXPECT_EQ(RemoveItem("60;62;64;", 2), "60;62;");
    EXPECT_EQ(RemoveItem("60;", 0), "");
    EXPECT_EQ(RemoveItem("60;62;", 2), "60;62;");
    // InsertItemAfter with -1 puts the item first and with the last index appends it; the count
    // itself, 2 here, is outside and leaves the list as it was.
    EXPECT_EQ(InsertItemAfter("60;62;", -1, "59"), "59;60;62;");
    EXPECT_EQ(InsertItemAfter("60;62;", 0, "61"), "60;61;62;");
    EXPECT_EQ(InsertItemAfter("60;62;", 1, "64"), "60;62;64;");
    EXPECT_EQ(InsertItemAfter("60;62;", 2, "64"), "60;62;");
    EXPECT_EQ(InsertItemAfter("", -1, "60"), "60;");
}

} // namespace
