#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class FluidSynthEngine;

// Plays a synthesizer engine on the sound card, through the first audio system that opens.
class SynthAudioOutput {
public:
    // Nothing when no driver of the list opens.
    static std::unique_ptr<SynthAudioOutput> start(FluidSynthEngine& engine, const QStringList& drivers);
    virtual ~SynthAudioOutput() = default;

    // A message has reached the engine. An output that rests while nothing sounds plays again;
    // the others play all the time.
    virtual void wake() {}

protected:
    SynthAudioOutput() = default;
    SynthAudioOutput(const SynthAudioOutput&) = delete;
    SynthAudioOutput& operator=(const SynthAudioOutput&) = delete;
};

// The audio systems tried, in order: the desktop's sound server first.
QStringList desktopAudioDrivers();
// "PulseAudio, ALSA, SDL2": the drivers as a user knows them.
QString audioDriverNames(const QStringList& drivers);
