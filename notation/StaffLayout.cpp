/*
 * Places the grand staff's notes and lines in ruler twips. For each clef group, a straight line is
 * fitted on first use through the centres of its notes' ruler bands. NoteY reads heights off that
 * line and LineSpacing derives from its slope. NoteX and NoteRegion lay notes out in columns
 * counted from the group's first position. Staff and ledger line positions follow from each clef's
 * fixed lowest line.
 */
#include "notation/StaffLayout.h"

#include "notation/StaffPositions.h"

#include <algorithm>
#include <cmath>

namespace staff_layout {

namespace {

// Height in twips is intercept + slope × position. The slope comes out negative because higher
// positions have bands nearer the ruler's top.
struct Fit {
    double intercept = 0;
    double slope = 0;
};

// Least squares through the band centres of one group: the bands are drawn by hand and
// not quite even, the staff lines must be.
Fit FitGroup(Clef clef)
{
    double n = 0, sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    for (const StaffNote& note : StaffNotes()) {
        if (ClefOf(note.position) != clef)
            continue;
        const double x = note.position;
        const double y = (note.bandTop + note.bandBottom) / 2.0;
        n += 1;
        sumX += x;
        sumY += y;
        sumXX += x * x;
        sumXY += x * y;
    }
    Fit fit;
    // Ordinary least-squares formulas over the group's positions and band centres.
    fit.slope = (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
    fit.intercept = (sumY - fit.slope * sumX) / n;
    return fit;
}

const Fit& GroupFit(Clef clef)
{
    // Each fit is computed once, on the first call, and reused afterwards.
    static const Fit treble = FitGroup(Clef::Treble);
    static const Fit bass = FitGroup(Clef::Bass);
    return clef == Clef::Treble ? treble : bass;
}

int LowestLine(Clef clef)
{
    return clef == Clef::Treble ? 46 : 18;
}

int FirstColumnPosition(Clef clef)
{
    return clef == Clef::Treble ? 40 : 11;
}

} // namespace

Clef ClefOf(int position)
{
    // Positions 32..39 name no note but still count as Bass here.
    return position >= 40 ? Clef::Treble : Clef::Bass;
}

std::vector<int> StaffLinePositions(Clef clef)
{
    std::vector<int> lines;
    for (int i = 0; i < 5; ++i)
        lines.push_back(LowestLine(clef) + 2 * i);
    return lines;
}

double NoteY(int position)
{
    const Fit& fit = GroupFit(ClefOf(position));
    const double fitted = fit.intercept + fit.slope * position;
    const StaffNote* note = FindStaffNote(position);
    if (!note)
        return fitted;
    // If the fit gave, say, 2215 for a note whose band is 2220..2310, the note would be drawn at
    // 2220, inside the band that selects it.
    return std::clamp(fitted, double(note->bandTop), double(note->bandBottom));
}

double LineSpacing(Clef clef)
{
    // Adjacent positions are half a space apart and lines are two positions apart, so one space is
    // twice the slope's size.
    return 2 * std::abs(GroupFit(clef).slope);
}

std::vector<int> LedgerLinePositions(int position)
{
    const int bottom = LowestLine(ClefOf(position));
    const int top = bottom + 8;
    std::vector<int> ledgers;
    for (int line = top + 2; line <= position; line += 2)
        ledgers.push_back(line);
    for (int line = bottom - 2; line >= position; line -= 2)
        ledgers.push_back(line);
    return ledgers;
}

double NoteX(int position)
{
    const int column = position - FirstColumnPosition(ClefOf(position));
    // For example, treble position 44 is column 4, centred at 1050 + 4.5 × 400 = 2850.
    return ClefWidth + (column + 0.5) * ColumnWidth;
}

QRectF NoteRegion(int position)
{
    double top = NoteY(position);
    double bottom = top;
    for (const int ledger : LedgerLinePositions(position)) {
        // Widens the span from the note's own height to cover every ledger line it needs.
        top = std::min(top, NoteY(ledger));
        bottom = std::max(bottom, NoteY(ledger));
    }
    const double halfSpace = LineSpacing(ClefOf(position)) / 2;
    return QRectF(NoteX(position) - ColumnWidth / 2, top - halfSpace, ColumnWidth, bottom - top + 2 * halfSpace);
}

} // namespace staff_layout
