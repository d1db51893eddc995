#pragma once

#include "platform/desktop/PlaybackStream.h"
#include "platform/desktop/SynthAudioOutput.h"
#include "platform/desktop/SynthStreamFeeder.h"

#include <condition_variable>
#include <mutex>
#include <thread>

class FluidSynthEngine;

// Plays a synthesizer engine into nothing, at the pace of a sound card: notes start, ring and
// end as they would be heard, so the synthesizer works on a machine without any audio output.
// Like a real stream it rests while nothing sounds, so silence costs nothing.
class SilentAudioOutput : public SynthAudioOutput, private PlaybackStream {
public:
    explicit SilentAudioOutput(FluidSynthEngine& engine);
    ~SilentAudioOutput() override;

    void wake() override;
    bool resting();

private:
    void run();

    // --- PlaybackStream: the frames go nowhere; a pause holds the pace until the next wake ---
    void write(const std::int16_t*, int) override {}
    void pause() override {}
    void resume() override {}
    void setQueue(int) override {}

    std::mutex mutex;
    std::condition_variable woken;
    SynthStreamFeeder feeder;
    bool stopping = false;
    std::thread renderer;
};
