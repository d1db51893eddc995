#pragma once

#include "music/TimedNote.h"

#include <array>

// The keys of the tonality chart (0..11 the major keys C..B, 12..23 the minor keys c..b, as
// TonalityNames writes them) as the ear hears them: each played from its tonic.

// The tonic's MIDI note: 60..70 from C upwards, but B major and minor from 59 and Bb minor
// from 58, so that every cadence stays round middle C. Key 0..23.
int TonalityTonic(int key);
bool IsMajorTonality(int key);

// The phrase that establishes a key: the reference A (69), the tonic alone, then the tonic's
// triad rising to the octave. 5.9 s in all.
std::array<TimedNote, 6> TonalityCadence(int key);
