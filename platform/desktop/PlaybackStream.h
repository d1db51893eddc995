#pragma once

#include <cstdint>

// A sound server's playback stream, as the synthesizer's renderer drives it.
class PlaybackStream {
public:
    virtual ~PlaybackStream() = default;

    // Queues interleaved stereo frames behind those already queued.
    virtual void write(const std::int16_t* samples, int frames) = 0;
    // Holds playback where it is; the server asks for no frames until resume().
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Asks the server to keep this much sound queued ahead of what it plays.
    virtual void setQueue(int milliseconds) = 0;
};
