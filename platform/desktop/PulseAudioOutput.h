#pragma once

#include "platform/desktop/SynthAudioOutput.h"

#include <atomic>
#include <thread>

typedef struct pa_simple pa_simple;

// Plays a synthesizer engine on the desktop's sound server (PulseAudio, or PipeWire in its
// place). The engine renders in short blocks, so a note starts soon after its note-on, into a
// stream that keeps enough sound queued for the server never to run dry.
class PulseAudioOutput : public SynthAudioOutput {
public:
    // Rendered a block at a time: a note-on waits for the next block at most.
    static constexpr int BlockFrames = 128;
    // Sound queued at the server. Less ran dry now and then on a busy desktop, leaving gaps
    // of silence inside notes; a note is heard this long after its block is rendered.
    static constexpr int QueuedMilliseconds = 20;

    // Nothing when no sound server answers.
    static std::unique_ptr<PulseAudioOutput> start(FluidSynthEngine& engine);
    ~PulseAudioOutput() override;

private:
    PulseAudioOutput(FluidSynthEngine& engine, pa_simple* stream);
    void run();

    FluidSynthEngine& engine;
    pa_simple* stream;
    std::atomic<bool> stopping{false};
    std::thread renderer;
};
