#pragma once

#include <QString>

// The names of the 24 keys of the tonality chart: 0..11 the major keys C..B, 12..23 the minor
// keys c..b. Where a key goes by two spellings both are given, the first on the first line.
// Italian names write the major keys in capitals.
constexpr int TonalityCount = 24;

// The key's names joined by a line break; "" outside 0..23.
QString TonalityBoxText(int key, bool englishNames);
