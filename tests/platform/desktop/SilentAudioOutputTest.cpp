#include "platform/desktop/FluidSynthEngine.h"
#include "platform/desktop/SilentAudioOutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

constexpr std::uint32_t MiddleC = 0x643C90; // note-on, channel 1, velocity 100
constexpr std::uint32_t MiddleCOff = 0x003C90;

// Waits, without asserting how long it takes, until the renderer reaches the state asked for.
bool becomes(const std::function<bool()>& state)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!state()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(SilentAudioOutputTest, RestsWhileNothingSoundsAndPlaysTheNextNoteThrough)
{
    FluidSynthEngine engine;
    ASSERT_TRUE(engine.loadSoundfont(generalMidiSoundfonts()));
    SilentAudioOutput output(engine);

    ASSERT_TRUE(becomes([&] { return output.resting(); }));

    engine.play(MiddleC);
    output.wake();
    EXPECT_FALSE(output.resting());
    // The note rings on, as it would be heard, until it is let go of and has died away.
    ASSERT_TRUE(becomes([&] { return engine.activeVoices() > 0; }));
    EXPECT_FALSE(output.resting());

    engine.play(MiddleCOff);
    output.wake();
    EXPECT_TRUE(becomes([&] { return engine.activeVoices() == 0 && output.resting(); }));
}

} // namespace
