#pragma once

#include "platform/desktop/PlaybackStream.h"
#include "platform/desktop/SynthAudioOutput.h"
#include "platform/desktop/SynthStreamFeeder.h"

#include <sys/types.h>

typedef struct pa_threaded_mainloop pa_threaded_mainloop;
typedef struct pa_context pa_context;
typedef struct pa_stream pa_stream;

// Plays a synthesizer engine on the desktop's sound server (PulseAudio, or PipeWire in its
// place). The thread that talks to the server renders what the server asks for, when it asks;
// while nothing sounds the stream rests and the thread sleeps.
class PulseAudioOutput : public SynthAudioOutput, private PlaybackStream {
public:
    // The name of the thread that renders, as system tools show it.
    static constexpr const char* ThreadName = "synth-audio";
    // The real-time priority asked for the thread, as FluidSynth asks for its own audio threads.
    static constexpr int RealtimePriority = 60;
    // The server asks for a quarter of the queue at a time. Its own buffer then holds about as
    // much, and the rest of the queue, half of it, covers the time the renderer takes to answer.
    static constexpr int RequestsPerQueue = 4;

    // Nothing when no sound server answers.
    static std::unique_ptr<PulseAudioOutput> start(FluidSynthEngine& engine);
    ~PulseAudioOutput() override;

    void wake() override;
    // The sound queued at the server now, grown after the times it ran dry.
    int queueMilliseconds() const;

private:
    explicit PulseAudioOutput(FluidSynthEngine& engine);
    bool connect();
    void disconnect();
    // Renders as much as the server has room for.
    void fillRoom();

    void write(const std::int16_t* samples, int frames) override;
    void pause() override;
    void resume() override;
    void setQueue(int milliseconds) override;

    pa_threaded_mainloop* mainloop;
    bool running = false;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    SynthStreamFeeder feeder;
    pid_t renderer = 0;
};
