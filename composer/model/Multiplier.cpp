/*
 * Reads the multiplier box with the shared number reader, accepting 0 to LargestMultiplier,
 * rounded to a whole number.
 */
#include "composer/model/Multiplier.h"

#include "composer/model/TypedNumber.h"

#include <cmath>

std::optional<int> ReadMultiplier(QStringView text)
{
    const std::optional<double> value = ReadNumberText(text.trimmed());
    if (!value || *value < 0 || *value > LargestMultiplier)
        return std::nullopt;
    return static_cast<int>(std::nearbyint(*value));
}
