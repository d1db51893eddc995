#include "composer/model/Multiplier.h"

#include <QString>

#include <cmath>

std::optional<int> ReadMultiplier(QStringView text)
{
    QString number = text.trimmed().toString();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool isNumber = false;
    const double value = number.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value) || value < 0 || value > LargestMultiplier)
        return std::nullopt;
    return static_cast<int>(std::nearbyint(value));
}
