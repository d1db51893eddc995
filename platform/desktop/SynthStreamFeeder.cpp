#include "platform/desktop/SynthStreamFeeder.h"

#include "platform/desktop/FluidSynthEngine.h"
#include "platform/desktop/PlaybackStream.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int RestAfterFrames = FluidSynthEngine::SampleRate / 1000 * SynthStreamFeeder::RestAfterMilliseconds;

bool audible(const std::vector<std::int16_t>& samples, int count)
{
    return std::any_of(samples.begin(), samples.begin() + count,
        [](std::int16_t s) { return std::abs(int(s)) > SynthStreamFeeder::InaudibleLevel; });
}

} // namespace

SynthStreamFeeder::SynthStreamFeeder(FluidSynthEngine& engine, PlaybackStream& stream)
    : engine(engine)
    , stream(stream)
{
}

void SynthStreamFeeder::fill(int frames)
{
    if (frames <= 0)
        return;
    const auto count = std::size_t(2 * frames);
    if (samples.size() < count)
        samples.resize(count);
    if (isResting) {
        // A request sent before the server took the pause: silence keeps the queue full, so
        // that the stream plays on at once when it wakes, and costs no rendering.
        std::fill_n(samples.begin(), count, 0);
        stream.write(samples.data(), frames);
        return;
    }
    engine.render(samples.data(), frames);
    if (engine.activeVoices() > 0 || audible(samples, int(count)))
        quietFrames = 0;
    else
        quietFrames += frames;
    stream.write(samples.data(), frames);
    // What is queued now is silence too: it plays out when the stream plays again.
    if (quietFrames >= RestAfterFrames) {
        isResting = true;
        stream.pause();
    }
}

void SynthStreamFeeder::underrun()
{
    if (queue >= LongestQueueMilliseconds)
        return;
    queue = std::min(queue + QueueStepMilliseconds, LongestQueueMilliseconds);
    stream.setQueue(queue);
}

void SynthStreamFeeder::wake()
{
    quietFrames = 0;
    if (!isResting)
        return;
    isResting = false;
    stream.resume();
}
