#pragma once

#include <QLocale>

#include <optional>

// The user's number format: its decimal separator writes the durations of melody lists and the
// "0.00%" ratios. It is the system's numeric locale unless a test puts another one in its place.
QLocale UserNumberLocale();
void SetUserNumberLocale(const std::optional<QLocale>& locale);
