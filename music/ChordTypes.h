#pragma once

#include <array>

// The three-note chords in root position that the chord exercise asks for, by type:
// 0 minor, 1 major, 2 diminished, 3 augmented, each as its third and fifth above the root.
struct ChordFormula {
    int third;
    int fifth;
};

constexpr int ChordTypeCount = 4;
// The top note of the widest chord lies this many semitones above its root.
constexpr int LargestChordSpan = 8;

// Type 0..3.
const ChordFormula& ChordFormulaOf(int type);
// Root, third and fifth of a chord of type 0..3 built on `root`.
std::array<int, 3> ChordNotes(int type, int root);
