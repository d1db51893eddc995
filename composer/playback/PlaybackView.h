#pragma once

#include "composer/model/VoiceScore.h"

#include <cstdint>

// What a playback run needs from the composer window: its controls are shown and read
// through these calls only, so the run can be driven without widgets.
class PlaybackView {
public:
    virtual ~PlaybackView() = default;

    // A run begins: the window locks what must not change while it plays. It may make
    // another voice the active one.
    virtual void showPlaybackStarting() = 0;
    // A stop was asked for; the run ends at its next tick.
    virtual void showStopRequested() = 0;
    // The run is over and the notes are silenced: the window unlocks. `stepMode`: the run
    // played one element for step editing.
    virtual void showPlaybackEnded(bool stepMode) = 0;

    // Tick `tick` (0-based) of a run of `runLength` ticks is being played: the progress
    // marker moves along its track.
    virtual void showProgress(std::int64_t tick, std::int64_t runLength) = 0;
    // The active voice has begun element `number` (1-based), playing `note` (0 for a rest);
    // shown at once.
    virtual void showCurrentElement(int number, int note) = 0;
    // Lights or clears on-screen key `key` (0..59; others are ignored).
    virtual void lightKey(int key, bool on) = 0;
    // The click counter: whether it is shown, and the clicks so far.
    virtual bool clickCounterShown() const = 0;
    virtual void showClickCount(int clicks) = 0;

    // The voice's volume bar, an attenuation 0..98, read at the start of each element.
    virtual int voiceBar(VoiceIndex voice) const = 0;
    // Whether the metronome's switch is on, read at every tick.
    virtual bool metronomeOn() const = 0;
    // The click volume bar, an attenuation 0..120, read at every click.
    virtual int clickAttenuation() const = 0;
    // Whether the loop box is checked, read after each pass.
    virtual bool loopChecked() const = 0;
};
