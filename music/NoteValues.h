#pragma once

#include <array>

// The note values of the composer's entry panel, longest first: whole, half, quarter, eighth,
// sixteenth, thirty-second and sixty-fourth note, each as its length in quarter notes.
inline constexpr std::array<double, 7> NoteValueQuarters{4, 2, 1, 0.5, 0.25, 0.125, 0.0625};
