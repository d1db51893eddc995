#pragma once

#include "platform/MidiDevices.h"
#include "platform/desktop/AlsaMidiPorts.h"

#include <QStringList>

#include <functional>
#include <memory>

class FluidSynthEngine;
class SynthAudioOutput;

// Where the built-in synthesizer finds its sounds and its sound card.
struct SynthSetup {
    QStringList soundfonts;
    QStringList audioDrivers;
    // Told of each sound output the synthesizer starts, so that a benchmark can ask how it fares.
    std::function<void(SynthAudioOutput&)> audioStarted;
};
SynthSetup desktopSynthSetup();

// The program's MIDI outputs on a Linux desktop: the MIDI mapper (-1) and device 0 are the
// built-in synthesizer, devices 1 .. count() - 1 the ALSA sequencer ports found by count().
// When no audio driver of the set-up opens, the synthesizer still opens and plays into nothing.
class SystemMidiDevices : public MidiDevices {
public:
    explicit SystemMidiDevices(SynthSetup setup = desktopSynthSetup());
    ~SystemMidiDevices() override;

    int count() override;
    std::optional<QString> name(int id) override;
    Opened open(int id) override;
    QString errorText(int code) override;

private:
    Opened openSynth();

    SynthSetup setup;
    // Loaded at the first opening and kept, so that switching devices does not reload the sounds.
    std::unique_ptr<FluidSynthEngine> engine;
    // Running silently is said once per run, not at every opening.
    bool silenceNoticeGiven = false;
    MidiFailureNotes failureNotes;
    AlsaMidiPorts alsa{failureNotes};
    QStringList portNames;
};
