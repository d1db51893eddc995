/*
 * Opens the first audio driver of a list that works for a FluidSynth engine. "pulseaudio" gets the
 * program's own PulseAudioOutput; any other name is set as FluidSynth's audio.driver and opened by
 * FluidSynth. The result is wrapped so that destroying it deletes the driver and, for "sdl2",
 * stops SDL's audio. Each failed attempt undoes what it prepared before the next name is tried.
 */
#include "platform/desktop/SynthAudioOutput.h"

#include "platform/desktop/FluidSynthEngine.h"
#include "platform/desktop/PulseAudioOutput.h"
#include "platform/desktop/SdlAudio.h"

#include <fluidsynth.h>

namespace {

const QString PulseAudio = QStringLiteral("pulseaudio");
const QString Sdl2 = QStringLiteral("sdl2");

// FluidSynth's SDL2 driver plays only once the program has started SDL's audio.
bool prepareDriver(const QString& driver)
{
    return driver != Sdl2 || StartSdlAudio();
}

void releaseDriver(const QString& driver)
{
    if (driver == Sdl2)
        StopSdlAudio();
}

// One of FluidSynth's own audio drivers.
class FluidDriverOutput : public SynthAudioOutput {
public:
    FluidDriverOutput(fluid_audio_driver_t* driver, QString name)
        : driver(driver)
        , name(std::move(name))
    {
    }
    ~FluidDriverOutput() override
    {
        // The driver is deleted first because it still plays on SDL's audio until then.
        delete_fluid_audio_driver(driver);
        releaseDriver(name);
    }

private:
    fluid_audio_driver_t* driver;
    QString name;
};

} // namespace

QStringList desktopAudioDrivers()
{
    return {PulseAudio, QStringLiteral("alsa"), Sdl2};
}

QString audioDriverNames(const QStringList& drivers)
{
    QStringList names;
    for (const QString& driver : drivers) {
        // For example "alsa" becomes "ALSA"; only "pulseaudio" needs its own spelling.
        if (driver == PulseAudio)
            names << QStringLiteral("PulseAudio");
        else
            names << driver.toUpper();
    }
    return names.join(QStringLiteral(", "));
}

std::unique_ptr<SynthAudioOutput> SynthAudioOutput::start(FluidSynthEngine& engine, const QStringList& drivers)
{
    for (const QString& driver : drivers) {
        // The sound server gets a stream of our own, whose queue and blocks we choose.
        if (driver == PulseAudio) {
            if (auto output = PulseAudioOutput::start(engine))
                return output;
            continue;
        }
        // A name FluidSynth rejects is skipped before anything is prepared for it.
        if (fluid_settings_setstr(engine.settings(), "audio.driver", driver.toLatin1().constData()) != FLUID_OK)
            continue;
        if (!prepareDriver(driver))
            continue;
        if (fluid_audio_driver_t* opened = new_fluid_audio_driver(engine.settings(), engine.synth()))
            return std::make_unique<FluidDriverOutput>(opened, driver);
        // SDL's audio is stopped again, so each start stays paired with one stop.
        releaseDriver(driver);
    }
    // An empty list, or one where every driver failed, gives no output.
    return nullptr;
}
