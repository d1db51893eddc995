/*
 * Wraps one FluidSynth synth and its settings. The constructor sets the sample rate, gain and
 * driver periods before the synth exists. play() maps packed short messages onto FluidSynth calls,
 * and render() pulls interleaved samples out. balancePercussion runs after creation and again
 * after every restart().
 */
#include "platform/desktop/FluidSynthEngine.h"

#include "platform/MidiDevices.h"

#include <fluidsynth.h>

QStringList generalMidiSoundfonts()
{
    return {QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
        QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")};
}

FluidSynthEngine::FluidSynthEngine()
    : fluidSettings(new_fluid_settings())
{
    fluid_settings_setnum(fluidSettings, "synth.sample-rate", SampleRate);
    fluid_settings_setnum(fluidSettings, "synth.gain", Gain);
    fluid_settings_setint(fluidSettings, "audio.period-size", PeriodSize);
    fluid_settings_setint(fluidSettings, "audio.periods", Periods);
    // The synth takes its settings as it is created, so they must be set first.
    fluidSynth = new_fluid_synth(fluidSettings);
    balancePercussion();
}

FluidSynthEngine::~FluidSynthEngine()
{
    delete_fluid_synth(fluidSynth);
    delete_fluid_settings(fluidSettings);
}

bool FluidSynthEngine::loadSoundfont(const QStringList& paths)
{
    for (const QString& path : paths) {
        // The final 1 resets every channel's preset to the new soundfont. FluidSynth returns a
        // negative id on failure, so a failed path leaves soundfontId negative.
        soundfontId = fluid_synth_sfload(fluidSynth, path.toLocal8Bit().constData(), 1);
        if (soundfontId >= 0)
            return true;
    }
    soundfontId = -1;
    return false;
}

int FluidSynthEngine::play(std::uint32_t message)
{
    const int status = message & 0xFF;
    const int kind = status & 0xF0;
    const int channel = status & 0x0F;
    const int data1 = (message >> 8) & 0xFF;
    const int data2 = (message >> 16) & 0xFF;
    // A note-on with velocity 0 counts as a note-off, as in running-status MIDI.
    if (kind == 0x80 || (kind == 0x90 && data2 == 0)) {
        if (data1 > 127)
            return midi_result::BadMessage;
        // Releasing a note that no longer sounds is no failure.
        fluid_synth_noteoff(fluidSynth, channel, data1);
        return midi_result::Ok;
    }
    int result = FLUID_FAILED;
    if (kind == 0x90)
        result = fluid_synth_noteon(fluidSynth, channel, data1, data2);
    else if (kind == 0xC0)
        result = fluid_synth_program_change(fluidSynth, channel, data1);
    // Any other kind of message, such as control change or pitch bend, leaves result at
    // FLUID_FAILED and gives BadMessage.
    return result == FLUID_OK ? midi_result::Ok : midi_result::BadMessage;
}

void FluidSynthEngine::releaseAllNotes()
{
    // Channel -1 means every channel.
    fluid_synth_all_notes_off(fluidSynth, -1);
}

void FluidSynthEngine::restart()
{
    fluid_synth_system_reset(fluidSynth);
    // The system reset puts channel volumes back, so the percussion level is set again.
    balancePercussion();
}

void FluidSynthEngine::balancePercussion()
{
    constexpr int PercussionChannel = 9;
    constexpr int ChannelVolume = 7;
    fluid_synth_cc(fluidSynth, PercussionChannel, ChannelVolume, PercussionVolume);
}

void FluidSynthEngine::render(std::int16_t* samples, int frames)
{
    // Left samples go to offsets 0, 2, 4 and right samples to 1, 3, 5 of the same buffer, which
    // must therefore hold frames * 2 values.
    fluid_synth_write_s16(fluidSynth, frames, samples, 0, 2, samples, 1, 2);
}

int FluidSynthEngine::activeVoices() const
{
    return fluid_synth_get_active_voice_count(fluidSynth);
}
