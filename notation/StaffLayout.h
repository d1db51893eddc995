#pragma once

#include "notation/Clef.h"

#include <QRectF>

#include <vector>

// Where the grand staff's lines and notes stand. Heights are in twips from the top of the
// range ruler, which the staff picture shares, so that every note lies inside the ruler
// band that selects it; widths are in twips from the staff picture's left edge.
namespace staff_layout {

using notation::Clef;

Clef ClefOf(int position);

// The positions of the five lines of a staff, lowest first.
std::vector<int> StaffLinePositions(Clef clef);

// The height of a note's centre: the staff's evenly spaced lines fitted to the ruler bands,
// kept inside the note's own band where the fit falls outside it.
double NoteY(int position);

// The distance between two lines of a staff.
double LineSpacing(Clef clef);

// The ledger lines a note needs, from the staff outwards (empty inside the staff).
std::vector<int> LedgerLinePositions(int position);

// The staff picture's width; the clefs stand at its left, the notes follow in columns, one per
// position of the staff, rising from left to right.
// A column holds a note head and its ledger lines with room to spare, so that a cover
// hides all of its note at any scale.
constexpr double ClefWidth = 1050;
constexpr double ColumnWidth = 400;
constexpr double StaffWidth = ClefWidth + 25 * ColumnWidth + 150;
double NoteX(int position);

// The area a note's control covers: its column, from half a space beyond the note to half a
// space beyond the ledger line nearest the staff.
QRectF NoteRegion(int position);

} // namespace staff_layout
