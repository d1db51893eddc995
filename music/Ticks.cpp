#include "music/Ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

// Sums of three rounded triplet elements of one note value, and the tick the third one gives or
// takes so the group lasts its exact length (eighths 33 -> 32, sixteenths 15 -> 16, ...).
struct TripletAdjustment {
    std::int64_t sum;
    int change;
};
constexpr std::array<TripletAdjustment, 7> TripletAdjustments = {{
    {33, -1}, {129, -1}, {9, -1}, {15, +1}, {63, +1}, {255, +1}, {3, +1},
}};

// A length no melody reaches (about 260 years at the fastest tempo); longer values are held here
// so that sums of many elements stay far inside 64 bits.
constexpr double LongestElementTicks = 1099511627776.0; // 2^40

} // namespace

std::int64_t DurationTicks(double quarters)
{
    // nearbyint rounds halves to even in the default rounding mode.
    const double ticks = std::nearbyint(quarters / QuartersPerTick);
    if (!(ticks > 0))
        return 0;
    return static_cast<std::int64_t>(std::min(ticks, LongestElementTicks));
}

bool IsTripletDuration(double quarters)
{
    const double hundredThousandths = std::nearbyint(quarters * 100000.0);
    return std::isfinite(hundredThousandths) && std::fmod(hundredThousandths, 3125.0) != 0.0;
}

std::int64_t TripletCorrection::ElementTicks(double quarters)
{
    std::int64_t ticks = DurationTicks(quarters);
    if (!IsTripletDuration(quarters))
        return ticks;
    TripletSum += ticks;
    if (++TripletCount < 3)
        return ticks;
    for (const TripletAdjustment& adjustment : TripletAdjustments) {
        if (adjustment.sum == TripletSum)
            ticks = std::max<std::int64_t>(ticks + adjustment.change, 0);
    }
    TripletSum = 0;
    TripletCount = 0;
    return ticks;
}

std::vector<std::int64_t> VoiceElementTicks(std::span<const double> durations)
{
    TripletCorrection correction;
    std::vector<std::int64_t> ticks;
    ticks.reserve(durations.size());
    for (const double quarters : durations)
        ticks.push_back(correction.ElementTicks(quarters));
    return ticks;
}

std::int64_t TicksUpToNote(std::span<const double> durations, int index)
{
    if (index < 0)
        return 0;
    const auto through = std::min(durations.size(), static_cast<std::size_t>(index) + 1);
    const std::vector<std::int64_t> ticks = VoiceElementTicks(durations.first(through));
    return std::accumulate(ticks.begin(), ticks.end(), std::int64_t{0});
}

std::int64_t ComputeTotalTicks(std::span<const std::vector<double>> voices)
{
    std::int64_t total = -1;
    for (const std::vector<double>& durations : voices) {
        if (!durations.empty())
            total = std::max(total, TicksUpToNote(durations, static_cast<int>(durations.size()) - 1));
    }
    return total;
}

TickPosition LocateTick(std::span<const std::int64_t> elementTicks, std::int64_t tick)
{
    TickPosition position;
    std::int64_t remaining = std::max<std::int64_t>(tick, 0);
    while (position.element < elementTicks.size() && remaining >= elementTicks[position.element]) {
        remaining -= elementTicks[position.element];
        ++position.element;
    }
    position.tickInElement = position.element < elementTicks.size() ? remaining : 0;
    return position;
}
