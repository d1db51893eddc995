#pragma once

#include <optional>
#include <string_view>

// The names the step editor gives note values, in quarter notes: "4/4" a whole note, "(1/4)." a
// dotted quarter, down to "1/64"; any other length (a triplet element, say) is "na".

inline constexpr std::string_view UnnamedDuration = "na";

// The name of a length, "na" when it has none.
std::string_view DurationName(double quarters);

// The length a name stands for; none for "na" or any other text.
std::optional<double> DurationOfName(std::string_view name);
