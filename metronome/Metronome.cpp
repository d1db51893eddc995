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
    return ctx.state.MidiOutHandle != 0;
}

// Without an output nothing sounds or lights: the beat passes handling events, and ends
// early when the metronome is stopped or an output has been opened meanwhile.
void passSilentBeat(AppContext& ctx)
{
    ctx.clock.waitEventsUntil(ctx.clock.now() + ctx.state.SecondsPerBeat,
        [&ctx] { return !ctx.state.MetronomeRunning || outputOpen(ctx); });
}

} // namespace

void RunMetronome(AppContext& ctx, BeatLights& lights, const QString& pattern)
{
    ProgramState& state = ctx.state;
    Clock& clock = ctx.clock;
    double lastBeat = clock.now();
    while (state.MetronomeRunning && !pattern.isEmpty()) {
        const qsizetype letters = pattern.size();
        for (qsizetype i = 0; i < letters; ++i) {
            clock.pumpEvents();
            if (!state.MetronomeRunning)
                break;
            TakeAccentLetter(state, pattern.at(i));
            if (!outputOpen(ctx)) {
                passSilentBeat(ctx);
                lastBeat = clock.now();
                continue;
            }
            double beat = lastBeat + state.SecondsPerBeat;
            // Held up past the reset (a message box, a modal window opened from the pump):
            // start afresh from now rather than rush out the missed beats.
            if (beat - ResetLeadSeconds < clock.now())
                beat = clock.now() + state.SecondsPerBeat;
            clock.sleepUntil(beat - ResetLeadSeconds);
            ctx.midi.ResetOutput();
            lights.ClearPulseLights();
            clock.sleepUntil(beat);
            lights.LightPulse(int(i), state.BeatLightColor);
            ctx.midi.NoteOn(PercussionChannel, state.BeatKey, state.MetronomeVelocity);
            lastBeat = beat;
        }
    }
    if (outputOpen(ctx)) {
        ctx.midi.NoteOn(PercussionChannel, state.AccentKeyA, 0);
        ctx.midi.NoteOn(PercussionChannel, state.AccentKeyB, 0);
        ctx.midi.NoteOn(PercussionChannel, state.AccentKeyC, 0);
    }
    lights.ClearPulseLights();
}
