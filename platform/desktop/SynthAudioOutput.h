#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class FluidSynthEngine;
typedef struct _fluid_audio_driver_t fluid_audio_driver_t;

// Plays a synthesizer engine on the sound card, through the first audio system that opens.
class SynthAudioOutput {
public:
    // Nothing when no driver of the list opens.
    static std::unique_ptr<SynthAudioOutput> start(FluidSynthEngine& engine, const QStringList& drivers);
    ~SynthAudioOutput();
    SynthAudioOutput(const SynthAudioOutput&) = delete;
    SynthAudioOutput& operator=(const SynthAudioOutput&) = delete;

private:
    SynthAudioOutput(fluid_audio_driver_t* driver, QString name);

    fluid_audio_driver_t* driver;
    QString name;
};

// The audio systems tried, in order: the desktop's sound server first.
QStringList desktopAudioDrivers();
// "PulseAudio, ALSA, SDL2": the drivers as a user knows them.
QString audioDriverNames(const QStringList& drivers);
