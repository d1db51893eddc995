/*
 * Plays timed notes against deadlines summed from a single start time.
 */
#include "services/NoteSequence.h"

#include "platform/Clock.h"
#include "services/MidiOut.h"

void PlayNoteSequence(Clock& clock, MidiOut& midi, int channel, int velocity, std::span<const TimedNote> notes,
    const std::function<void(int, bool)>& light)
{
    double deadline = clock.now();
    for (const TimedNote& step : notes) {
        midi.NoteOn(channel, step.note, velocity);
        if (light)
            light(step.note, true);
        // With sounds 0.5 and silence 0.1 in the clock's units, the first note is released at
        // start + 0.5 and the next sounds at start + 0.6, whatever the sends and lights cost.
        deadline += step.sounds;
        clock.sleepUntil(deadline);
        midi.NoteOff(channel, step.note);
        if (light)
            light(step.note, false);
        deadline += step.silence;
        clock.sleepUntil(deadline);
    }
}
