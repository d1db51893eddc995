#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Playback time in ticks, 32 to a quarter note: the length of one element, the correction that
// makes three rounded triplet elements fill their beat exactly, and the lengths of whole voices.

constexpr double QuartersPerTick = 0.03125;

// Ticks of an element lasting `quarters` quarter notes, rounded to the nearest tick, halves to even.
std::int64_t DurationTicks(double quarters);

// Whether an element is not a whole number of ticks and so belongs to a triplet group.
bool IsTripletDuration(double quarters);

// Hands out element lengths along one voice, adjusting the third element of each triplet group so
// the group sums to its exact beat (11 + 11 + 11 eighths become 11 + 11 + 10).
class TripletCorrection {
public:
    std::int64_t ElementTicks(double quarters);

private:
    std::int64_t TripletSum = 0;
    int TripletCount = 0;
};

// The corrected length of every element of a voice, triplet groups counted from its first element.
std::vector<std::int64_t> VoiceElementTicks(std::span<const double> durations);

// Ticks from the start of the voice through element `index`; -1 gives 0.
std::int64_t TicksUpToNote(std::span<const double> durations, int index);

// Ticks of the longest of the voices that hold elements; -1 when no voice holds any.
std::int64_t ComputeTotalTicks(std::span<const std::vector<double>> voices);

// Where tick `tick` (counted from 0) falls in a voice: the element and the ticks of it already
// played. Elements of no length take no time, so a tick never lands on one; past the voice's end
// the element is the voice's size.
struct TickPosition {
    std::size_t element = 0;
    std::int64_t tickInElement = 0;
};
TickPosition LocateTick(std::span<const std::int64_t> elementTicks, std::int64_t tick);
