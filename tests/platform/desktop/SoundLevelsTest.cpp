#include "platform/desktop/FluidSynthEngine.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

double Dbfs(int peak)
{
    return 20 * std::log10(std::max(peak, 1) / 32768.0);
}

// The loudest sample of one note-on, held for a while and let ring out.
int SynthPeak(std::uint32_t noteOn)
{
    static FluidSynthEngine engine;
    static const bool loaded = engine.loadSoundfont(generalMidiSoundfonts());
    EXPECT_TRUE(loaded);
    engine.restart();
    engine.play(noteOn);
    std::vector<std::int16_t> samples(2 * FluidSynthEngine::SampleRate);
    engine.render(samples.data(), FluidSynthEngine::SampleRate);
    int peak = 0;
    for (const std::int16_t s : samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// The loudest sample of a 16-bit PCM wave file of the program's sound folder.
int WavePeak(const char* name)
{
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/note/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("data");
    EXPECT_GT(data, 0) << name;
    int peak = 0;
    for (qsizetype i = data + 8; i + 1 < bytes.size(); i += 2) {
        std::int16_t sample;
        std::memcpy(&sample, bytes.constData() + i, 2);
        peak = std::max(peak, std::abs(int(sample)));
    }
    return peak;
}

std::uint32_t NoteOn(int channel, int note, int velocity)
{
    return std::uint32_t(0x8F + channel) | std::uint32_t(note) << 8 | std::uint32_t(velocity) << 16;
}

// Exercise notes, the metronome's default clicks and the two answer sounds come out at about
// one level: none startles and none is lost under the others.
TEST(SoundLevels, NotesClicksAndAnswersPeakWithinSixDecibelsNearMinusTen)
{
    int notes = 0;
    for (const int note : {36, 48, 60, 67, 72, 84, 95})
        notes = std::max(notes, SynthPeak(NoteOn(1, note, 100)));
    EXPECT_NEAR(Dbfs(notes), -10, 2);

    const struct {
        const char* what;
        int peak;
    } sounds[] = {
        {"click a", SynthPeak(NoteOn(10, 76, 127))},
        {"click b", SynthPeak(NoteOn(10, 85, 127))},
        {"click c", SynthPeak(NoteOn(10, 33, 127))},
        {"right answer", WavePeak("rok.wav")},
        {"wrong answer", WavePeak("rko.wav")},
        {"start-up phrase note", SynthPeak(NoteOn(1, 71, 127))},
    };
    for (const auto& sound : sounds) {
        EXPECT_NEAR(Dbfs(sound.peak), Dbfs(notes), 6) << sound.what;
        EXPECT_LT(sound.peak, 32767) << sound.what;
    }
}

} // namespace
