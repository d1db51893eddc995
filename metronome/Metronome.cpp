#include "metronome/Metronome.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "metronome/Accents.h"
#include "platform/Clock.h"
#include "services/DeadlineSchedule.h"
#include "services/MidiOut.h"

namespace {

constexpr int PercussionChannel = 10;

bool outputOpen(const AppContext& ctx)
{
    return ctx.state.midi.MidiOutHandle != 0;
}

// Without an output nothing sounds or lights: the beat passes handling events, and ends
// early when the metronome is stopped or an output has been opened meanwhile.
void passSilentBeat(AppContext& ctx, const MetronomeState& metronome)
{
    ctx.clock.waitEventsUntil(ctx.clock.now() + metronome.settings.SecondsPerBeat(),
        [&] { return !metronome.MetronomeRunning || outputOpen(ctx); });
}

} // namespace

void RunMetronome(AppContext& ctx, BeatLights& lights, MetronomeState& metronome)
{
    const MetronomeSettings& settings = metronome.settings;
    Clock& clock = ctx.clock;
    // The reset before a click must not come late at all.
    DeadlineSchedule beats(clock, 0.0);
    while (metronome.MetronomeRunning && !settings.AccentPattern.isEmpty()) {
        const QString pattern = settings.AccentPattern;
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            clock.pumpEvents();
            if (!metronome.MetronomeRunning)
                break;
            TakeAccentLetter(metronome, pattern.at(i));
            if (!outputOpen(ctx)) {
                passSilentBeat(ctx, metronome);
                beats.start();
                continue;
            }
            // Held up past the reset (a message box, a modal window opened from the pump),
            // the beats start afresh from now rather than rush out the missed ones.
            const double beat = beats.next(settings.SecondsPerBeat(), ResetLeadSeconds);
            clock.sleepUntil(beat - ResetLeadSeconds);
            ctx.midi.ResetOutput();
            lights.ClearPulseLights();
            clock.sleepUntil(beat);
            lights.LightPulse(int(i), metronome.BeatLightColor);
            ctx.midi.NoteOn(PercussionChannel, metronome.BeatKey, settings.MetronomeVelocity);
        }
    }
    if (outputOpen(ctx)) {
        ctx.midi.NoteOn(PercussionChannel, settings.AccentKeyA, 0);
        ctx.midi.NoteOn(PercussionChannel, settings.AccentKeyB, 0);
        ctx.midi.NoteOn(PercussionChannel, settings.AccentKeyC, 0);
    }
    lights.ClearPulseLights();
}
