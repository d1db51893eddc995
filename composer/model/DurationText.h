#pragma once

#include "services/NumberFormat.h"

#include <QString>
#include <QStringView>

#include <optional>

// Durations in the voices' lists are quarter notes written the classic way: at most 15 significant
// digits, the user's decimal separator, no separator for whole values, and an exponent where the
// plain form would need more than 15 digits ("1", "0,5", "0,666666666666667",
// "8,33333333333333E-02").
QString DurationText(double quarters, const QLocale& locale = UserNumberLocale());

// Reads a duration item written with either separator, with or without an exponent, so that a
// melody written under one number format opens under the other; none when the text is no finite
// number.
std::optional<double> ReadDuration(QStringView text);
