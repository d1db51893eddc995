/*
 * Checks the map from computer key codes to semitone offsets and velocities, and the three-step
 * cycle of the keyboard's base note.
 */
#include "music/ComputerPianoKeys.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Each row of the keyboard, left to right, with the semitones its keys stand for.
TEST(ComputerPianoKeys, RowsRunUpTheKeyboardLikeAPiano)
{
    // Letters and digits are looked up by their character codes; each key's semitone is its
    // position in the row plus the row's start, 0 or 12.
    const std::pair<const char*, std::vector<int>> rows[] = {
        {"ZSXDCVGBHNJM", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"Q2W3ER5T6Y7UI9O0P", {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
    };
    for (const auto& [keys, offsets] : rows) {
        for (size_t i = 0; i < offsets.size(); ++i) {
            const auto key = FindComputerPianoKey(keys[i]);
            ASSERT_TRUE(key) << keys[i];
            EXPECT_EQ(key->offset, offsets[i]) << keys[i];
            // Only P uses velocity 100.
            EXPECT_EQ(key->velocity, keys[i] == 'P' ? 100 : 90) << keys[i];
        }
    }
    // comma, L, full stop, ò, hyphen, è, ì, plus, Backspace
    const std::pair<int, int> punctuation[]
        = {{188, 12}, {'L', 13}, {190, 14}, {192, 15}, {189, 16}, {186, 29}, {221, 30}, {187, 31}, {8, 32}};
    for (const auto& [code, offset] : punctuation) {
        const auto key = FindComputerPianoKey(code);
        ASSERT_TRUE(key) << code;
        EXPECT_EQ(key->offset, offset) << code;
        EXPECT_EQ(key->velocity, 90) << code;
    }
    // Codes with no note give an empty result.
    for (const int silent : {int('A'), int('F'), int('K'), int('1'), int('4'), int('8'), 27, 13, 32})
        EXPECT_FALSE(FindComputerPianoKey(silent)) << silent;
}

TEST(ComputerPianoKeys, OctaveStepsThroughThreeBasesAndLeavesOthers)
{
    // Bases 36, 48 and 60 follow one another and wrap around; 50 is outside the cycle and comes
    // back unchanged.
    EXPECT_EQ(NextKeyboardBaseNote(36), 48);
    EXPECT_EQ(NextKeyboardBaseNote(48), 60);
    EXPECT_EQ(NextKeyboardBaseNote(60), 36);
    EXPECT_EQ(NextKeyboardBaseNote(50), 50);
}

} // namespace
