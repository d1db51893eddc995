#pragma once

// One note of a timed phrase: it sounds for `sounds` seconds, then `silence` seconds pass
// before the next one starts.
struct TimedNote {
    int note;
    double sounds;
    double silence;

    bool operator==(const TimedNote&) const = default;
};
