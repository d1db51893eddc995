/*
 * Checks the note-reading rules against fixed tables: which key codes give which of seven answers,
 * and how elapsed seconds are written.
 */
#include "reading/NoteReadingRules.h"

#include <gtest/gtest.h>

namespace {

TEST(NoteReadingRulesTest, AnswerKeys)
{
    const struct {
        int key;
        int answer;
    } cases[] = {
        {68, 1}, {97, 2}, {70, 3}, {98, 4}, {71, 5}, {99, 6}, {72, 7},
        // the digit row, the other keypad digits and neighbouring letters answer nothing
        {49, 0}, {50, 0}, {51, 0}, {100, 0}, {102, 0}, {69, 0}, {27, 0}, {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerForKey(c.key), c.answer) << c.key;
}

// Seconds are truncated and minutes wrap at the hour. For example, 3727 s is 62 min 7 s, shown as
// 2:7. Neither field gets a leading zero.
TEST(NoteReadingRulesTest, TimeTakenShowsMinutesWithinTheHourAndSeconds)
{
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "0:0 mm:ss"},
        {5.9, "0:5 mm:ss"},
        {125, "2:5 mm:ss"},
        {3600 + 2 * 60 + 7, "2:7 mm:ss"},
        {59 * 60 + 59, "59:59 mm:ss"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeTakenText(c.seconds), c.text) << c.seconds;
}

} // namespace
