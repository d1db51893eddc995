/*
 * Tests the bookmark helpers. These build, parse and rename list items of the form "first ÷ last ÷
 * name", turn a bookmark into a zero-based range clipped to the soprano, shift numbers after an
 * insert, and check names typed for a new bookmark or a rename. Each test is a table of inputs and
 * expected results, covering damaged items, stale numbers and characters an item cannot carry.
 */
#include "composer/model/Bookmarks.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

const QString Sep = QString(BookmarkSeparator);

// The literals hold ÷ and accented letters as UTF-8, so they are read with fromUtf8.
QString item(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(BookmarksTest, BuildsUserItemsAndTheWholePieceItem)
{
    EXPECT_EQ(BookmarkItem(3, 8, "tema"), item("3 ÷ 8 ÷ tema"));
    // The name's leading space is trimmed. An empty name leaves the item ending at the second ÷.
    EXPECT_EQ(WholePieceItem(8, " Intero brano"), item("1 ÷ 8 ÷ Intero brano"));
    EXPECT_EQ(WholePieceItem(12, ""), item("1 ÷ 12 ÷"));
    // Whatever the language table holds, only what an item can carry is written.
    EXPECT_EQ(WholePieceItem(8, item(" Intero brano\r")), item("1 ÷ 8 ÷ Intero brano"));
    // Semicolon, ÷, CR, newline, tab and the CJK character are dropped rather than refused. "%1"
    // in the next case is kept literally.
    EXPECT_EQ(WholePieceItem(8, item(" a;b÷c\nd\te日f")), item("1 ÷ 8 ÷ abcdef"));
    EXPECT_EQ(BookmarkItem(1, 2, "%1 x"), item("1 ÷ 2 ÷ %1 x"));
}

// Spaces around numbers and name are ignored, and only the first two ÷ split, so a name may hold
// ÷. A missing separator, a non-digit, an empty or negative number, a decimal comma, an inner
// space or eleven digits makes the parse fail.
TEST(BookmarksTest, ParsesTheItemForm)
{
    const struct {
        const char* text;
        std::optional<Bookmark> parsed;
    } cases[] = {
        {"3 ÷ 8 ÷ tema", Bookmark{3, 8, "tema"}},
        {"1 ÷ 8 ÷ Intero brano", Bookmark{1, 8, "Intero brano"}},
        {"  3÷8 ÷   tema  ", Bookmark{3, 8, "tema"}},
        {"1 ÷ 8 ÷", Bookmark{1, 8, ""}},
        {"3 ÷ 8 ÷ a÷b", Bookmark{3, 8, "a÷b"}}, // a name an older file may carry
        {"30000 ÷ 40000 ÷ long", Bookmark{30000, 40000, "long"}},
        {"3 ÷ 8", std::nullopt},
        {"3 ÷ 8 tema", std::nullopt},
        {"", std::nullopt},
        {"x ÷ 8 ÷ tema", std::nullopt},
        {"3 ÷ ÷ tema", std::nullopt},
        {"3 ÷ -8 ÷ tema", std::nullopt},
        {"3,5 ÷ 8 ÷ tema", std::nullopt},
        {"3 4 ÷ 8 ÷ tema", std::nullopt},
        {"99999999999 ÷ 8 ÷ tema", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Bookmark> parsed = ParseBookmark(item(c.text));
        ASSERT_EQ(parsed.has_value(), c.parsed.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->first, c.parsed->first) << c.text;
            EXPECT_EQ(parsed->last, c.parsed->last) << c.text;
            EXPECT_EQ(parsed->name, c.parsed->name) << c.text;
        }
    }
}

// Only the name is replaced: spacing before the second ÷ is kept, and one space follows it. An
// item that does not parse gives nullopt.
TEST(BookmarksTest, RenameKeepsTheNumbersAsTheyStand)
{
    EXPECT_EQ(RenamedItem(item("3 ÷ 8 ÷ tema"), "coda"), item("3 ÷ 8 ÷ coda"));
    EXPECT_EQ(RenamedItem(item(" 3 ÷  8 ÷tema"), "coda"), item(" 3 ÷  8 ÷ coda"));
    EXPECT_EQ(RenamedItem(item("1 ÷ 8 ÷ Intero brano"), "tutto"), item("1 ÷ 8 ÷ tutto"));
    EXPECT_EQ(RenamedItem(item("3 ÷ 8 ÷ a÷b"), "c"), item("3 ÷ 8 ÷ c"));
    EXPECT_EQ(RenamedItem(item("damaged"), "c"), std::nullopt);
}

// One-based first..last becomes zero-based start..end, with end clipped to count-1. For example,
// 3..12 of 10 gives 2..9. A first past the soprano, first above last, or an empty soprano gives
// nullopt, and a first of 0 still starts at 0.
TEST(BookmarksTest, RangeIsCutToTheSoprano)
{
    const struct {
        int first;
        int last;
        int count;
        std::optional<std::pair<int, int>> range;
    } cases[] = {
        {3, 8, 10, std::pair{2, 7}},
        {1, 10, 10, std::pair{0, 9}},
        {3, 12, 10, std::pair{2, 9}}, // the soprano was shortened after the bookmark was stored
        {10, 10, 10, std::pair{9, 9}},
        {11, 12, 10, std::nullopt},   // wholly beyond the soprano
        {8, 3, 10, std::nullopt},
        {0, 2, 10, std::pair{0, 1}},
        {1, 1, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto range = BookmarkRange(Bookmark{c.first, c.last, "x"}, c.count);
        ASSERT_EQ(range.has_value(), c.range.has_value()) << c.first << ".." << c.last << " of " << c.count;
        if (range) {
            EXPECT_EQ(range->start, c.range->first);
            EXPECT_EQ(range->end, c.range->second);
        }
    }
}

TEST(BookmarksTest, InsertMovesLaterNumbersWithinTheSopranoUpByOne)
{
    const QStringList items = {item("1 ÷ 10 ÷ Intero brano"), item("3 ÷ 8 ÷ a"), item("1 ÷ 2 ÷ b"),
        item("5 ÷ 9 ÷ c"), item("4 ÷ 4 ÷ d"), item("5 ÷ 5 ÷ e÷f"), item("damaged")};
    // Inserting at zero-based 4 raises every number from 5 up to the soprano count, so 3÷8 becomes
    // 3÷9 and 5÷9 becomes 6÷10, while 4÷4 stays. The first, whole-piece item keeps its numbers in
    // every call here. Inserting at 9 changes nothing here.
    EXPECT_EQ(RenumberAfterInsert(items, 4, 10),
        (QStringList{item("1 ÷ 10 ÷ Intero brano"), item("3 ÷ 9 ÷ a"), item("1 ÷ 2 ÷ b"),
            item("6 ÷ 10 ÷ c"), item("4 ÷ 4 ÷ d"), item("6 ÷ 6 ÷ e÷f"), item("damaged")}));
    EXPECT_EQ(RenumberAfterInsert(items, 0, 10)[2], item("2 ÷ 3 ÷ b"));
    EXPECT_EQ(RenumberAfterInsert(items, 9, 10), items);

    // Numbers beyond the soprano name no element: they stay as they stand, so the largest a
    // reader takes is never pushed past nine digits.
    const QStringList stale = {item("1 ÷ 5 ÷ Intero brano"), item("2 ÷ 999999999 ÷ a"),
        item("7 ÷ 9 ÷ b"), item("5 ÷ 6 ÷ c")};
    // At index 1 with five elements, 2 and 5 move up, while 6, 7, 9 and 999999999 lie beyond the
    // soprano and stay.
    EXPECT_EQ(RenumberAfterInsert(stale, 1, 5),
        (QStringList{item("1 ÷ 5 ÷ Intero brano"), item("3 ÷ 999999999 ÷ a"), item("7 ÷ 9 ÷ b"),
            item("6 ÷ 6 ÷ c")}));
}

struct NameCase {
    const char* typed;
    NameCheck check;
    const char* name;
};

// A refused name carries no meaningful text, so the name is compared only for accepted or empty
// results.
void expectChecks(CheckedName (*checker)(const QString&), std::initializer_list<NameCase> cases)
{
    for (const NameCase& c : cases) {
        const CheckedName checked = checker(QString::fromUtf8(c.typed));
        EXPECT_EQ(checked.check, c.check) << c.typed;
        if (c.check != NameCheck::Refused)
            EXPECT_EQ(checked.name, QString::fromUtf8(c.name)) << c.typed;
    }
}

TEST(BookmarksTest, NamesForANewBookmark)
{
    // New names are trimmed and cut to twelve characters before checking. That is why a ";" past
    // the twelfth character is accepted, while one inside is refused, as are ÷, CJK, tabs,
    // newlines, C1 controls and emoji.
    expectChecks(CheckNewBookmarkName, {
        {"  tema  ", NameCheck::Accepted, "tema"},
        {"abcdefghijklmno", NameCheck::Accepted, "abcdefghijkl"},
        {"abcdefghijkl;x", NameCheck::Accepted, "abcdefghijkl"}, // cut before the ";"
        {"perché è così", NameCheck::Accepted, "perché è cos"},
        {"a.b,c!", NameCheck::Accepted, "a.b,c!"},
        {"", NameCheck::Empty, ""},
        {"    ", NameCheck::Empty, ""},
        {"te;ma", NameCheck::Refused, ""},
        {"a÷b", NameCheck::Refused, ""},
        {"日本", NameCheck::Refused, ""},
        {"a\tb", NameCheck::Refused, ""},
        {"a\nb", NameCheck::Refused, ""},
        {"a\u0081b", NameCheck::Refused, ""},
        {"😀", NameCheck::Refused, ""},
    });
}

TEST(BookmarksTest, NamesForARename)
{
    expectChecks(CheckRenamedBookmarkName, {
        {"  coda  ", NameCheck::Accepted, "coda"},
        {"abcdefghijklmno", NameCheck::Accepted, "abcdefghijklmno"}, // not cut
        {"è-bello", NameCheck::Accepted, "è-bello"},
        {"   ", NameCheck::Empty, ""},
        {"a÷b", NameCheck::Refused, ""},
        {"日", NameCheck::Refused, ""},
        {"a\tb", NameCheck::Refused, ""},
        {"a\r\nb", NameCheck::Refused, ""},
    });
    // A rename is not cut but refuses more punctuation: each of these characters is tried between
    // "a" and "b".
    for (const QChar c : QStringLiteral(",.;:|\\/!%&()='^+*\u00B0\u00A7<>")) {
        EXPECT_EQ(CheckRenamedBookmarkName(QStringLiteral("a") + c + u'b').check, NameCheck::Refused)
            << QString(c).toStdString();
    }
}

} // namespace
