#pragma once

#include <functional>
#include <initializer_list>

class MidiOut;

// The composer's notes on their way to the MIDI output. Without an open output nothing is
// sent and no box shows: playback then runs silently. When the device refuses a message the
// user is told once, and nothing more is sent until the output is given a fresh start.
class PlaybackOutput {
public:
    explicit PlaybackOutput(MidiOut& midi);

    // Sends again after a refusal.
    void freshStart();
    // False when the device has just refused this message.
    bool noteOn(int channel, int note, int velocity);
    bool noteOff(int channel, int note);
    // Releases every key 36..95 on each of `channels`; each key's light is put out by
    // `putOut` (key 0..59) right after its release on the first channel. False when the
    // device refused.
    bool releaseKeys(std::initializer_list<int> channels, const std::function<void(int key)>& putOut);

private:
    MidiOut& midi;
    bool refused = false;
};
