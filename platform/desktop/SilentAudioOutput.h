#pragma once

#include "platform/desktop/SynthAudioOutput.h"

#include <condition_variable>
#include <mutex>
#include <thread>

class FluidSynthEngine;

// Plays a synthesizer engine into nothing, at the pace of a sound card: notes start, ring and
// end as they would be heard, so the synthesizer works on a machine without any audio output.
class SilentAudioOutput : public SynthAudioOutput {
public:
    explicit SilentAudioOutput(FluidSynthEngine& engine);
    ~SilentAudioOutput() override;

private:
    void run();

    FluidSynthEngine& engine;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread renderer;
};
