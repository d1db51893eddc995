#include "platform/desktop/FluidSynthEngine.h"
#include "services/ExerciseNotes.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A real synthesizer with no sound card: before each message it renders up to the message's
// virtual time, so the audio lines up with the clock as it would on a sound card.
class OfflineSynth : public MidiDevices {
public:
    explicit OfflineSynth(const Clock& clock) : clock(clock) {}

    void renderUntil(double time)
    {
        const auto frames = static_cast<size_t>(std::llround(time * FluidSynthEngine::SampleRate));
        while (samples.size() / 2 < frames) {
            const size_t done = samples.size() / 2;
            const int period = static_cast<int>(std::min<size_t>(FluidSynthEngine::PeriodSize, frames - done));
            samples.resize(samples.size() + 2 * period);
            engine.render(samples.data() + 2 * done, period);
        }
    }
    // Root mean square of both channels over a stretch of time.
    double rms(double from, double to) const
    {
        const auto first = static_cast<size_t>(from * FluidSynthEngine::SampleRate) * 2;
        const auto last = std::min(samples.size(), static_cast<size_t>(to * FluidSynthEngine::SampleRate) * 2);
        double sum = 0;
        for (size_t i = first; i < last; ++i)
            sum += double(samples[i]) * samples[i];
        return last > first ? std::sqrt(sum / double(last - first)) : 0.0;
    }

    int count() override { return 1; }
    std::optional<QString> name(int id) override
    {
        return id == -1 || id == 0 ? std::optional<QString>("Offline synthesizer") : std::nullopt;
    }
    Opened open(int) override { return {std::make_unique<Port>(*this), midi_result::Ok}; }
    QString errorText(int code) override { return standardMidiErrorText(code); }

    FluidSynthEngine engine;

private:
    class Port : public MidiOutPort {
    public:
        explicit Port(OfflineSynth& synth) : synth(synth) {}
        int send(std::uint32_t message) override
        {
            synth.renderUntil(synth.clock.now());
            return synth.engine.play(message);
        }
        void reset() override
        {
            synth.renderUntil(synth.clock.now());
            synth.engine.releaseAllNotes();
        }
        int close() override { return midi_result::Ok; }

    private:
        OfflineSynth& synth;
    };

    const Clock& clock;
    std::vector<std::int16_t> samples; // interleaved stereo
};

TEST(FluidSynthEngine, TestMelodyAndPercussionClickSoundInTheirTimeSlots)
{
    TestContext t;
    OfflineSynth synth(t.clock);
    ASSERT_TRUE(synth.engine.loadSoundfont(generalMidiSoundfonts()));
    MidiOut midi(t.state.midi, t.state.language, t.dialogs, synth);
    AppContext ctx{t.state, t.clock, t.dialogs, t.settings, t.help, t.wave, t.ctx.programFolder, midi, t.random, t.keys,
        t.ctx.catalogue, t.drives};
    ASSERT_TRUE(midi.OpenMidiOut(-1));

    PlayTestMelody(ctx, 1);
    const double clickAt = 4.0;
    t.clock.sleepUntil(clickAt);
    midi.NoteOn(10, 76, 127);
    t.clock.advance(0.5);
    midi.NoteOff(10, 76);
    synth.renderUntil(5.0);

    // Silence renders as dither noise of about 0.5; a note well over a hundred times that.
    constexpr double Audible = 300;
    constexpr double Silent = 5;
    for (int note = 0; note < 5; ++note)
        EXPECT_GT(synth.rms(note * 0.35, (note + 1) * 0.35), Audible) << "note " << note;
    EXPECT_LT(synth.rms(clickAt - 0.5, clickAt), Silent);
    EXPECT_GT(synth.rms(clickAt, clickAt + 0.05), Audible);
    // A drum-kit wood block dies away while its key is still held; a melodic note would not.
    EXPECT_LT(synth.rms(clickAt + 0.1, clickAt + 0.5), Audible / 3);
    EXPECT_TRUE(t.dialogs.shown().empty());
}

} // namespace
