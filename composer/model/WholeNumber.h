#pragma once

#include <QStringView>

#include <optional>

// Reads a whole number written with decimal digits only (no sign, no blanks), as the voices' note
// items, bookmark numbers and the melody file's numeric fields are; none for anything else.
std::optional<int> ReadWholeNumber(QStringView text);
