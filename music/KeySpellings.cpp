/*
 * Serves the key exercise's spellings by 1-based number from two bounds-checked tables, and tests
 * whether a keyboard key sounds a spelling's pitch class.
 */
#include "music/KeySpellings.h"

#include <array>

namespace {

// Enharmonic spellings share a note: Do# and Reb both sound 61, Dob sounds 59 and Si# sounds 72.
constexpr std::array<KeySpelling, AllKeySpellings> EveryKey = {{
    {"Dob", "Cb", 59},
    {"Do", "C", 60},
    {"Do#", "C#", 61},
    {"Reb", "Db", 61},
    {"Re", "D", 62},
    {"Re#", "D#", 63},
    {"Mib", "Eb", 63},
    {"Mi", "E", 64},
    {"Mi#", "E#", 65},
    {"Fab", "Fb", 64},
    {"Fa", "F", 65},
    {"Fa#", "F#", 66},
    {"Solb", "Gb", 66},
    {"Sol", "G", 67},
    {"Sol#", "G#", 68},
    {"Lab", "Ab", 68},
    {"La", "A", 69},
    {"La#", "A#", 70},
    {"Sib", "Bb", 70},
    {"Si", "B", 71},
    {"Si#", "B#", 72},
}};

constexpr std::array<KeySpelling, WhiteKeySpellings> WhiteKeys = {{
    {"Do", "C", 60},
    {"Re", "D", 62},
    {"Mi", "E", 64},
    {"Fa", "F", 65},
    {"Sol", "G", 67},
    {"La", "A", 69},
    {"Si", "B", 71},
}};

constexpr int KeyboardKeys = 60;
constexpr int LowestNote = 36;

} // namespace

const KeySpelling& KeySpellingOf(int number, bool whiteKeysOnly)
{
    // Number 0, or a number above the table's size, throws std::out_of_range.
    return whiteKeysOnly ? WhiteKeys.at(number - 1) : EveryKey.at(number - 1);
}

int KeySpellingCount(bool whiteKeysOnly)
{
    return whiteKeysOnly ? WhiteKeySpellings : AllKeySpellings;
}

bool IsKeyOfNote(int keyIndex, int note)
{
    if (keyIndex < 0 || keyIndex >= KeyboardKeys)
        return false;
    // Key 0 is note 36, a C, so key 3 sounds 39; for Mib (63) both sides give 3 and match.
    return (keyIndex + LowestNote) % 12 == note % 12;
}
