/*
 * Checks the key spelling tables: each spelling's Italian and English names and MIDI note, which
 * keyboard keys count as that note, the 21-entry chromatic list and the 7-entry white-key list.
 */
#include "music/KeySpellings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

namespace {

struct SpellingCase {
    const char* italian;
    const char* english;
    int note;
    std::vector<int> rightKeys;
};

void PrintTo(const SpellingCase& c, std::ostream* os)
{
    *os << c.italian;
}

class KeySpellingTest : public ::testing::TestWithParam<SpellingCase> {};

// Spelling numbers run from 1 to the count; the pointer refers to the table entry that
// KeySpellingOf returns by reference.
const KeySpelling* FindSpelling(const char* italian)
{
    for (int number = 1; number <= KeySpellingCount(false); ++number)
        if (std::strcmp(KeySpellingOf(number, false).italian, italian) == 0)
            return &KeySpellingOf(number, false);
    return nullptr;
}

// Every key of the asked pitch class is right, in any octave, and no other key.
TEST_P(KeySpellingTest, TheSpellingSoundsItsNoteAndMatchesTheKeysOfItsPitchClass)
{
    const SpellingCase& c = GetParam();
    const KeySpelling* spelling = FindSpelling(c.italian);
    ASSERT_NE(spelling, nullptr);
    EXPECT_STREQ(spelling->english, c.english);
    EXPECT_EQ(spelling->note, c.note);

    // Keys from -1 to 60 are tried, so the cases also show that -1 and 60 never match.
    std::vector<int> matching;
    for (int key = -1; key <= 60; ++key)
        if (IsKeyOfNote(key, spelling->note))
            matching.push_back(key);
    EXPECT_EQ(matching, c.rightKeys);
}

INSTANTIATE_TEST_SUITE_P(Spellings, KeySpellingTest,
    ::testing::Values(SpellingCase{"Mib", "Eb", 63, {3, 15, 27, 39, 51}},
        SpellingCase{"Re#", "D#", 63, {3, 15, 27, 39, 51}}, SpellingCase{"Si#", "B#", 72, {0, 12, 24, 36, 48}},
        SpellingCase{"Dob", "Cb", 59, {11, 23, 35, 47, 59}}, SpellingCase{"Mi#", "E#", 65, {5, 17, 29, 41, 53}},
        SpellingCase{"Fab", "Fb", 64, {4, 16, 28, 40, 52}}, SpellingCase{"Solb", "Gb", 66, {6, 18, 30, 42, 54}},
        SpellingCase{"Sol", "G", 67, {7, 19, 31, 43, 55}}));

TEST(KeySpellings, TwentyOneSpellingsRunFromCFlatToBSharp)
{
    ASSERT_EQ(KeySpellingCount(false), 21);
    EXPECT_STREQ(KeySpellingOf(1, false).italian, "Dob");
    EXPECT_STREQ(KeySpellingOf(21, false).english, "B#");
}

TEST(KeySpellings, WhiteKeysAreTheSevenNaturalsOfTheOctaveFromMiddleC)
{
    ASSERT_EQ(KeySpellingCount(true), 7);
    // The white-key list uses the Italian natural names, starting from Do.
    const int notes[] = {60, 62, 64, 65, 67, 69, 71};
    const char* names[] = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
    for (int number = 1; number <= 7; ++number) {
        EXPECT_EQ(KeySpellingOf(number, true).note, notes[number - 1]);
        EXPECT_STREQ(KeySpellingOf(number, true).italian, names[number - 1]);
    }
}

} // namespace
