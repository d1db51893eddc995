#pragma once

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

private:
    MidiOut& midi;
    bool refused = false;
};
