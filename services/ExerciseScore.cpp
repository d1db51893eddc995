#include "services/ExerciseScore.h"

#include <cmath>

QString FormatPercent(double ratio, const QLocale& locale)
{
    // Halves round up, as a percentage is read: 1/32 is 3.13%, not 3.12%.
    const double hundredths = std::round(ratio * 10000.0);
    return locale.toString(hundredths / 100.0, 'f', 2) + QLatin1Char('%');
}
