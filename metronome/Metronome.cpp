#include "metronome/Metronome.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "metronome/Accents.h"
#include "platform/Clock.h"
#include "services/MidiOut.h"

namespace {

constexpr int PercussionChannel = 10;

bool outputOpen(const AppContext& ctx)
{
    return ctx.state.midi.MidiOutHandle != 0;
}

// Without an output nothing sounds or lights: the beat passes handling events, and ends
// early when the metronome is stopped or an output has been opened meanwhile.
void passSilentBeat(AppContext& ctx)
{
    ctx.clock.waitEventsUntil(ctx.clock.now() + ctx.state.metronome.SecondsPerBeat,
        [&ctx] { return !ctx.state.metronome.MetronomeRunning || outputOpen(ctx); });
}

} // namespace

void RunMetronome(AppContext& ctx, BeatLights& lights, const QString& pattern)
{
    MetronomeState& metronome = ctx.state.metronome;
    Clock& clock = ctx.clock;
    double lastBeat = clock.now();
    while (metronome.MetronomeRunning && !pattern.isEmpty()) {
        const qsizetype letters = pattern.size();
        for (qsizetype i = 0; i < letters; ++i) {
            clock.pumpEvents();
            if (!metronome.MetronomeRunning)
                break;
            TakeAccentLetter(metronome, pattern.at(i));
            if (!outputOpen(ctx)) {
                passSilentBeat(ctx);
                lastBeat = clock.now();
                continue;
            }
            double beat = lastBeat + metronome.SecondsPerBeat;
            // Held up past the reset (a message box, a modal window opened from the pump):
            // start afresh from now rather than rush out the missed beats.
            if (beat - ResetLeadSeconds < clock.now())
                beat = clock.now() + metronome.SecondsPerBeat;
            clock.sleepUntil(beat - ResetLeadSeconds);
            ctx.midi.ResetOutput();
            lights.ClearPulseLights();
            clock.sleepUntil(beat);
            lights.LightPulse(int(i), metronome.BeatLightColor);
            ctx.midi.NoteOn(PercussionChannel, metronome.BeatKey, metronome.MetronomeVelocity);
            lastBeat = beat;
        }
    }
    if (outputOpen(ctx)) {
        ctx.midi.NoteOn(PercussionChannel, metronome.AccentKeyA, 0);
        ctx.midi.NoteOn(PercussionChannel, metronome.AccentKeyB, 0);
        ctx.midi.NoteOn(PercussionChannel, metronome.AccentKeyC, 0);
    }
    lights.ClearPulseLights();
}
