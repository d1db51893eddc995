#include "platform/desktop/SilentAudioOutput.h"

#include "platform/desktop/FluidSynthEngine.h"

#include <chrono>

namespace {

// One block of 10 ms, rendered on its own deadline as a sound card would ask for it.
constexpr int BlockFrames = FluidSynthEngine::SampleRate / 100;
constexpr std::chrono::microseconds BlockLength(1000000LL * BlockFrames / FluidSynthEngine::SampleRate);

} // namespace

SilentAudioOutput::SilentAudioOutput(FluidSynthEngine& engine)
    : feeder(engine, *this)
    , renderer([this] { run(); })
{
}

SilentAudioOutput::~SilentAudioOutput()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    woken.notify_one();
    renderer.join();
}

void SilentAudioOutput::wake()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        feeder.wake();
    }
    woken.notify_one();
}

bool SilentAudioOutput::resting()
{
    const std::lock_guard<std::mutex> lock(mutex);
    return feeder.resting();
}

void SilentAudioOutput::run()
{
    auto deadline = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
        if (feeder.resting()) {
            woken.wait(lock, [this] { return stopping || !feeder.resting(); });
            // The pace starts afresh from the wake, as a sound card's would.
            deadline = std::chrono::steady_clock::now();
            continue;
        }
        feeder.fill(BlockFrames);
        deadline += BlockLength;
        // After a stall the pace starts afresh instead of rushing through the missed blocks.
        const auto now = std::chrono::steady_clock::now();
        if (deadline < now)
            deadline = now;
        woken.wait_until(lock, deadline, [this] { return stopping; });
    }
}
