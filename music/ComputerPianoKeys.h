#pragma once

#include <optional>

// The computer keyboard laid out as a piano: the lower letter row from Z carries the white keys
// of a first octave with the black keys on the row above it; the upper letter row from Q and
// the digit row do the same for the next octave and a half. The punctuation keys are named as
// on the Italian layout the rows were laid out for. Keys are Windows virtual-key codes.
struct ComputerPianoKey {
    int virtualKey;
    int offset; // semitones above the keyboard's lowest note
    int velocity;
    // One of the nine keys that carry the rows on beyond the 29 letter and digit keys:
    // comma, L, full stop, the three punctuation keys beside them, and Backspace.
    bool extension = false;
};

// The key's place on the piano; none for a key that plays nothing.
std::optional<ComputerPianoKey> FindComputerPianoKey(int virtualKey);

// The lowest note of the computer keyboard steps through three octaves: 36 -> 48 -> 60 -> 36.
// Any other note stays as it is.
int NextKeyboardBaseNote(int baseNote);
