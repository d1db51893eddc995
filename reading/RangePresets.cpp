/*
 * Keeps the fixed list of range items and finds an item by its key, returning the first entry in
 * list order whose key matches.
 */
#include "reading/RangePresets.h"

#include <array>

namespace {

// Separators carry key 0 and a 0..0 range.
constexpr std::array<RangePreset, 11> Presets{{
    {"Chiave di Sol: SI - MI", 43, 53, 90},
    {"Chiave di Sol: Sol - Sol", 41, 55, 88},
    {"Chiave di Sol: Fa - Do", 40, 58, 67},
    {"Chiave di Sol: Fa - Sol", 40, 62, 86},
    {"---------------------------", 0, 0, 0},
    {"Chiave di Fa: Sol - La", 18, 26, 66},
    {"Chiave di Fa: Mi - Do", 16, 28, 78},
    {"Chiave di Fa: Do - Mi", 14, 30, 77},
    {"Chiave di Fa: Sol - Fa", 11, 31, 188},
    {"----------------------------", 0, 0, 0},
    {"5 Ottave Do - Si", 14, 64, 190},
}};

} // namespace

std::span<const RangePreset> RangePresets()
{
    return Presets;
}

int RangePresetForKey(int virtualKey)
{
    // Key 0 would match the first separator, so it is turned away before the search.
    if (virtualKey == 0)
        return -1;
    for (int item = 0; item < int(Presets.size()); ++item)
        if (Presets[item].key == virtualKey)
            return item;
    return -1;
}
