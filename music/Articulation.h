#pragma once

#include <cstdint>

// How an element of each articulation letter is played: the velocity it sounds at below its
// voice's volume bar, and for how many of its ticks the note is held before it is released.

// A voice's volume bar is an attenuation from 0 (full) to this, its quietest end.
inline constexpr int QuietestBar = 98;

struct ElementSound {
    int velocity = 0;
    std::int64_t soundTicks = 0; // -1: the element never sounds (a rest)
};

// Sets `sound` for an element of `elementTicks` ticks with letter n, a, s, t or p, played with the
// voice's bar at `bar` (0..98, an attenuation). Another letter leaves `sound` as the previous
// element left it.
void ApplyArticulation(char letter, std::int64_t elementTicks, int bar, ElementSound& sound);
