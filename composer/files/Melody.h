#pragma once

#include "composer/model/VoiceScore.h"

#include <QStringList>

#include <array>
#include <optional>

// A melody as a file holds it: the four voices' lists, the tempo, each voice's instrument, the
// composer metronome's bar when it was on, and the bookmark items.

struct MelodyMetronome {
    int beats = 4;     // beats per bar, 1..9
    int unit = 4;      // the beat's note value: 1, 2, 4, 8 or 16
    int startBeat = 1; // the beat the melody starts on, 1..beats
    bool operator==(const MelodyMetronome&) const = default;
};

struct Melody {
    std::array<Voice, VoiceCount> voices; // only the lists count; ranges are the whole voices
    int tempo = 60;                       // quarter notes a minute, 20..250
    // General MIDI program of each voice; a lower voice the file has no block for has none and
    // keeps the instrument it had.
    std::array<std::optional<int>, VoiceCount> programs;
    std::optional<MelodyMetronome> metronome;
    QStringList bookmarks;
    bool operator==(const Melody&) const = default;
};
