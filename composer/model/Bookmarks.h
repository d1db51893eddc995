#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Bookmark items: a named range of soprano elements written as one text, "3 ÷ 8 ÷ tema"
// (1-based numbers), with item 0 standing for the whole melody. Building, reading, renaming and
// renumbering items, and the checks a new name must pass.

inline constexpr QChar BookmarkSeparator = QChar(0x00F7); // byte 247 in a melody file
inline constexpr int BookmarkNameLength = 12;

// "3 ÷ 8 ÷ tema".
QString BookmarkItem(int first, int last, const QString& name);

// Item 0 for a soprano of `count` elements; the whole-piece name brings its own leading blank:
// "1 ÷ 8 ÷" + " Intero brano". The name comes from the language table, which may hold anything:
// a character that cannot stand in an item is left out, so the item always reads back.
QString WholePieceItem(int count, const QString& wholePieceName);

struct Bookmark {
    int first = 0; // 1-based element numbers as stored
    int last = 0;
    QString name;
};

// Reads "first ÷ last ÷ name": the numbers with blanks around them, the name trimmed. Whatever
// follows the second separator is the name, "÷" included. None for any other text.
std::optional<Bookmark> ParseBookmark(QStringView item);

// The item with its numbers as they stand and `name` in place of its name; none for a damaged
// item.
std::optional<QString> RenamedItem(QStringView item, const QString& name);

// The soprano elements (0-based, first and last) a bookmark plays on a soprano of `count`
// elements: a range reaching past the end is cut at the last element; one that holds no element
// of the soprano gives none.
struct ElementRange {
    int start = 0;
    int end = 0;
};
std::optional<ElementRange> BookmarkRange(const Bookmark& bookmark, int count);

// After an element is inserted behind the element numbered k (1-based) of a soprano that held
// `count` elements, every number from k + 1 to `count` in the user items (index 1 on) grows by
// one, so each bookmark keeps its music. A stale number beyond the soprano names no element and
// stays as it stands, as do damaged items and item 0 (rebuilt from the soprano's count).
QStringList RenumberAfterInsert(const QStringList& items, int k, int count);

// A name the user typed, checked for adding (trimmed, cut to 12 characters) or for renaming
// (trimmed only). A refused name holds a character the item or the melody file cannot carry.
enum class NameCheck { Accepted, Empty, Refused };
struct CheckedName {
    NameCheck check = NameCheck::Empty;
    QString name;
};
CheckedName CheckNewBookmarkName(const QString& typed);
CheckedName CheckRenamedBookmarkName(const QString& typed);
