/*
 * Checks how note lengths in quarters become ticks, at 32 a quarter. It covers rounding and the
 * triplet correction that makes each three-element group add up to its exact length. It also
 * covers per-voice correction state, ticks counted up to a note, the longest voice's total and
 * finding the element that holds a given tick.
 */
#include "music/Ticks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TicksCase {
    const char* name;
    std::vector<double> durations;
    std::vector<std::int64_t> ticks;
};

void PrintTo(const TicksCase& c, std::ostream* os)
{
    *os << c.name;
}

class VoiceTicksTest : public testing::TestWithParam<TicksCase> {};

TEST_P(VoiceTicksTest, ElementLengthsWithTheTripletCorrection)
{
    const TicksCase& c = GetParam();
    // VoiceElementTicks passes a voice's lengths through the correction in order.
    EXPECT_EQ(VoiceElementTicks(c.durations), c.ticks);
}

// Two thirds of a quarter, so 0.5 * Third is a triplet eighth of 32/3, about 10.67 ticks.
constexpr double Third = 2.0 / 3;

// Each triplet eighth rounds to 11, so the last of the group is cut to 10 and the three make 32;
// triplet sixteenths of 5.33 give 5, 5 and then 6 to make 16. A 48-tick dotted quarter inside the
// run does not break the group. Lengths of 0.3 are not a triplet, so each 9.6 rounds to 10. Exact
// halves round to even: 0.5, 1.5 and 2.5 ticks give 0, 2 and 2. A group of 25600 ticks stays as
// rounded, 8533 three times.
INSTANTIATE_TEST_SUITE_P(Table, VoiceTicksTest, testing::Values(
    TicksCase{"TripletEighths", {0.5 * Third, 0.5 * Third, 0.5 * Third}, {11, 11, 10}},
    TicksCase{"TripletSixteenths", {0.25 * Third, 0.25 * Third, 0.25 * Third}, {5, 5, 6}},
    TicksCase{"TripletThirtySeconds", {0.125 * Third, 0.125 * Third, 0.125 * Third}, {3, 3, 2}},
    TicksCase{"TripletSixtyFourths", {0.0625 * Third, 0.0625 * Third, 0.0625 * Third}, {1, 1, 2}},
    TicksCase{"TripletQuarters", {Third, Third, Third}, {21, 21, 22}},
    TicksCase{"TripletHalves", {2 * Third, 2 * Third, 2 * Third}, {43, 43, 42}},
    TicksCase{"TripletWholes", {4 * Third, 4 * Third, 4 * Third}, {85, 85, 86}},
    // as the lists store them, at 15 significant digits
    TicksCase{"StoredTripletEighths", {0.333333333333333, 0.333333333333333, 0.333333333333333}, {11, 11, 10}},
    TicksCase{"DottedQuarterOutsideTheGroup", {0.5 * Third, 1.5, 0.5 * Third, 0.5 * Third}, {11, 48, 11, 10}},
    TicksCase{"GroupsFollowOneAnother", {Third, Third, Third, Third, Third, Third}, {21, 21, 22, 21, 21, 22}},
    TicksCase{"SumOffTheListUnadjusted", {0.3, 0.3, 0.3}, {10, 10, 10}},
    TicksCase{"HalvesRoundToEven", {0.015625, 0.046875, 0.078125}, {0, 2, 2}},
    TicksCase{"ZeroLengthTakesNoTime", {0.0, 1.0, 0.0}, {0, 32, 0}},
    TicksCase{"GroupAbove255Unadjusted", {400 * Third, 400 * Third, 400 * Third}, {8533, 8533, 8533}},
    TicksCase{"LongElementsPast32767", {400, 400}, {12800, 12800}}),
    [](const testing::TestParamInfo<TicksCase>& info) { return info.param.name; });

TEST(TicksTest, TripletSumsAreKeptPerVoice)
{
    // Two voices interleaved element by element must not share a group.
    TripletCorrection soprano;
    TripletCorrection contralto;
    std::vector<std::int64_t> s;
    std::vector<std::int64_t> c;
    for (int i = 0; i < 3; ++i) {
        s.push_back(soprano.ElementTicks(0.5 * Third));
        c.push_back(contralto.ElementTicks(0.25 * Third));
    }
    EXPECT_EQ(s, (std::vector<std::int64_t>{11, 11, 10}));
    EXPECT_EQ(c, (std::vector<std::int64_t>{5, 5, 6}));
}

TEST(TicksTest, AbsurdLengthsStayCountable)
{
    // A negative length gives no ticks.
    EXPECT_EQ(DurationTicks(-1), 0);
    const std::int64_t huge = DurationTicks(1e300);
    EXPECT_GT(huge, 0);
    const std::vector<double> voice(1000, 1e300);
    // A thousand such elements add up to exactly huge * 1000.
    EXPECT_EQ(TicksUpToNote(voice, 999), huge * 1000);
}

TEST(TicksTest, TicksUpToNoteCountsThroughTheElement)
{
    const std::vector<double> soprano = {1, 0.5 * Third, 0.5 * Third, 0.5 * Third, 2};
    EXPECT_EQ(TicksUpToNote(soprano, -1), 0);
    EXPECT_EQ(TicksUpToNote(soprano, 0), 32);
    // Index 2 counts through that element, 32 + 11 + 11 = 54; index 3 adds the corrected 10 for
    // 64, and index 4 adds the half's 64.
    EXPECT_EQ(TicksUpToNote(soprano, 2), 54);
    EXPECT_EQ(TicksUpToNote(soprano, 3), 64);
    EXPECT_EQ(TicksUpToNote(soprano, 4), 128);
    EXPECT_EQ(TicksUpToNote(soprano, 99), 128) << "an index past the voice counts the whole voice";
}

TEST(TicksTest, TotalIsTheLongestVoice)
{
    // With no elements at all the total is -1, while a single zero-length element gives 0.
    EXPECT_EQ(ComputeTotalTicks(std::vector<std::vector<double>>{{}, {}, {}, {}}), -1);
    EXPECT_EQ(ComputeTotalTicks(std::vector<std::vector<double>>{{0.0}, {}, {}, {}}), 0);
    // The voices last 64, 128, 0 and 32 ticks, so the longest gives 128.
    EXPECT_EQ(ComputeTotalTicks(std::vector<std::vector<double>>{{1, 1}, {4}, {}, {Third, Third, Third}}), 128);
    // 1200 quarters at 32 ticks each give 38400.
    EXPECT_EQ(ComputeTotalTicks(std::vector<std::vector<double>>{{400, 400, 400}, {1}}), 38400);
}

TEST(TicksTest, LocatingATickPassesOverZeroLengthElements)
{
    // Elements 1, 2 and 4 take no time, so tick 32 lands on element 3 rather than element 1.
    const std::vector<std::int64_t> ticks = {32, 0, 0, 16, 0};
    // Ticks at or past the 48-tick end give element 5, one past the last, at offset 0, and a
    // negative tick gives the start.
    const struct {
        std::int64_t tick;
        std::size_t element;
        std::int64_t tickInElement;
    } cases[] = {
        {0, 0, 0}, {31, 0, 31}, {32, 3, 0}, {47, 3, 15}, {48, 5, 0}, {1000, 5, 0}, {-3, 0, 0},
    };
    for (const auto& c : cases) {
        const TickPosition position = LocateTick(ticks, c.tick);
        EXPECT_EQ(position.element, c.element) << "tick " << c.tick;
        EXPECT_EQ(position.tickInElement, c.tickInElement) << "tick " << c.tick;
    }
}

} // namespace
