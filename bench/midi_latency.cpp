// How long the built-in synthesizer takes to get ready, and how soon a note is heard.
#include "platform/desktop/FluidSynthEngine.h"
#include "platform/desktop/PulseAudioOutput.h"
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

// What the sound server asks for at a time, at first.
constexpr int RequestFrames =
    FluidSynthEngine::SampleRate / 1000 * SynthStreamFeeder::FirstQueueMilliseconds / PulseAudioOutput::RequestsPerQueue;

// Frames rendered, as much at a time as the sound server asks for, from a note-on to the
// first sample clearly above the dither noise.
int framesUntilSound(FluidSynthEngine& engine, std::uint32_t noteOn)
{
    constexpr int Threshold = 64;
    constexpr int MaxRequests = 200;
    std::vector<std::int16_t> request(2 * RequestFrames);
    engine.play(noteOn);
    for (int r = 0; r < MaxRequests; ++r) {
        engine.render(request.data(), RequestFrames);
        const auto loud = std::find_if(request.begin(), request.end(), [](std::int16_t s) { return std::abs(s) > Threshold; });
        if (loud != request.end())
            return r * RequestFrames + int(loud - request.begin()) / 2;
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

    // A note-on waits for the server's next request, then for the rest of the queue ahead of it.
    const double soundMs = 1000.0 * frames / FluidSynthEngine::SampleRate;
    const double requestMs = 1000.0 * RequestFrames / FluidSynthEngine::SampleRate;
    const double bufferMs = SynthStreamFeeder::FirstQueueMilliseconds;
    std::printf("soundfont_load_ms: %.1f ms\n", loadMs);
    std::printf("note_on_to_sound_ms: %.2f ms\n", soundMs);
    std::printf("output_buffer_ms: %.2f ms\n", bufferMs);
    std::printf("note_on_to_audible_ms: %.2f ms (up to %.2f ms)\n", soundMs + bufferMs - requestMs, soundMs + bufferMs);
    return frames < 0 ? 1 : 0;
}
