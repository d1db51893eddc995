#pragma once

#include <functional>
#include <map>
#include <vector>

class MidiOut;

// The computer keyboard played as a piano on channel 1. A key sounds its note from the
// keyboard's lowest note at the moment it goes down, and coming up silences that same note,
// so changing the octave while a key is held leaves no note hanging. A key that is already
// sounding (the keyboard repeating it) sounds nothing more.
class KeyboardPiano {
public:
    // Lights (true) or unlights the on-screen key of a note.
    using LightKey = std::function<void(int note, bool lit)>;

    KeyboardPiano(MidiOut& midi, LightKey light);

    // True when the key is a piano key, whether or not it sounded now.
    bool press(int virtualKey, int baseNote);
    void release(int virtualKey);
    void releaseAll();

    // The keys sounding now, in code order.
    std::vector<int> soundingKeys() const;

private:
    MidiOut& midi;
    LightKey light;
    std::map<int, int> noteOfKey;
};
