/*
 * Checks ApplyArticulation, which sets an element's velocity and held ticks from its letter, its
 * length and a bar value, and leaves both unchanged for letters it does not act on.
 */
#include "music/Articulation.h"

#include <gtest/gtest.h>

namespace {

TEST(ArticulationTest, VelocityAndHeldTicksByLetter)
{
    // n and a hold the whole element at 98 and 127, s holds 6 of 32 ticks at 120, and t holds half
    // at 100. Bar 10 takes n from 98 to 88, bar 97 takes a from 127 to 30, and at bar 98 every
    // letter sounds at 2.
    const struct {
        char letter;
        std::int64_t elementTicks;
        int bar;
        int velocity;
        std::int64_t soundTicks;
    } cases[] = {
        {'n', 32, 0, 98, 32},
        {'a', 32, 0, 127, 32},
        {'s', 32, 0, 120, 6},
        {'t', 32, 0, 100, 16},
        {'s', 8, 0, 120, 1},   // a staccato sixteenth never sounds
        {'n', 32, 10, 88, 32}, // the bar attenuates
        {'a', 32, 97, 30, 32},
        {'n', 32, 98, 2, 32},  // the bar at its end still sounds, very softly
        {'a', 32, 98, 2, 32},
        {'s', 32, 98, 2, 6},
    };
    for (const auto& c : cases) {
        ElementSound sound;
        ApplyArticulation(c.letter, c.elementTicks, c.bar, sound);
        EXPECT_EQ(sound.velocity, c.velocity) << c.letter << " bar " << c.bar;
        EXPECT_EQ(sound.soundTicks, c.soundTicks) << c.letter << " ticks " << c.elementTicks;
    }
}

TEST(ArticulationTest, RestNeverSoundsAndOtherLettersKeepThePreviousElement)
{
    ElementSound sound{88, 24};
    // A rest marks soundTicks as -1 and keeps the velocity.
    ApplyArticulation('p', 32, 10, sound);
    EXPECT_EQ(sound.soundTicks, -1);
    EXPECT_EQ(sound.velocity, 88);

    ElementSound previous{100, 16};
    ApplyArticulation('x', 32, 10, previous);
    EXPECT_EQ(previous.velocity, 100);
    EXPECT_EQ(previous.soundTicks, 16);
}

} // namespace
