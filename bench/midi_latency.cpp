// How long the built-in synthesizer takes to get ready, and how soon a note is heard.
#include "platform/desktop/FluidSynthEngine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianSoundfontLoadMs(int loads)
{
    std::vector<double> times;
    for (int i = 0; i < loads; ++i) {
        FluidSynthEngine engine;
        const auto start = std::chrono::steady_clock::now();
        if (!engine.loadSoundfont(generalMidiSoundfonts()))
            return -1;
        times.push_back(millisecondsSince(start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Frames rendered, period by period as the sound card asks for them, from a note-on to the
// first sample clearly above the dither noise.
int framesUntilSound(FluidSynthEngine& engine, std::uint32_t noteOn)
{
    constexpr int Threshold = 64;
    constexpr int MaxPeriods = 200;
    std::vector<std::int16_t> period(2 * FluidSynthEngine::PeriodSize);
    engine.play(noteOn);
    for (int p = 0; p < MaxPeriods; ++p) {
        engine.render(period.data(), FluidSynthEngine::PeriodSize);
        const auto loud = std::find_if(period.begin(), period.end(), [](std::int16_t s) { return std::abs(s) > Threshold; });
        if (loud != period.end())
            return p * FluidSynthEngine::PeriodSize + int(loud - period.begin()) / 2;
    }
    return -1;
}

} // namespace

int main()
{
    const double loadMs = medianSoundfontLoadMs(5);
    if (loadMs < 0) {
        std::fprintf(stderr, "No General MIDI soundfont could be loaded.\n");
        return 1;
    }
    FluidSynthEngine engine;
    engine.loadSoundfont(generalMidiSoundfonts());
    const int frames = framesUntilSound(engine, 0x643C90); // middle C, velocity 100, channel 1

    std::printf("soundfont_load_ms: %.1f ms\n", loadMs);
    std::printf("note_on_to_sound_ms: %.2f ms\n", 1000.0 * frames / FluidSynthEngine::SampleRate);
    std::printf("output_buffer_ms: %.2f ms\n",
        1000.0 * FluidSynthEngine::Periods * FluidSynthEngine::PeriodSize / FluidSynthEngine::SampleRate);
    return frames < 0 ? 1 : 0;
}
