/*
 * Treats a voice list as items, each ended by ";", and reads or edits them by position. boundsOf
 * walks the terminators from the start to find one item, and each edit splices text around those
 * bounds, so the rest of the list is copied as it stands. Text after the last ";" is no item: it
 * is never counted, read or found, yet edits carry it along.
 */
#include "composer/model/ItemList.h"

#include <optional>

namespace {

constexpr QChar Terminator = u';';

// Where item `index` lies: its first character and the position of its ";".
struct ItemBounds {
    qsizetype begin;
    qsizetype terminator;
};

std::optional<ItemBounds> boundsOf(QStringView list, int index)
{
    // A negative index finds nothing; InsertItemAfter handles -1 before calling.
    if (index < 0)
        return std::nullopt;
    qsizetype begin = 0;
    for (int i = 0; i < index; ++i) {
        // Each skipped item needs its own ";"; running out means the index lies past the last
        // item.
        const qsizetype terminator = list.indexOf(Terminator, begin);
        if (terminator < 0)
            return std::nullopt;
        begin = terminator + 1;
    }
    // The item itself must be terminated: "60;62" has an item 0 but no item 1.
    const qsizetype terminator = list.indexOf(Terminator, begin);
    if (terminator < 0)
        return std::nullopt;
    return ItemBounds{begin, terminator};
}

} // namespace

int ItemCount(QStringView list)
{
    return static_cast<int>(list.count(Terminator));
}

QStringView ItemAt(QStringView list, int index)
{
    const auto bounds = boundsOf(list, index);
    // An index outside the list gives an empty view, the same as an empty item such as the middle
    // one of "60;;62;".
    return bounds ? list.sliced(bounds->begin, bounds->terminator - bounds->begin) : QStringView();
}

QStringList Items(QStringView list)
{
    QStringList items;
    qsizetype begin = 0;
    for (qsizetype terminator = list.indexOf(Terminator); terminator >= 0;
         terminator = list.indexOf(Terminator, begin)) {
        items.append(list.sliced(begin, terminator - begin).toString());
        begin = terminator + 1;
    }
    return items;
}

QString JoinItems(const QStringList& items)
{
    QString list;
    for (const QString& item : items)
        list += item + Terminator;
    return list;
}

QString UpdateString(const QString& Str, int Pos, const QString& Nv)
{
    const auto bounds = boundsOf(Str, Pos);
    if (!bounds)
        return Str;
    // The old ";" is kept by mid, so item 1 of "60;62;00;" replaced by "64" gives "60;64;00;".
    return Str.left(bounds->begin) + Nv + Str.mid(bounds->terminator);
}

QString RemoveItem(const QString& list, int index)
{
    const auto bounds = boundsOf(list, index);
    if (!bounds)
        return list;
    // Skipping the ";" too removes the item fully: index 0 of "60;62;" gives "62;".
    return list.left(bounds->begin) + list.mid(bounds->terminator + 1);
}

QString InsertItemAfter(const QString& list, int index, const QString& item)
{
    // An insert in front needs no bounds, so it works on an empty list too.
    if (index == -1)
        return item + Terminator + list;
    const auto bounds = boundsOf(list, index);
    if (!bounds)
        return list;
    const qsizetype at = bounds->terminator + 1;
    // After index 0 of "60;62;", "64" gives "60;64;62;".
    return list.left(at) + item + Terminator + list.mid(at);
}
