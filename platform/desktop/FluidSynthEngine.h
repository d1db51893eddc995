#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

// The General MIDI synthesizer inside the program, without any sound card: it turns MIDI
// messages into samples, for an audio driver (SynthAudioOutput) or for offline rendering.
class FluidSynthEngine {
public:
    static constexpr int SampleRate = 48000;
    // The periods of FluidSynth's own audio drivers (ALSA, SDL).
    static constexpr int PeriodSize = 256;
    static constexpr int Periods = 2;
    // An exercise note (velocity 100) peaks near -10 dBFS, leaving room for chords and accents.
    static constexpr double Gain = 1.9;
    // General MIDI drum kits sound far louder than melodic notes: the percussion channel's
    // volume (12 dB below the default) brings the metronome's clicks to the notes' level.
    static constexpr int PercussionVolume = 50;

    FluidSynthEngine();
    ~FluidSynthEngine();
    FluidSynthEngine(const FluidSynthEngine&) = delete;
    FluidSynthEngine& operator=(const FluidSynthEngine&) = delete;

    // Loads the first soundfont of the list that loads; false when none does.
    bool loadSoundfont(const QStringList& paths);
    bool hasSoundfont() const { return soundfontId >= 0; }

    // Plays one packed short message (note-on, note-off, program change).
    int play(std::uint32_t message);
    // Releases every note on every channel; instruments stay.
    void releaseAllNotes();
    // Back to the state of a device just opened: no sound, every channel on its default program.
    void restart();

    // Renders interleaved stereo 16-bit samples.
    void render(std::int16_t* samples, int frames);
    // Voices still sounding, released ones that ring out included; the reverb and chorus may
    // ring on after the last.
    int activeVoices() const;

    fluid_settings_t* settings() const { return fluidSettings; }
    fluid_synth_t* synth() const { return fluidSynth; }

private:
    void balancePercussion();

    fluid_settings_t* fluidSettings;
    fluid_synth_t* fluidSynth;
    int soundfontId = -1;
};

// The soundfonts the built-in synthesizer tries, in order.
QStringList generalMidiSoundfonts();
