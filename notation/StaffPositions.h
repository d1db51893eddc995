#pragma once

#include <span>

// One note of the main window's grand staff. Notes are named by their staff position:
// 11..31 the bass group G1..F4, 40..64 the treble group F3..B6; 32..39 name no note.
// Within a group consecutive positions are consecutive white keys.
struct StaffNote {
    int position;
    const char* pitch;
    int midiNote;
    // The answer that names it: 1 Do, 2 Re, 3 Mi, 4 Fa, 5 Sol, 6 La, 7 Si.
    int answer;
    // Ledger-line notes are drawn on the staff picture and hidden by a cover label; the
    // others are note-head images of their own.
    bool coverLabel;
    // The band of the range ruler that selects the note, in twips from the ruler's top,
    // both ends included.
    int bandTop;
    int bandBottom;
    // The code that sounds it through the exercise note player.
    int playerCode;
};

// The 46 notes, lowest position first.
std::span<const StaffNote> StaffNotes();

// The note at a staff position; nullptr for 32..39 and anything outside 11..64.
const StaffNote* FindStaffNote(int position);

// The position whose ruler band holds y (twips from the ruler's top); 0 between bands.
int StaffPositionAtRulerY(double y);
