#pragma once

#include <optional>

struct AppContext;

// Sounds the note of an exercise question on channel 1 and releases the one sounded before:
// -1 releases the last note, 0..400 sounds note code + 36, above 400 note code - 465, and
// below -1 a random key of the pitch exercise's range. In the pitch exercise's reference mode
// a random note is released 0.9 s after it sounds, or at `releaseAt` when a timed sequence
// gives its own deadline.
void PlayExerciseNote(AppContext& ctx, int code, std::optional<double> releaseAt = std::nullopt);
// A random whole number low..high.
int RandomBetween(AppContext& ctx, int low, int high);
// Holds the whole program for 0 < seconds < 10; any other length returns at once.
void WaitSeconds(AppContext& ctx, double seconds);
// The five-note phrase of the start-up and the instrument test, about 1.75 s.
void PlayTestMelody(AppContext& ctx, int channel);
