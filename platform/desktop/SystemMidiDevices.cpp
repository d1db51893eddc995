/*
 * Offers the built-in FluidSynth synthesizer and the ALSA sequencer ports as MIDI outputs. Opening
 * the synthesizer reuses one kept engine and restarts it. It pairs the engine with the first audio
 * output that starts, or else with a SilentAudioOutput, inside a SynthPort that wakes the output
 * after each message. count() refreshes the port list that name() and open() index, so it must run
 * before those for ALSA ids.
 */
#include "platform/desktop/SystemMidiDevices.h"

#include "platform/desktop/FluidSynthEngine.h"
#include "platform/desktop/SilentAudioOutput.h"
#include "platform/desktop/SynthAudioOutput.h"

namespace {

// The synthesizer as a MIDI output, playing on a sound card or, without one, into nothing.
class SynthPort : public MidiOutPort {
public:
    SynthPort(FluidSynthEngine& engine, std::unique_ptr<SynthAudioOutput> audio)
        : engine(engine)
        , audio(std::move(audio))
    {
    }
    // The engine outlives the port, so its notes are released here or they would keep sounding at
    // the next opening.
    ~SynthPort() override { engine.releaseAllNotes(); }

    int send(std::uint32_t message) override
    {
        // Into the engine first, so that the output's first frames after a rest carry the message.
        const int result = engine.play(message);
        if (audio)
            audio->wake();
        return result;
    }
    void reset() override { engine.releaseAllNotes(); }
    int close() override
    {
        // Only the audio output goes; the engine stays loaded. Later sends still reach the engine
        // but wake no output.
        audio.reset();
        return midi_result::Ok;
    }

private:
    FluidSynthEngine& engine;
    std::unique_ptr<SynthAudioOutput> audio;
};

} // namespace

SynthSetup desktopSynthSetup()
{
    return {generalMidiSoundfonts(), desktopAudioDrivers(), {}};
}

SystemMidiDevices::SystemMidiDevices(SynthSetup setup)
    : setup(std::move(setup))
{
}

SystemMidiDevices::~SystemMidiDevices() = default;

int SystemMidiDevices::count()
{
    portNames = alsa.list();
    // The extra one is device 0; the mapper (-1) is not counted. With two ALSA ports this gives 3,
    // and ids 1 and 2 name portNames[0] and [1].
    return 1 + portNames.size();
}

std::optional<QString> SystemMidiDevices::name(int id)
{
    if (id == -1)
        return QStringLiteral("MIDI Mapper (built-in synthesizer)");
    if (id == 0)
        return QStringLiteral("Built-in synthesizer (FluidSynth)");
    if (id >= 1 && id <= portNames.size())
        return portNames[id - 1];
    return std::nullopt;
}

MidiDevices::Opened SystemMidiDevices::open(int id)
{
    if (id == -1 || id == 0)
        return openSynth();
    if (id >= 1 && id <= portNames.size())
        return alsa.open(portNames[id - 1], id - 1);
    return {nullptr, midi_result::BadDeviceId};
}

MidiDevices::Opened SystemMidiDevices::openSynth()
{
    if (!engine)
        engine = std::make_unique<FluidSynthEngine>();
    // A failed load returns NoSoundfont and leaves the engine without sounds, so the next opening
    // tries again.
    if (!engine->hasSoundfont() && !engine->loadSoundfont(setup.soundfonts))
        return {nullptr, midi_result::NoSoundfont};
    engine->restart();
    std::unique_ptr<SynthAudioOutput> audio = SynthAudioOutput::start(*engine, setup.audioDrivers);
    // Only a real output is reported; the silent one is not.
    if (audio && setup.audioStarted)
        setup.audioStarted(*audio);
    QString silentAfterTrying;
    if (!audio) {
        audio = std::make_unique<SilentAudioOutput>(*engine);
        if (!silenceNoticeGiven) {
            silenceNoticeGiven = true;
            // Non-empty only the first time; for the desktop list it reads "PulseAudio, ALSA,
            // SDL2".
            silentAfterTrying = audioDriverNames(setup.audioDrivers);
        }
    }
    return {std::make_unique<SynthPort>(*engine, std::move(audio)), midi_result::Ok, silentAfterTrying};
}

QString SystemMidiDevices::errorText(int code)
{
    switch (code) {
    case midi_result::NoSoundfont:
        return QStringLiteral("No General MIDI soundfont found at %1. "
                              "Install the package timgm6mb-soundfont, or choose another MIDI device.")
            .arg(setup.soundfonts.join(QStringLiteral(" or ")));
    default:
        break;
    }
    const auto noted = failureNotes.find(code);
    // Other codes take the note the ALSA ports recorded for them, else the standard MIDI text.
    return noted != failureNotes.end() ? noted->second : standardMidiErrorText(code);
}
