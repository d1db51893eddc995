#pragma once

#include <QString>

#include <optional>

// The pitch exercise's set-up as the settings value "IntoLastS" keeps it: six fields joined by
// ";", for example 24;36;69;0;False;0. The playing mode and the white-keys option are stored
// as the opposite of the state they restore; values written that way must keep loading.
struct PitchSettings {
    int rangeLow = 24; // key index 0..59 (MIDI note - 36)
    int rangeHigh = 36; // key index, above rangeLow
    int referenceNote = 69; // MIDI note
    int modeField = 0; // 0 restores mode "/" (reference first), 1 mode "o"
    bool allKeysField = false; // false restores white keys only
    int instrument = 0; // General MIDI program

    bool operator==(const PitchSettings&) const = default;
};

// The stored fields when every one of them is usable: at least six fields (more are ignored),
// whole numbers where numbers belong, field 5 True or False in any case or a number, a range
// 0 <= low < high <= 59, a reference note on the keyboard (36..95) and a program 0..127.
// None otherwise: a damaged value is never used in part.
std::optional<PitchSettings> ReadPitchSettings(const QString& value);
QString WritePitchSettings(const PitchSettings& settings);

// The stored form of the playing mode and of the white-keys option.
int ModeField(int referenceMode);
bool AllKeysField(bool whiteKeysOnly);
