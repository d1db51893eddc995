#pragma once

#include "services/NumberFormat.h"

#include <QLocale>
#include <QString>

// A score ratio (0..1) as a percentage with two decimals in the user's number format:
// 0.25 gives "25.00%", or "25,00%" where the decimal separator is a comma.
QString FormatPercent(double ratio, const QLocale& locale = UserNumberLocale());
