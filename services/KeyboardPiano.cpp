/*
 * Plays computer keys as piano notes through MidiOut, recording in noteOfKey the note each held
 * key started so that its release silences that same note.
 */
#include "services/KeyboardPiano.h"

#include "music/ComputerPianoKeys.h"
#include "services/MidiOut.h"

namespace {
constexpr int PianoChannel = 1;
}

KeyboardPiano::KeyboardPiano(MidiOut& midi, LightKey light) : midi(midi), light(std::move(light)) {}

bool KeyboardPiano::press(int virtualKey, int baseNote)
{
    const std::optional<ComputerPianoKey> key = FindComputerPianoKey(virtualKey);
    if (!key)
        return false;
    if (noteOfKey.count(virtualKey))
        return true;
    // With baseNote 60 and an offset of 4 the key sounds 64; release silences the stored 64 even
    // if the base changes while the key is held.
    const int note = baseNote + key->offset;
    midi.NoteOn(PianoChannel, note, key->velocity);
    light(note, true);
    noteOfKey[virtualKey] = note;
    return true;
}

void KeyboardPiano::release(int virtualKey)
{
    const auto sounding = noteOfKey.find(virtualKey);
    if (sounding == noteOfKey.end())
        return;
    const int note = sounding->second;
    noteOfKey.erase(sounding);
    midi.NoteOff(PianoChannel, note);
    light(note, false);
}

void KeyboardPiano::releaseAll()
{
    // The keys are copied first because release erases from the map that would otherwise be
    // walked.
    for (const int key : soundingKeys())
        release(key);
}

std::vector<int> KeyboardPiano::soundingKeys() const
{
    std::vector<int> keys;
    for (const auto& [key, note] : noteOfKey)
        keys.push_back(key);
    return keys;
}
