/*
 * Checks the pure reading rules: which key code gives which answer number, how a time in seconds
 * becomes the minutes-and-seconds text, and how DrawStaffPosition turns random values into a staff
 * position. The draw is fed from a queue of chosen values through a callback, so each case fixes
 * both the position drawn and how many values the draw consumed.
 */
#include "reading/NoteReadingRules.h"

#include <gtest/gtest.h>

#include <deque>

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
    // The seven keys listed first answer 1 to 7 in order; every other key, including zero, gives
    // 0.
    for (const auto& c : cases)
        EXPECT_EQ(AnswerForKey(c.key), c.answer) << c.key;
}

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
    // Hours are dropped and seconds are truncated, not padded: 3600 + 2 * 60 + 7 gives "2:7", and
    // 5.9 gives "0:5".
    for (const auto& c : cases)
        EXPECT_EQ(TimeTakenText(c.seconds), c.text) << c.seconds;
}

struct DrawCase {
    int low, high;
    std::deque<float> randoms;
    int position;
    size_t valuesUsed;
};

TEST(NoteReadingRulesTest, DrawSkipsWhatNamesNoNote)
{
    const float justBelowOne = 0.99999994f;
    // Worked cases: 40..44 with 0.5 scales to 2.5 and gives 40 + 2 = 42. In 14..64, 17.5/51 gives
    // 14 + 17 = 31, while 18.5/51 and 25.5/51 land on 32 and 39 in the gap, so the draw asks again
    // until 26.5/51 gives 40. Ranges holding no note, 32..39 and 0..5, return 0 and take no value.
    const DrawCase cases[] = {
        {44, 44, {0.7f}, 44, 1},
        {40, 44, {0.0f}, 40, 1},
        {40, 44, {justBelowOne, 0.5f}, 42, 2}, // single precision rounds up to 45
        {14, 64, {17.5f / 51}, 31, 1},
        {14, 64, {18.5f / 51, 25.5f / 51, 26.5f / 51}, 40, 3}, // 32 and 39 lie in the gap
        {11, 64, {justBelowOne, 0.0f}, 11, 2},            // single precision rounds up to 65
        {32, 39, {}, 0, 0},
        {0, 5, {}, 0, 0},
    };
    for (const DrawCase& c : cases) {
        std::deque<float> randoms = c.randoms;
        size_t used = 0;
        // The callback counts its calls and returns 0 once the queue is empty, so an extra draw
        // would fall on the low end and also raise the count checked below.
        const int position = DrawStaffPosition(c.low, c.high, [&] {
            ++used;
            const float r = randoms.empty() ? 0.0f : randoms.front();
            if (!randoms.empty())
                randoms.pop_front();
            return r;
        });
        EXPECT_EQ(position, c.position) << c.low << ".." << c.high;
        EXPECT_EQ(used, c.valuesUsed) << c.low << ".." << c.high;
    }
}

} // namespace
