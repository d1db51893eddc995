#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The voices' lists are texts in which every item is followed by ";" ("60;62;00;"). These
// functions count, read and change items in place, so every other byte of a list stays as it was.

// The number of items: the number of ";".
int ItemCount(QStringView list);

// Item `index` (0-based); "" outside the list.
QStringView ItemAt(QStringView list, int index);

// All items in order.
QStringList Items(QStringView list);

// `items`, each followed by ";".
QString JoinItems(const QStringList& items);

// The list with item `Pos` replaced by `Nv`; outside the list the list comes back unchanged.
QString UpdateString(const QString& Str, int Pos, const QString& Nv);

// The list without item `index`; outside the list it comes back unchanged.
QString RemoveItem(const QString& list, int index);

// The list with `item` put after item `index` (-1: in front); other indexes change nothing.
QString InsertItemAfter(const QString& list, int index, const QString& item);
