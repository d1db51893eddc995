/*
 * Checks the voice mixer's helpers. LevelCaption turns a bar position into a level, with bar 0 at
 * full and bar 98 silent. SoloBars leaves one voice at full. MuteCycles steps each voice through
 * dim and then silence, and a third step mutes all and resets every voice's step.
 */
#include "composer/playback/VoiceMixer.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(VoiceMixerTest, LevelIsTheBarsDistanceFromFullAndNoneAtTheQuietestEnd)
{
    // The level is 100 minus the bar, except at the last bar, 98, which reads 0 rather than 2.
    const std::pair<int, const char*> cases[] = {{0, "100"}, {2, "98"}, {60, "40"}, {97, "3"}, {98, "0"}};
    for (const auto& [bar, caption] : cases)
        EXPECT_EQ(LevelCaption(bar), QString::fromLatin1(caption)) << "bar " << bar;
}

TEST(VoiceMixerTest, SoloLeavesOneVoiceAtFullLevel)
{
    EXPECT_EQ(SoloBars(Tenore), (VoiceBars{98, 98, 0, 98}));
}

TEST(VoiceMixerTest, MuteCycleDimsThenSilencesTheOthersThenResetsEveryVoice)
{
    MuteCycles cycles;
    EXPECT_EQ(cycles.step(Contralto), (VoiceBars{60, 0, 60, 60}));
    EXPECT_EQ(cycles.step(Contralto), (VoiceBars{98, 0, 98, 98}));
    EXPECT_EQ(cycles.step(Basso), (VoiceBars{60, 60, 60, 0})) << "each voice keeps its own step";
    EXPECT_EQ(cycles.MuteState(Basso), 1);
    EXPECT_EQ(cycles.step(Contralto), (VoiceBars{0, 0, 0, 0}));
    EXPECT_EQ(cycles.MuteState(Basso), 0) << "the reset starts every cycle again";
    EXPECT_EQ(cycles.step(Contralto), (VoiceBars{60, 0, 60, 60}));
}

} // namespace
