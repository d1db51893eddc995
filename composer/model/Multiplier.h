#pragma once

#include <QStringView>

#include <optional>

// The entry panel's multiplier box: how many times the chosen note value an element lasts.
inline constexpr int LargestMultiplier = 100;

// The whole number the box's text stands for, 0..100: a number written with either decimal
// separator, rounded to the nearest whole number (halves to even). None for an empty text,
// a text that is no number, or a value below 0 or above 100.
std::optional<int> ReadMultiplier(QStringView text);
