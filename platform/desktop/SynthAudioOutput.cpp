#include "platform/desktop/SynthAudioOutput.h"

#include "platform/desktop/FluidSynthEngine.h"

#include <SDL.h>
#include <fluidsynth.h>

namespace {

const QString Sdl2 = QStringLiteral("sdl2");

// FluidSynth's SDL2 driver plays only once the program has started SDL's audio.
bool prepareDriver(const QString& driver)
{
    return driver != Sdl2 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void releaseDriver(const QString& driver)
{
    if (driver == Sdl2)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

QStringList desktopAudioDrivers()
{
    return {QStringLiteral("pulseaudio"), QStringLiteral("alsa"), Sdl2};
}

QString audioDriverNames(const QStringList& drivers)
{
    QStringList names;
    for (const QString& driver : drivers) {
        if (driver == QLatin1String("pulseaudio"))
            names << QStringLiteral("PulseAudio");
        else
            names << driver.toUpper();
    }
    return names.join(QStringLiteral(", "));
}

std::unique_ptr<SynthAudioOutput> SynthAudioOutput::start(FluidSynthEngine& engine, const QStringList& drivers)
{
    for (const QString& driver : drivers) {
        if (fluid_settings_setstr(engine.settings(), "audio.driver", driver.toLatin1().constData()) != FLUID_OK)
            continue;
        if (!prepareDriver(driver))
            continue;
        if (fluid_audio_driver_t* opened = new_fluid_audio_driver(engine.settings(), engine.synth()))
            return std::unique_ptr<SynthAudioOutput>(new SynthAudioOutput(opened, driver));
        releaseDriver(driver);
    }
    return nullptr;
}

SynthAudioOutput::SynthAudioOutput(fluid_audio_driver_t* driver, QString name)
    : driver(driver)
    , name(std::move(name))
{
}

SynthAudioOutput::~SynthAudioOutput()
{
    delete_fluid_audio_driver(driver);
    releaseDriver(name);
}
