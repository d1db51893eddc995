/*
 * Holds the chart's two names for each interval size in a table indexed by semitones; the lookup
 * is bounds-checked, so a size outside 0..13 throws std::out_of_range.
 */
#include "music/IntervalNames.h"

#include <array>

namespace {

constexpr IntervalName None{nullptr, false};

// Sizes 0 and 1 have no lower-degree name and 13 has no higher one; at 6, 10 and 11 neither name
// is marked usual.
constexpr std::array<IntervalNames, LargestInterval + 1> Names = {{
    {None, {"2 Dim", true}},
    {None, {"2 Min", false}},
    {{"2 Mag", false}, {"3 Dim", false}},
    {{"2 Ecc", false}, {"3 Min", true}},
    {{"3 Mag", true}, {"4 Dim", false}},
    {{"3 Ecc", false}, {"4 Gius", true}},
    {{"4 Ecc", false}, {"5 Dim", false}},
    {{"5 Gius", true}, {"6 Dim", false}},
    {{"5 Ecc", false}, {"6 Min", true}},
    {{"6 Mag", true}, {"7 Dim", false}},
    {{"6 Ecc", false}, {"7 Min", false}},
    {{"7 Mag", false}, {"8 Dim", false}},
    {{"7 Ecc", false}, {"8 Gius", true}},
    {{"8 Ecc", false}, None},
}};

} // namespace

const IntervalNames& IntervalNamesOf(int semitones)
{
    return Names.at(semitones);
}
