#pragma once

#include <cstdint>
#include <vector>

class FluidSynthEngine;
class PlaybackStream;

// Feeds a synthesizer engine into a playback stream. It renders what the server asks for while
// anything sounds, lets the stream rest once nothing is heard any more, wakes it for the next
// message, and keeps more sound queued after each time the server ran dry.
class SynthStreamFeeder {
public:
    // Sound queued at the server at first: a note is heard at most this long after the frames
    // that carry it are rendered.
    static constexpr int FirstQueueMilliseconds = 20;
    // After each time the server ran dry the queue grows by a step, up to the longest; it stays
    // grown, since a desktop that was once too busy will be again.
    static constexpr int QueueStepMilliseconds = 10;
    static constexpr int LongestQueueMilliseconds = 60;
    // Samples at or below this level (-72 dBFS) are not heard; the dither noise of silence stays under it.
    static constexpr int InaudibleLevel = 8;
    // The stream rests once no voice sounds and the reverb and chorus have been inaudible this long.
    static constexpr int RestAfterMilliseconds = 250;

    SynthStreamFeeder(FluidSynthEngine& engine, PlaybackStream& stream);

    // The server has room for this many frames.
    void fill(int frames);
    // The server ran out of sound before the next frames came.
    void underrun();
    // A message has reached the engine: a resting stream plays again, and the next frames
    // rendered carry the message.
    void wake();

    bool resting() const { return isResting; }
    int queueMilliseconds() const { return queue; }

private:
    FluidSynthEngine& engine;
    PlaybackStream& stream;
    std::vector<std::int16_t> samples;
    bool isResting = false;
    int quietFrames = 0;
    int queue = FirstQueueMilliseconds;
};
