/*
 * Tests the composer's keyboard mapping. ComposerKeyDown turns a virtual-key code and a playing
 * flag into a KeyCommand, and for some keys asks that the insert button take focus.
 * FindComputerPianoKey gives a piano key's semitone offset and velocity, and RepeatsWhileHeld says
 * whether holding the key repeats it. Separate tests check walking from the last key, the wrapping
 * note-value steps and the attribute cycle.
 */
#include "composer/model/ComposerKeys.h"

#include "music/ComputerPianoKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The expected note is base plus the key's offset: 'Z' is 0, 'M' 11, 'Q' 12 and 'P' 28. Key 8 is
// offset 32, so base 48 gives 80 and base 60 gives 92. 'P' alone here has velocity 100.
struct PianoCase {
    int virtualKey;
    int base;
    int note;
    int velocity;
};

class ComposerPianoKeysTest : public ::testing::TestWithParam<PianoCase> {};

TEST_P(ComposerPianoKeysTest, KeySoundsItsNoteAboveTheBase)
{
    const PianoCase c = GetParam();
    EXPECT_EQ(ComposerKeyDown(c.virtualKey, false).command, KeyCommand::Piano);
    const std::optional<ComputerPianoKey> key = FindComputerPianoKey(c.virtualKey);
    ASSERT_TRUE(key);
    EXPECT_EQ(c.base + key->offset, c.note);
    EXPECT_EQ(key->velocity, c.velocity);
}

INSTANTIATE_TEST_SUITE_P(Table, ComposerPianoKeysTest,
    ::testing::Values(PianoCase{'Z', 48, 48, 90}, PianoCase{'M', 48, 59, 90}, PianoCase{'Q', 48, 60, 90},
        PianoCase{'P', 48, 76, 100}, PianoCase{186, 48, 77, 90}, PianoCase{8, 48, 80, 90},
        PianoCase{8, 60, 92, 90}, PianoCase{'Z', 36, 36, 90}, PianoCase{188, 48, 60, 90},
        PianoCase{'L', 48, 61, 90}));

TEST(ComposerKeysTest, PianoKeysNeverRepeatAndDuringPlaybackOnlyTheNineExtensionKeysPlay)
{
    // These 29 row keys play only when idle. During playback, only the nine extension keys below
    // still play, and no piano key repeats while held.
    const std::vector<int> rows = {'Z', 'S', 'X', 'D', 'C', 'V', 'G', 'B', 'H', 'N', 'J', 'M', 'Q', '2', 'W',
        '3', 'E', 'R', '5', 'T', '6', 'Y', '7', 'U', 'I', '9', 'O', '0', 'P'};
    const std::vector<int> extensions = {188, 'L', 190, 192, 189, 186, 221, 187, 8};
    for (const int key : rows) {
        EXPECT_EQ(ComposerKeyDown(key, false).command, KeyCommand::Piano) << key;
        EXPECT_EQ(ComposerKeyDown(key, true).command, KeyCommand::None) << key;
        EXPECT_FALSE(RepeatsWhileHeld(key)) << key;
    }
    for (const int key : extensions) {
        EXPECT_EQ(ComposerKeyDown(key, true).command, KeyCommand::Piano) << key;
        EXPECT_FALSE(RepeatsWhileHeld(key)) << key;
    }
}

// repeatsWhileHeld defaults to false, so only the cases that list true expect repeating.
struct FunctionKeyCase {
    int virtualKey;
    KeyCommand idle;
    KeyCommand playing;
    bool focusInsertButton;
    bool repeatsWhileHeld = false;
};

class ComposerFunctionKeysTest : public ::testing::TestWithParam<FunctionKeyCase> {};

TEST_P(ComposerFunctionKeysTest, CommandIdleAndWhilePlayingAndWhetherItRepeats)
{
    const FunctionKeyCase c = GetParam();
    EXPECT_EQ(ComposerKeyDown(c.virtualKey, false).command, c.idle);
    EXPECT_EQ(ComposerKeyDown(c.virtualKey, false).focusInsertButton, c.focusInsertButton);
    EXPECT_EQ(ComposerKeyDown(c.virtualKey, true).command, c.playing);
    EXPECT_EQ(RepeatsWhileHeld(c.virtualKey), c.repeatsWhileHeld);
}

// 118, 119, 120 and 122 keep their command during playback, and the others give None. 37 and 39
// walk like 116 and 117, but they also focus the insert button and do not repeat. 121, 13 and 'A'
// do nothing.
INSTANTIATE_TEST_SUITE_P(Table, ComposerFunctionKeysTest,
    ::testing::Values(FunctionKeyCase{115, KeyCommand::DelayedPlay, KeyCommand::None, false},
        FunctionKeyCase{116, KeyCommand::WalkDown, KeyCommand::None, false, true},
        FunctionKeyCase{117, KeyCommand::WalkUp, KeyCommand::None, false, true},
        FunctionKeyCase{118, KeyCommand::LongerValue, KeyCommand::LongerValue, false, true},
        FunctionKeyCase{119, KeyCommand::ShorterValue, KeyCommand::ShorterValue, false, true},
        FunctionKeyCase{120, KeyCommand::PlayStop, KeyCommand::PlayStop, false},
        FunctionKeyCase{121, KeyCommand::None, KeyCommand::None, false},
        FunctionKeyCase{122, KeyCommand::NextAttribute, KeyCommand::NextAttribute, false, true},
        FunctionKeyCase{123, KeyCommand::InsertRest, KeyCommand::None, false, true},
        FunctionKeyCase{37, KeyCommand::WalkDown, KeyCommand::None, true},
        FunctionKeyCase{39, KeyCommand::WalkUp, KeyCommand::None, true},
        FunctionKeyCase{38, KeyCommand::CursorUp, KeyCommand::None, false},
        FunctionKeyCase{40, KeyCommand::CursorDown, KeyCommand::None, false},
        FunctionKeyCase{13, KeyCommand::None, KeyCommand::None, false},
        FunctionKeyCase{'A', KeyCommand::None, KeyCommand::None, false}));

TEST(ComposerKeysTest, WalkedKeysStartBesideMiddleCAndStopAtTheEnds)
{
    // With no last key, walking up gives 24 and down gives 23. Walking stops with nullopt below 0
    // and above 59.
    EXPECT_EQ(WalkedKey(NoLastKey, 1), 24);
    EXPECT_EQ(WalkedKey(NoLastKey, -1), 23);
    EXPECT_EQ(WalkedKey(30, 1), 31);
    EXPECT_EQ(WalkedKey(30, -1), 29);
    EXPECT_EQ(WalkedKey(1, -1), 0);
    EXPECT_EQ(WalkedKey(0, -1), std::nullopt);
    EXPECT_EQ(WalkedKey(58, 1), 59);
    EXPECT_EQ(WalkedKey(59, 1), std::nullopt);
    for (const int key : {116, 117, 37, 39})
        EXPECT_TRUE(ReleasesWalkedKey(key));
    EXPECT_FALSE(ReleasesWalkedKey(38));
}

TEST(ComposerKeysTest, NoteValuesWrapBothWays)
{
    // Note values run 0..6. Longer lowers the index and shorter raises it, so 0 wraps to 6 and 6
    // to 0.
    EXPECT_EQ(LongerNoteValue(2), 1);
    EXPECT_EQ(LongerNoteValue(0), 6);
    EXPECT_EQ(ShorterNoteValue(2), 3);
    EXPECT_EQ(ShorterNoteValue(6), 0);
}

TEST(ComposerKeysTest, AttributeCycleVisitsEveryAttributeOnce)
{
    const std::vector<EntryAttribute> cycle = {AttributeDot, AttributeStaccato, AttributeAppoggiato,
        AttributeAccent, AttributeTie, AttributeTriplet, AttributeNone};
    // Starting from AttributeNone, seven steps visit each attribute once in this order and end
    // back at None.
    int attribute = AttributeNone;
    for (const EntryAttribute expected : cycle) {
        attribute = NextAttributeInCycle(attribute);
        EXPECT_EQ(attribute, expected);
    }
}

} // namespace
