#pragma once

#include "composer/model/VoiceScore.h"
#include "composer/playback/ComposerMetronome.h"
#include "composer/playback/PlaybackOutput.h"
#include "music/Articulation.h"
#include "music/Ticks.h"

#include <array>
#include <cstdint>
#include <vector>

class Clock;
class MidiOut;
class PlaybackView;

// What a run is played with, taken when it starts.
struct PlaybackSettings {
    int Tempo = 60; // quarter notes per minute, 20..250
    ComposerMetronome metronome;
    bool StepMode = false;
};

// The composer's tick sequencer: 32 ticks to a quarter note, tick n falling n tick periods
// after the run's start. Every tick it steps the four voices (soprano, contralto, tenore,
// basso on channels 1-4), clicks the metronome on channel 10, moves the progress marker and
// lights the keys; between ticks it sleeps, then lets pending events run, so the window's
// handlers (a stop among them) run inside a playback.
//
// The score is read live: an element is read when the voice reaches it, by checked index,
// so a list shortened during a run ends that voice instead of reading past it.
class ComposerPlayback {
public:
    ComposerPlayback(const VoiceScore& score, PlaybackView& view, Clock& clock, MidiOut& midi);

    // True while a run is in progress.
    bool Play() const { return playing; }

    // Plays soprano elements first..last (0-based) with the other voices and the metronome
    // aligned to them in time; a range that covers the whole soprano plays the whole melody,
    // until its longest voice ends. With the step mode, plays elements first..last of the
    // active voice alone. With `oneElement` the run ends when the first element is done.
    // Returns when the run has ended. During a run the call asks it to stop instead.
    void PlayMelody(int first, int last, bool oneElement, const PlaybackSettings& settings);

    // Releases and unlights the note each voice is on, and forgets that it sounds.
    void SilenceCurrentNotes();
    // Releases every note 36..95 on channels 1-4 and unlights every key.
    void SilenceAllNotes();

private:
    // One voice's place in a run.
    struct VoicePlayer {
        std::int64_t position = 0; // element being played
        std::int64_t last = -1;    // last element it plays; -1: silent
        int note = 0;              // of the current element, 0 for a rest
        bool window = false;       // the note should sound at this tick
        bool sounding = false;     // a note-on went out and was not released
        bool started = false;      // the current element has been read
        std::int64_t elementTicks = 0;
        std::int64_t tickInElement = 0;
        ElementSound sound;
        TripletCorrection triplets;
    };

    // Where every voice and the metronome stand at a pass's first tick.
    struct PassStart {
        std::array<std::int64_t, VoiceCount> position{};
        std::array<std::int64_t, VoiceCount> tickInElement{};
        std::array<TripletCorrection, VoiceCount> triplets{};
        std::array<std::int64_t, VoiceCount> last{};
        std::int64_t beatIndex = 0;
        std::int64_t tickInBeat = 0;
    };

    // The metronome's state within a run. Its beats are counted whether its switch is on or
    // off, so that a switch turned on during the run clicks in step with the bar.
    struct ClickTrack {
        std::int64_t beatTicks = 0; // none above 0: the beat unit gives no beat to count
        std::int64_t lastBeatIndex = 0;
        QString accents;
        std::int64_t BeatIndex = 0;
        std::int64_t tickInBeat = 0;
        bool ClickWindow = false;
        bool ClickSounding = false;
        int ClickKey = 0;
        int clicks = 0;
    };

    using VoiceDurationLists = std::array<std::vector<double>, VoiceCount>;

    // Sets where the voices and the metronome start and gives the run's length in ticks; 0 or
    // less when there is nothing to play.
    std::int64_t prepareRun(int first, int last, const PlaybackSettings& settings, PassStart& start);
    // Puts every voice and the metronome where they stand at melody tick `tick`.
    void alignAt(std::int64_t tick, const VoiceDurationLists& durations, PassStart& start) const;
    void setUpPass(const PassStart& start);
    void runPasses(std::int64_t runLength, bool oneElement, double tickPeriod, const PassStart& start);
    // One tick; false when it completed the one element to play.
    bool playTick(std::int64_t tick, std::int64_t runLength, bool oneElement);
    bool stepVoice(VoiceIndex voice, bool oneElement);
    // `passStart`: the pass's first tick, on which a click may begin wherever the beat stands.
    void stepMetronome(bool passStart);
    void soundVoice(VoiceIndex voice);
    void releaseClick();
    void finishRun(bool stepMode);
    void stopRun();
    void silenceCurrent();
    void silenceAll();

    void noteOn(int channel, int note, int velocity);
    void noteOff(int channel, int note);

    const VoiceScore& score;
    PlaybackView& view;
    Clock& clock;
    PlaybackOutput output;
    bool playing = false;
    bool PartialRange = false;
    std::array<VoicePlayer, VoiceCount> players;
    ClickTrack click;
};
