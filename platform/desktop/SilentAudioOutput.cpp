#include "platform/desktop/SilentAudioOutput.h"

#include "platform/desktop/FluidSynthEngine.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

// One block of 10 ms, rendered on its own deadline as a sound card would ask for it.
constexpr int BlockFrames = FluidSynthEngine::SampleRate / 100;
constexpr std::chrono::microseconds BlockLength(1000000LL * BlockFrames / FluidSynthEngine::SampleRate);

} // namespace

SilentAudioOutput::SilentAudioOutput(FluidSynthEngine& engine)
    : engine(engine)
    , renderer([this] { run(); })
{
}

SilentAudioOutput::~SilentAudioOutput()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    renderer.join();
}

void SilentAudioOutput::run()
{
    std::vector<std::int16_t> block(2 * BlockFrames);
    auto deadline = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
        lock.unlock();
        engine.render(block.data(), BlockFrames);
        lock.lock();
        deadline += BlockLength;
        // After a stall the pace starts afresh instead of rushing through the missed blocks.
        const auto now = std::chrono::steady_clock::now();
        if (deadline < now)
            deadline = now;
        wake.wait_until(lock, deadline, [this] { return stopping; });
    }
}
