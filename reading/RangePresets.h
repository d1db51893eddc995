#pragma once

#include <span>

// The items of the main window's range list: eight clef ranges and the whole grand staff,
// with two separator lines between the groups. A separator stands for item 0.
struct RangePreset {
    const char* caption;
    int low;
    int high;
    // The key (Windows virtual-key code) that picks the item while no exercise runs; 0 for
    // a separator.
    int key;

    bool isSeparator() const { return key == 0; }
};

std::span<const RangePreset> RangePresets();

// The item that a key picks, or -1.
int RangePresetForKey(int virtualKey);
