/*
 * Holds the fixed table of the grand staff's notes and answers lookups on it by staff position or
 * by ruler height. Each row carries a pitch name, a MIDI number, an answer, how the note is drawn,
 * its ruler band and its player code. Rows run in ascending position, and their bands step upward
 * on the ruler as positions rise.
 */
#include "notation/StaffPositions.h"

#include <algorithm>
#include <array>

namespace {

// Names for the coverLabel field, so that each row reads as Cover or Image.
constexpr bool Cover = true;
constexpr bool Image = false;

// F3..F4 appear twice: at 24..31 in the bass group and at 40..47 in the treble group. Each copy
// has its own position, band and drawing kind.
constexpr std::array<StaffNote, 46> Notes{{
    {11, "G1", 31, 5, Cover, 4545, 4635, 496},
    {12, "A1", 33, 6, Cover, 4425, 4530, 498},
    {13, "B1", 35, 7, Cover, 4305, 4395, 500},
    {14, "C2", 36, 1, Cover, 4200, 4290, 0},
    {15, "D2", 38, 2, Cover, 4095, 4185, 2},
    {16, "E2", 40, 3, Cover, 4005, 4080, 4},
    {17, "F2", 41, 4, Image, 3915, 3990, 5},
    {18, "G2", 43, 5, Image, 3840, 3900, 7},
    {19, "A2", 45, 6, Image, 3735, 3810, 9},
    {20, "B2", 47, 7, Image, 3630, 3705, 11},
    {21, "C3", 48, 1, Image, 3555, 3615, 12},
    {22, "D3", 50, 2, Image, 3480, 3540, 14},
    {23, "E3", 52, 3, Image, 3405, 3450, 16},
    {24, "F3", 53, 4, Image, 3300, 3375, 17},
    {25, "G3", 55, 5, Image, 3225, 3270, 19},
    {26, "A3", 57, 6, Image, 3135, 3210, 21},
    {27, "B3", 59, 7, Image, 3060, 3120, 23},
    {28, "C4", 60, 1, Cover, 2970, 3045, 24},
    {29, "D4", 62, 2, Cover, 2865, 2940, 26},
    {30, "E4", 64, 3, Cover, 2760, 2820, 28},
    {31, "F4", 65, 4, Cover, 2655, 2730, 29},
    {40, "F3", 53, 4, Cover, 2220, 2310, 17},
    {41, "G3", 55, 5, Cover, 2130, 2205, 19},
    {42, "A3", 57, 6, Cover, 2040, 2100, 21},
    {43, "B3", 59, 7, Cover, 1935, 2025, 23},
    {44, "C4", 60, 1, Cover, 1845, 1920, 24},
    {45, "D4", 62, 2, Image, 1770, 1830, 26},
    {46, "E4", 64, 3, Image, 1680, 1755, 28},
    {47, "F4", 65, 4, Image, 1590, 1665, 29},
    {48, "G4", 67, 5, Image, 1500, 1560, 31},
    {49, "A4", 69, 6, Image, 1425, 1485, 33},
    {50, "B4", 71, 7, Image, 1335, 1395, 35},
    {51, "C5", 72, 1, Image, 1260, 1320, 36},
    {52, "D5", 74, 2, Image, 1170, 1245, 38},
    {53, "E5", 76, 3, Image, 1080, 1155, 40},
    {54, "F5", 77, 4, Image, 990, 1065, 41},
    {55, "G5", 79, 5, Image, 900, 960, 43},
    {56, "A5", 81, 6, Cover, 810, 885, 45},
    {57, "B5", 83, 7, Cover, 735, 795, 47},
    {58, "C6", 84, 1, Cover, 645, 720, 48},
    {59, "D6", 86, 2, Cover, 555, 630, 50},
    {60, "E6", 88, 3, Cover, 480, 540, 52},
    {61, "F6", 89, 4, Cover, 390, 465, 53},
    {62, "G6", 91, 5, Cover, 300, 360, 55},
    {63, "A6", 93, 6, Image, 210, 285, 57},
    {64, "B6", 95, 7, Image, 90, 180, 59},
}};

} // namespace

std::span<const StaffNote> StaffNotes()
{
    // The span views the static array, so it stays valid for the whole run.
    return Notes;
}

const StaffNote* FindStaffNote(int position)
{
    // Linear search over the rows. The first row with the position wins, and position values are
    // unique in the table.
    const auto found = std::find_if(Notes.begin(), Notes.end(),
        [position](const StaffNote& note) { return note.position == position; });
    return found == Notes.end() ? nullptr : &*found;
}

int StaffPositionAtRulerY(double y)
{
    // Scans in table order. For example, y = 3000 lies only in 2970..3045 and returns 28.
    for (const StaffNote& note : Notes)
        if (y >= note.bandTop && y <= note.bandBottom)
            return note.position;
    // No row uses position 0. A y of 4540, between the bands of positions 12 and 11, ends here.
    return 0;
}
