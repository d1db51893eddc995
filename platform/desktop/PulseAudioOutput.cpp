#include "platform/desktop/PulseAudioOutput.h"

#include "platform/desktop/FluidSynthEngine.h"

#include <pulse/simple.h>

#include <pthread.h>
#include <sched.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int BytesPerFrame = 2 * sizeof(std::int16_t);
// The priority FluidSynth gives its own audio threads.
constexpr int RealtimePriority = 60;

} // namespace

std::unique_ptr<PulseAudioOutput> PulseAudioOutput::start(FluidSynthEngine& engine)
{
    const pa_sample_spec format{PA_SAMPLE_S16LE, FluidSynthEngine::SampleRate, 2};
    pa_buffer_attr buffer{};
    buffer.maxlength = std::uint32_t(-1);
    buffer.tlength = std::uint32_t(FluidSynthEngine::SampleRate * BytesPerFrame * QueuedMilliseconds / 1000);
    buffer.prebuf = std::uint32_t(-1);
    buffer.minreq = std::uint32_t(-1);
    buffer.fragsize = std::uint32_t(-1);
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "Varimbo", PA_STREAM_PLAYBACK, nullptr, "Built-in synthesizer", &format,
        nullptr, &buffer, &error);
    if (!stream)
        return nullptr;
    return std::unique_ptr<PulseAudioOutput>(new PulseAudioOutput(engine, stream));
}

PulseAudioOutput::PulseAudioOutput(FluidSynthEngine& engine, pa_simple* stream)
    : engine(engine)
    , stream(stream)
    , renderer([this] { run(); })
{
}

PulseAudioOutput::~PulseAudioOutput()
{
    stopping = true;
    renderer.join();
    pa_simple_free(stream);
}

void PulseAudioOutput::run()
{
    // Real-time priority where the system grants it, as audio threads have; otherwise the
    // thread runs on as it is.
    const sched_param priority{RealtimePriority};
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);
    std::vector<std::int16_t> block(2 * BlockFrames);
    while (!stopping) {
        engine.render(block.data(), BlockFrames);
        // Waits while the queue is full: the server's pace sets the renderer's.
        int error = 0;
        if (pa_simple_write(stream, block.data(), block.size() * sizeof(std::int16_t), &error) < 0)
            return;
    }
}
