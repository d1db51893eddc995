#pragma once

#include "composer/model/VoiceScore.h"

// Moves every note of all four voices by the same number of semitones, all or nothing: when any
// note would leave the keyboard (36..95) nothing changes. Rests keep their text.
// False when refused.
bool TransposeVoices(VoiceScore& score, int Semitoni);
