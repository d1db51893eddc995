/*
 * Checks how metronome settings are read. A beats-per-bar text of 1..9 gives the index of the last
 * beat and an accent letter for each beat. A note value of 1, 2, 4, 8 or 16 gives the beat in
 * quarters, and BeatTicks turns quarters into ticks at 32 a quarter. Each accent letter picks a
 * click key, while any other letter keeps the key passed in.
 */
#include "composer/playback/ComposerMetronome.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(ComposerMetronomeTest, BeatsPerBarGiveTheirAccents)
{
    const char* accents[] = {"a", "ab", "abb", "abbb", "abbcb", "abbcbb", "abbbcbb", "abbbcbbb", "abbcbbcbb"};
    for (int beats = 1; beats <= 9; ++beats) {
        const std::optional<BarOfBeats> bar = BarOfBeatsFor(QString::number(beats));
        ASSERT_TRUE(bar) << beats;
        EXPECT_EQ(bar->LastBeatIndex, beats - 1);
        EXPECT_EQ(bar->BarAccents, QString::fromLatin1(accents[beats - 1]));
    }
    for (const char* other : {"0", "10", "", " 2"})
        EXPECT_FALSE(BarOfBeatsFor(QString::fromLatin1(other))) << other;
}

TEST(ComposerMetronomeTest, BeatUnitsAndTheirTicks)
{
    const struct {
        const char* noteValue;
        double quarters;
        std::int64_t ticks;
    } cases[] = {{"1", 4, 128}, {"2", 2, 64}, {"4", 1, 32}, {"8", 0.5, 16}, {"16", 0.25, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(BeatUnitFor(QString::fromLatin1(c.noteValue)), c.quarters) << c.noteValue;
        EXPECT_EQ(BeatTicks(c.quarters), c.ticks) << c.noteValue;
    }
    EXPECT_FALSE(BeatUnitFor(u"32"));
}

TEST(ComposerMetronomeTest, AccentLettersPickTheirKeysAndOthersKeepThePrevious)
{
    EXPECT_EQ(ClickKeyFor(u'a', 0), 81);
    EXPECT_EQ(ClickKeyFor(u'b', 0), 36);
    EXPECT_EQ(ClickKeyFor(u'c', 0), 46);
    EXPECT_EQ(ClickKeyFor(u'x', 46), 46);
}

} // namespace
