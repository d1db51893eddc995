#pragma once

#include "composer/model/VoiceScore.h"

// Appends to a voice a copy of its own elements `start`..`end` (0-based), as they stood before
// the paste. The range is cut to the voice's elements; a start past the end appends nothing.
void PasteRange(Voice& voice, int start, int end);
