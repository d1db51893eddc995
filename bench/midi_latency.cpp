// How long the built-in synthesizer takes to get ready, and how soon a note is heard.
#include "platform/desktop/FluidSynthEngine.h"
#include "platform/desktop/SynthStreamFeeder.h"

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

// Frames rendered, block by block as the sound server asks for them, from a note-on to the
// first sample clearly above the dither noise.
int framesUntilSound(FluidSynthEngine& engine, std::uint32_t noteOn)
{
    constexpr int Threshold = 64;
    constexpr int MaxBlocks = 400;
    constexpr int Block = SynthStreamFeeder::BlockFrames;
    std::vector<std::int16_t> block(2 * Block);
    engine.play(noteOn);
    for (int b = 0; b < MaxBlocks; ++b) {
        engine.render(block.data(), Block);
        const auto loud = std::find_if(block.begin(), block.end(), [](std::int16_t s) { return std::abs(s) > Threshold; });
        if (loud != block.end())
            return b * Block + int(loud - block.begin()) / 2;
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

    // A note-on waits for the block being rendered, then for the sound queued ahead of it.
    const double soundMs = 1000.0 * frames / FluidSynthEngine::SampleRate;
    const double blockMs = 1000.0 * SynthStreamFeeder::BlockFrames / FluidSynthEngine::SampleRate;
    const double bufferMs = SynthStreamFeeder::FirstQueueMilliseconds;
    std::printf("soundfont_load_ms: %.1f ms\n", loadMs);
    std::printf("note_on_to_sound_ms: %.2f ms\n", soundMs);
    std::printf("output_buffer_ms: %.2f ms\n", bufferMs);
    std::printf("note_on_to_audible_ms: %.2f ms (up to %.2f ms)\n", soundMs + bufferMs, soundMs + blockMs + bufferMs);
    return frames < 0 ? 1 : 0;
}
