/*
 * Sends the composer's notes to MidiOut, a note-off being a note-on at velocity 0. A refusal sets
 * `refused`, which makes every later send return at once until freshStart clears it, so one run of
 * refusals is reported once. With the output closed, each send is skipped and counts as accepted.
 */
#include "composer/playback/PlaybackOutput.h"

#include "composer/model/VoiceScore.h"
#include "platform/MidiDevices.h"
#include "services/MidiOut.h"

#include <QString>

PlaybackOutput::PlaybackOutput(MidiOut& midi)
    : midi(midi)
{
}

void PlaybackOutput::freshStart()
{
    refused = false;
}

bool PlaybackOutput::noteOff(int channel, int note)
{
    return noteOn(channel, note, 0);
}

bool PlaybackOutput::noteOn(int channel, int note, int velocity)
{
    if (refused || !midi.isOpen())
        return true;
    const int result = midi.NoteOnQuietly(channel, note, velocity);
    if (result == midi_result::Ok)
        return true;
    refused = true;
    midi.ReportMidiError(QStringLiteral("ShortMsg"), result);
    return false;
}

bool PlaybackOutput::releaseKeys(std::initializer_list<int> channels, const std::function<void(int key)>& putOut)
{
    bool accepted = true;
    for (int note = LowestNote; note <= HighestNote; ++note) {
        bool lightOn = true;
        for (const int channel : channels) {
            // noteOff comes before `&&` so that every key is still released after a refusal; once
            // `refused` is set, those calls return true at once, while `accepted` stays false.
            accepted = noteOff(channel, note) && accepted;
            if (lightOn)
                putOut(note - LowestNote);
            lightOn = false;
        }
    }
    return accepted;
}
