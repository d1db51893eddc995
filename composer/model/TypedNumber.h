#pragma once

#include <QStringView>

#include <optional>

// Numbers as the composer reads them from its lists and boxes: decimal digits with either
// separator ("0,5" or "0.5"), an optional sign and exponent, so that a text written under one
// number format reads the same under the other.

// The number; none for any other text, nan and inf included.
std::optional<double> ReadNumberText(QStringView text);

// A whole number typed into a box: blanks around it are ignored and the value is rounded to the
// nearest whole number, halves to even ("2.6" is 3, "2.5" is 2). None for a text that is no
// number or whose value falls outside 16 bits.
std::optional<int> ReadBoxNumber(QStringView text);
