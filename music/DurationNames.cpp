/*
 * Maps note lengths to the step editor's names and back by linear search over one table in which
 * each length and each name appears once.
 */
#include "music/DurationNames.h"

#include <array>

namespace {

struct NamedDuration {
    double quarters;
    std::string_view name;
};

// In the order the step editor's list offers them.
constexpr std::array<NamedDuration, 13> NamedDurations = {{
    {4, "4/4"}, {6, "(4/4)."}, {2, "2/4"}, {3, "(2/4)."}, {1, "1/4"}, {1.5, "(1/4)."},
    {0.5, "1/8"}, {0.75, "(1/8)."}, {0.25, "1/16"}, {0.375, "(1/16)."},
    {0.125, "1/32"}, {0.1875, "(1/32)."}, {0.0625, "1/64"},
}};

} // namespace

std::string_view DurationName(double quarters)
{
    for (const NamedDuration& named : NamedDurations) {
        // Exact comparison works because each listed length is exact in binary; a length that is
        // off by rounding, or a triplet third, finds no name.
        if (named.quarters == quarters)
            return named.name;
    }
    return UnnamedDuration;
}

std::optional<double> DurationOfName(std::string_view name)
{
    for (const NamedDuration& named : NamedDurations) {
        if (named.name == name)
            return named.quarters;
    }
    return std::nullopt;
}
