#pragma once

#include "music/TimedNote.h"

#include <functional>
#include <span>

class Clock;
class MidiOut;

// Plays a phrase one note after another, each note-on and release on its deadline from the
// phrase's start, so work done between the steps (lighting keys, repainting) never stretches
// it. It holds the program for the phrase's length: only painting runs meanwhile.
// `light`, when given, is told of each note as it starts (true) and as it is released (false).
void PlayNoteSequence(Clock& clock, MidiOut& midi, int channel, int velocity, std::span<const TimedNote> notes,
    const std::function<void(int note, bool on)>& light = {});
