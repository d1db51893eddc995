/*
 * Looks a Windows virtual-key code up in a fixed table of 38 keys by linear search and returns its
 * semitone offset and velocity; NextKeyboardBaseNote moves the lowest note that those offsets
 * count from.
 */
#include "music/ComputerPianoKeys.h"

#include <algorithm>
#include <array>

namespace {

constexpr int Soft = 90;
constexpr int Loud = 100;
constexpr bool Extension = true;

// Each code appears once, so the search's first match is the only one; offsets 12..16 are reached
// both by the extension keys after M and by Q..E, and only P plays at the louder velocity.
constexpr std::array<ComputerPianoKey, 38> Keys = {{
    {'Z', 0, Soft}, {'S', 1, Soft}, {'X', 2, Soft}, {'D', 3, Soft}, {'C', 4, Soft},
    {'V', 5, Soft}, {'G', 6, Soft}, {'B', 7, Soft}, {'H', 8, Soft}, {'N', 9, Soft},
    {'J', 10, Soft}, {'M', 11, Soft},
    {188, 12, Soft, Extension}, // comma
    {'L', 13, Soft, Extension},
    {190, 14, Soft, Extension}, // full stop
    {192, 15, Soft, Extension}, // ò
    {189, 16, Soft, Extension}, // hyphen
    {'Q', 12, Soft}, {'2', 13, Soft}, {'W', 14, Soft}, {'3', 15, Soft}, {'E', 16, Soft},
    {'R', 17, Soft}, {'5', 18, Soft}, {'T', 19, Soft}, {'6', 20, Soft}, {'Y', 21, Soft},
    {'7', 22, Soft}, {'U', 23, Soft}, {'I', 24, Soft}, {'9', 25, Soft}, {'O', 26, Soft},
    {'0', 27, Soft}, {'P', 28, Loud},
    {186, 29, Soft, Extension}, // è
    {221, 30, Soft, Extension}, // ì
    {187, 31, Soft, Extension}, // plus
    {8, 32, Soft, Extension},   // Backspace
}};

} // namespace

std::optional<ComputerPianoKey> FindComputerPianoKey(int virtualKey)
{
    const auto found = std::find_if(Keys.begin(), Keys.end(),
        [virtualKey](const ComputerPianoKey& key) { return key.virtualKey == virtualKey; });
    if (found == Keys.end())
        return std::nullopt;
    return *found;
}

int NextKeyboardBaseNote(int baseNote)
{
    switch (baseNote) {
    // With base 60, the highest offset, 32 from Backspace, reaches note 92.
    case 36: return 48;
    case 48: return 60;
    case 60: return 36;
    default: return baseNote;
    }
}
