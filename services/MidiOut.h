#pragma once

#include <QString>

#include <memory>

struct LanguageState;
struct MidiOutputState;
class Dialogs;
class MidiDevices;
class MidiOutPort;

// The program's one MIDI output: opening and closing it, sending short messages and telling
// the user when the device refuses. Channels are 1..16 for notes and 0..15 for program changes.
class MidiOut {
public:
    MidiOut(MidiOutputState& output, const LanguageState& language, Dialogs& dialogs, MidiDevices& devices);
    ~MidiOut();

    // -1 is the MIDI mapper. Always closes the open output first.
    bool OpenMidiOut(int deviceId);
    void CloseMidiOut();
    void SendShortMsg(int status, int data1, int data2);
    void NoteOn(int channel, int note, int velocity);
    // A note-on with velocity 0.
    void NoteOff(int channel, int note);
    // Silent when refused or when no output is open.
    void ProgramChange(int program, int channel);
    void ReportMidiError(const QString& operation, int code);

    // Silences every note of the open output; the result is the device's code.
    int ResetOutput();

    MidiDevices& devices() { return midiDevices; }

    // Whether an output is open to send to.
    bool isOpen() const;
    // A note-on (velocity 0 releases) sent without a box; the result is the device's code,
    // for a caller that tells the user of a refusal once rather than at every message.
    int NoteOnQuietly(int channel, int note, int velocity);

private:
    int send(int status, int data1, int data2);

    MidiOutputState& output;
    const LanguageState& language;
    Dialogs& dialogs;
    MidiDevices& midiDevices;
    std::unique_ptr<MidiOutPort> port;
    // Each opening gets a new handle number, as the system would give.
    int lastHandle = 0;
};
