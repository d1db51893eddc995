/*
 * Builds, reads and rewrites bookmark items of the form "first ÷ last ÷ name", and checks names
 * typed for them. Each reader finds where the name begins through nameStart, so ParseBookmark,
 * RenamedItem and RenumberAfterInsert agree on where the numbers end. Typed names and the
 * whole-piece name pass the same character test.
 */
#include "composer/model/Bookmarks.h"

#include "composer/model/WholeNumber.h"
#include "services/Windows1252.h"

#include <algorithm>
#include <iterator>

namespace {

// Characters a rename refuses besides those no name may hold.
const QString RenameRefused = QStringLiteral(",.;:|\\/!%&()='^+*\u00B0\u00A7<>");

// A name is written inside one line of a Windows-1252 melody file, between separators and ";":
// a character outside the code page, a control character or a line break would come back
// changed or break the file's lines, and the separator would split the item.
bool fitsAnItem(QChar c)
{
    // A character passes only if it is neither the separator nor ";", is not a control character,
    // and has a Windows-1252 byte.
    return c != BookmarkSeparator && c != u';' && c.category() != QChar::Other_Control
        && windows1252Byte(c).has_value();
}

bool fitsAnItem(const QString& name)
{
    // An empty name passes here; emptiness is told apart later, in checked.
    return std::all_of(name.begin(), name.end(), [](QChar c) { return fitsAnItem(c); });
}

CheckedName checked(const QString& name, bool refused)
{
    // Refusal outranks emptiness, though an empty name is never refused, since fitsAnItem accepts
    // it.
    if (refused)
        return {NameCheck::Refused, name};
    return {name.isEmpty() ? NameCheck::Empty : NameCheck::Accepted, name};
}

// The text up to and including the second separator, where the name begins.
qsizetype nameStart(QStringView item)
{
    // For "3 ÷ 8 ÷ tema" the separators lie at 2 and 6, so the name starts at 7, the blank before
    // "tema".
    const qsizetype firstSeparator = item.indexOf(BookmarkSeparator);
    if (firstSeparator < 0)
        return -1;
    const qsizetype secondSeparator = item.indexOf(BookmarkSeparator, firstSeparator + 1);
    return secondSeparator < 0 ? -1 : secondSeparator + 1;
}

} // namespace

QString BookmarkItem(int first, int last, const QString& name)
{
    // The name follows a single blank, which ParseBookmark trims away on reading.
    return QStringLiteral("%1 %2 %3 %2 %4").arg(first).arg(BookmarkSeparator).arg(last).arg(name);
}

QString WholePieceItem(int count, const QString& wholePieceName)
{
    QString name;
    // Unfit characters are dropped rather than refused, so item 0 is always built, whatever the
    // language table holds.
    std::copy_if(wholePieceName.begin(), wholePieceName.end(), std::back_inserter(name),
        [](QChar c) { return fitsAnItem(c); });
    // No blank goes before the name, since it carries its own.
    return QStringLiteral("1 %1 %2 %1").arg(BookmarkSeparator).arg(count) + name;
}

std::optional<Bookmark> ParseBookmark(QStringView item)
{
    const qsizetype name = nameStart(item);
    if (name < 0)
        return std::nullopt;
    const qsizetype firstSeparator = item.indexOf(BookmarkSeparator);
    const auto first = ReadWholeNumber(item.first(firstSeparator).trimmed());
    // The second number lies between the separators, name - firstSeparator - 2 characters long:
    // for "3 ÷ 8 ÷ tema" that is 3 characters from index 3, " 8 ", trimmed to "8".
    const auto last = ReadWholeNumber(item.sliced(firstSeparator + 1, name - firstSeparator - 2).trimmed());
    // Either number unreadable makes the whole item damaged.
    if (!first || !last)
        return std::nullopt;
    return Bookmark{*first, *last, item.sliced(name).trimmed().toString()};
}

std::optional<QString> RenamedItem(QStringView item, const QString& name)
{
    if (!ParseBookmark(item))
        return std::nullopt;
    // Only an item that parses is renamed, and its text up to the name is kept exactly, blanks
    // included.
    return item.first(nameStart(item)).toString() + u' ' + name;
}

std::optional<ElementRange> BookmarkRange(const Bookmark& bookmark, int count)
{
    // Bookmark 3..8 on 5 elements gives 2..4; 7..9 on 5 gives start 6 past end 4, so none; a first
    // of 0 or less starts at element 0.
    const ElementRange range{std::max(bookmark.first - 1, 0), std::min(bookmark.last - 1, count - 1)};
    if (range.start > range.end)
        return std::nullopt;
    return range;
}

QStringList RenumberAfterInsert(const QStringList& items, int k, int count)
{
    QStringList renumbered = items;
    // With k 3 and count 5, numbers 4 and 5 become 5 and 6, while 3 and a stale 9 stay.
    const auto moves = [k, count](int number) { return number > k && number <= count; };
    const auto shifted = [&](int number) { return moves(number) ? number + 1 : number; };
    // Starting at 1 leaves item 0 for its caller to rebuild.
    for (qsizetype i = 1; i < renumbered.size(); ++i) {
        const std::optional<Bookmark> bookmark = ParseBookmark(renumbered[i]);
        // An item whose numbers do not move keeps its own text; a moved one is rebuilt with
        // standard blanks and a trimmed name.
        if (bookmark && (moves(bookmark->first) || moves(bookmark->last)))
            renumbered[i] = BookmarkItem(shifted(bookmark->first), shifted(bookmark->last), bookmark->name);
    }
    return renumbered;
}

CheckedName CheckNewBookmarkName(const QString& typed)
{
    // Trimming comes before the cut, so leading blanks do not use up the 12 characters.
    const QString name = typed.trimmed().left(BookmarkNameLength);
    return checked(name, !fitsAnItem(name));
}

CheckedName CheckRenamedBookmarkName(const QString& typed)
{
    const QString name = typed.trimmed();
    // A renamed name is not cut to length, but besides the item's own rules it may hold none of
    // RenameRefused.
    const bool refused = !fitsAnItem(name)
        || std::any_of(name.begin(), name.end(), [](QChar c) { return RenameRefused.contains(c); });
    return checked(name, refused);
}
