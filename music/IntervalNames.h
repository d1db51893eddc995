#pragma once

// The names an interval of 0..13 semitones goes by, as the interval chart writes them in
// Italian abbreviations (Dim diminished, Min minor, Mag major, Ecc augmented, Gius perfect):
// on the lower degree (2 semitones: "2 Mag") and on the higher one ("3 Dim"). `nullptr` where
// the chart has no name; `usual` marks the name the interval is mostly known by.
struct IntervalName {
    const char* text;
    bool usual;
};

struct IntervalNames {
    IntervalName lowerDegree;
    IntervalName higherDegree;
};

constexpr int LargestInterval = 13;

// Sizes 0..13.
const IntervalNames& IntervalNamesOf(int semitones);
