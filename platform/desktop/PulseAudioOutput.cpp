/*
 * Plays the built-in synthesizer through a PulseAudio server. start() connects a context and a
 * playback stream on a threaded main loop, and asks for real-time scheduling for the loop's
 * thread. From then on, the server's write requests run fillRoom on that thread, which passes the
 * free room to the feeder. Any access to the context, the stream or the feeder from another thread
 * must hold the loop lock, as wake() and queueMilliseconds() do.
 */
#include "platform/desktop/PulseAudioOutput.h"

#include "platform/desktop/FluidSynthEngine.h"
#include "platform/desktop/RealtimeScheduling.h"

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr int BytesPerFrame = 2 * sizeof(std::int16_t);

// The queue is all the server holds, its own buffer included (the stream adjusts its latency):
// a note is heard at most this long after it is rendered.
pa_buffer_attr bufferFor(int queueMilliseconds)
{
    // 48 frames per millisecond at 4 bytes a frame, so 40 ms gives 48 * 40 * 4 = 7680 bytes.
    const auto queue = std::uint32_t(FluidSynthEngine::SampleRate / 1000 * queueMilliseconds * BytesPerFrame);
    pa_buffer_attr buffer{};
    // A value of (uint32_t)-1 leaves that field to the server's default.
    buffer.maxlength = std::uint32_t(-1);
    buffer.tlength = queue;
    buffer.prebuf = std::uint32_t(-1);
    // The server asks for more data once this much room has opened.
    buffer.minreq = queue / PulseAudioOutput::RequestsPerQueue;
    buffer.fragsize = std::uint32_t(-1);
    return buffer;
}

// Holds the loop's lock, without which no other thread may touch the context or the stream.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : loop(loop) { pa_threaded_mainloop_lock(loop); }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* loop;
};

// The program does not wait for the server's answer; an operation refused at once is nothing.
void release(pa_operation* operation)
{
    if (operation)
        pa_operation_unref(operation);
}

} // namespace

std::unique_ptr<PulseAudioOutput> PulseAudioOutput::start(FluidSynthEngine& engine)
{
    std::unique_ptr<PulseAudioOutput> output(new PulseAudioOutput(engine));
    // On failure the output is destroyed, and its destructor frees whatever connect() had already
    // built.
    if (!output->connect())
        return nullptr;
    // The state callback records the loop thread's id; 0 means the callback never ran there, so no
    // thread is promoted.
    if (output->renderer != 0)
        askRealtimeScheduling(output->renderer, RealtimePriority);
    return output;
}

PulseAudioOutput::PulseAudioOutput(FluidSynthEngine& engine)
    : mainloop(pa_threaded_mainloop_new())
    , feeder(engine, *this)
{
}

PulseAudioOutput::~PulseAudioOutput()
{
    disconnect();
}

bool PulseAudioOutput::connect()
{
    if (!mainloop)
        return false;
    pa_threaded_mainloop_set_name(mainloop, ThreadName);
    context = pa_context_new(pa_threaded_mainloop_get_api(mainloop), "Varimbo");
    if (!context)
        return false;
    const auto changed = [](auto*, void* self) {
        auto* output = static_cast<PulseAudioOutput*>(self);
        // This callback serves both the context and the stream; the signal wakes the waiting loops
        // in connect() and disconnect() so they can check the new state.
        if (pa_threaded_mainloop_in_thread(output->mainloop))
            output->renderer = gettid();
        pa_threaded_mainloop_signal(output->mainloop, 0);
    };
    pa_context_set_state_callback(context, changed, this);
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        return false;
    running = pa_threaded_mainloop_start(mainloop) == 0;
    if (!running)
        return false;

    const LoopLock lock(mainloop);
    // pa_threaded_mainloop_wait gives up the lock while it sleeps. A failed or terminated context
    // ends the wait, and connect() returns false.
    for (pa_context_state_t state; (state = pa_context_get_state(context)) != PA_CONTEXT_READY;) {
        if (!PA_CONTEXT_IS_GOOD(state))
            return false;
        pa_threaded_mainloop_wait(mainloop);
    }
    // Signed 16-bit little-endian stereo at the engine's rate, the layout that render() produces.
    const pa_sample_spec format{PA_SAMPLE_S16LE, FluidSynthEngine::SampleRate, 2};
    stream = pa_stream_new(context, "Built-in synthesizer", &format, nullptr);
    if (!stream)
        return false;
    pa_stream_set_state_callback(stream, changed, this);
    pa_stream_set_write_callback(
        stream, [](pa_stream*, std::size_t, void* self) { static_cast<PulseAudioOutput*>(self)->fillRoom(); }, this);
    pa_stream_set_underflow_callback(
        stream, [](pa_stream*, void* self) { static_cast<PulseAudioOutput*>(self)->feeder.underrun(); }, this);
    const pa_buffer_attr buffer = bufferFor(feeder.queueMilliseconds());
    // With this flag, the target length covers the whole latency, including the server's own
    // buffer.
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY);
    if (pa_stream_connect_playback(stream, nullptr, &buffer, flags, nullptr, nullptr) < 0)
        return false;
    for (pa_stream_state_t state; (state = pa_stream_get_state(stream)) != PA_STREAM_READY;) {
        if (!PA_STREAM_IS_GOOD(state))
            return false;
        pa_threaded_mainloop_wait(mainloop);
    }
    return true;
}

void PulseAudioOutput::disconnect()
{
    if (!mainloop)
        return;
    // Without a started loop thread, there is nothing to wait for.
    if (running) {
        // The server lets go of the stream while it is still fed, so that it never runs dry.
        const LoopLock lock(mainloop);
        if (stream && pa_stream_disconnect(stream) == 0)
            while (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
                pa_threaded_mainloop_wait(mainloop);
        if (context)
            pa_context_disconnect(context);
    }
    // The lock's scope ended above, before stop(), because stop() waits for the loop thread to
    // finish.
    pa_threaded_mainloop_stop(mainloop);
    if (stream)
        pa_stream_unref(stream);
    if (context)
        pa_context_unref(context);
    pa_threaded_mainloop_free(mainloop);
}

void PulseAudioOutput::fillRoom()
{
    // Also what the server asked for while the stream rested.
    const std::size_t room = pa_stream_writable_size(stream);
    // The size is (size_t)-1 on error, and then nothing is rendered; otherwise 7680 bytes of room
    // becomes 1920 frames.
    if (room != std::size_t(-1))
        feeder.fill(int(room / BytesPerFrame));
}

void PulseAudioOutput::wake()
{
    // Called from other threads, so the loop lock guards the feeder.
    const LoopLock lock(mainloop);
    feeder.wake();
}

int PulseAudioOutput::queueMilliseconds() const
{
    const LoopLock lock(mainloop);
    return feeder.queueMilliseconds();
}

void PulseAudioOutput::write(const std::int16_t* samples, int frames)
{
    // Takes no lock of its own; like pause(), resume() and setQueue(), it must run on the loop
    // thread or under LoopLock. With no free callback, the server copies the samples, so the
    // buffer can be reused at once; PA_SEEK_RELATIVE places them after those already queued.
    pa_stream_write(stream, samples, std::size_t(frames) * BytesPerFrame, nullptr, 0, PA_SEEK_RELATIVE);
}

void PulseAudioOutput::pause()
{
    release(pa_stream_cork(stream, 1, nullptr, nullptr));
}

void PulseAudioOutput::resume()
{
    release(pa_stream_cork(stream, 0, nullptr, nullptr));
}

void PulseAudioOutput::setQueue(int milliseconds)
{
    const pa_buffer_attr buffer = bufferFor(milliseconds);
    // The new sizes apply once the server handles the request; no answer is awaited.
    release(pa_stream_set_buffer_attr(stream, &buffer, nullptr, nullptr));
}
