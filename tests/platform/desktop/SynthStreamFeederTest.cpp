#include "platform/desktop/FluidSynthEngine.h"
#include "platform/desktop/PlaybackStream.h"
#include "platform/desktop/SynthStreamFeeder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The server asks for 5 ms of sound at a time.
constexpr int Request = FluidSynthEngine::SampleRate / 200;
constexpr int RestAfterFrames = FluidSynthEngine::SampleRate / 1000 * SynthStreamFeeder::RestAfterMilliseconds;
constexpr std::uint32_t MiddleC = 0x643C90; // note-on, channel 1, velocity 100
constexpr std::uint32_t MiddleCOff = 0x003C90;

// A playback stream without a server: it keeps what is written and what it was told.
class FakeStream : public PlaybackStream {
public:
    void write(const std::int16_t* samples, int frames) override { written.insert(written.end(), samples, samples + 2 * frames); }
    void pause() override { paused = true; }
    void resume() override { paused = false; }
    void setQueue(int milliseconds) override { queues.push_back(milliseconds); }

    int writtenFrames() const { return int(written.size() / 2); }
    int level(int frame) const { return std::max(std::abs(int(written[2 * frame])), std::abs(int(written[2 * frame + 1]))); }
    // The loudest sample of frames [from, to).
    int peak(int from, int to) const
    {
        int loudest = 0;
        for (int f = from; f < to; ++f)
            loudest = std::max(loudest, level(f));
        return loudest;
    }

    std::vector<std::int16_t> written;
    bool paused = false;
    std::vector<int> queues;
};

struct SynthStreamFeederTest : ::testing::Test {
    SynthStreamFeederTest() { engine.loadSoundfont(generalMidiSoundfonts()); }

    // The server asks for more each time a request has played, as long as the stream plays.
    void play(double seconds)
    {
        for (int frame = 0; frame < seconds * FluidSynthEngine::SampleRate; frame += Request)
            if (!stream.paused)
                feeder.fill(Request);
    }
    void send(std::uint32_t message)
    {
        engine.play(message);
        feeder.wake();
    }

    FluidSynthEngine engine;
    FakeStream stream;
    SynthStreamFeeder feeder{engine, stream};
};

TEST_F(SynthStreamFeederTest, NoteAfterALongSilenceWakesTheStreamAndItsFirstFramesCarryTheNote)
{
    ASSERT_TRUE(engine.hasSoundfont());
    play(1.0);
    ASSERT_TRUE(stream.paused);
    ASSERT_TRUE(feeder.resting());
    const int rested = stream.writtenFrames();
    EXPECT_LT(rested, RestAfterFrames + Request);

    // A request the server sent before it took the pause gets plain zeros: rendered silence
    // would carry the engine's dither noise.
    feeder.fill(Request);
    play(30.0);
    ASSERT_EQ(stream.writtenFrames(), rested + Request);
    EXPECT_EQ(stream.peak(rested, rested + Request), 0);

    send(MiddleC);
    EXPECT_FALSE(stream.paused);
    const int woken = stream.writtenFrames();
    play(0.1);
    // The note's attack sounds in the first frames after the rest, and it rings on.
    EXPECT_GT(stream.peak(woken, woken + Request), 10 * SynthStreamFeeder::InaudibleLevel);
    EXPECT_GT(stream.peak(woken + Request, stream.writtenFrames()), 100 * SynthStreamFeeder::InaudibleLevel);
}

TEST_F(SynthStreamFeederTest, HeldNoteKeepsPlayingAndTheStreamRestsOnlyOnceItsTailsAreInaudible)
{
    ASSERT_TRUE(engine.hasSoundfont());
    send(0x13C0); // church organ, which sounds as long as its key is held
    send(MiddleC);
    play(3.0);
    EXPECT_FALSE(stream.paused);
    const int released = stream.writtenFrames();
    send(MiddleCOff);
    play(5.0);

    ASSERT_TRUE(stream.paused);
    const int rested = stream.writtenFrames();
    // The release and the reverb ring on after the key...
    EXPECT_GT(stream.peak(released, released + Request), 100 * SynthStreamFeeder::InaudibleLevel);
    int lastAudible = rested - 1;
    while (lastAudible > released && stream.level(lastAudible) <= SynthStreamFeeder::InaudibleLevel)
        --lastAudible;
    // ... and the stream rests only once they have been inaudible long enough, yet soon.
    EXPECT_GE(rested - lastAudible - 1, RestAfterFrames);
    EXPECT_LT(rested - released, 3 * FluidSynthEngine::SampleRate);
}

TEST_F(SynthStreamFeederTest, EachUnderrunGrowsTheQueueOneStepUpToTheCapAndItStaysGrown)
{
    struct Row {
        int underruns;
        std::vector<int> queues;
    };
    const Row rows[] = {
        {0, {}},
        {1, {30}},
        {3, {30, 40, 50}},
        {12, {30, 40, 50, 60}},
    };
    for (const Row& row : rows) {
        FakeStream stream;
        SynthStreamFeeder feeder(engine, stream);
        ASSERT_EQ(feeder.queueMilliseconds(), SynthStreamFeeder::FirstQueueMilliseconds);
        for (int i = 0; i < row.underruns; ++i)
            feeder.underrun();
        // A rest and the next message leave the queue as it has grown.
        while (!stream.paused)
            feeder.fill(Request);
        feeder.wake();

        EXPECT_EQ(stream.queues, row.queues) << row.underruns << " underruns";
        EXPECT_EQ(feeder.queueMilliseconds(), row.queues.empty() ? SynthStreamFeeder::FirstQueueMilliseconds : row.queues.back());
    }
}

} // namespace
