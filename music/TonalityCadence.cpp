/*
 * Gives each of the 24 keys a tonic from one table and builds its cadence on that tonic, with a
 * major or minor third chosen by which half of the table the key lies in.
 */
#include "music/TonalityCadence.h"

#include "music/TonalityNames.h"

namespace {

constexpr std::array<int, TonalityCount> Tonics = {
    60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 59, // major
    60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 58, 59, // minor
};

constexpr int ReferenceA = 69;
constexpr int MajorThird = 4;
constexpr int MinorThird = 3;
constexpr int Fifth = 7;
constexpr int Octave = 12;

} // namespace

int TonalityTonic(int key)
{
    return Tonics.at(key);
}

bool IsMajorTonality(int key)
{
    return key < TonalityCount / 2;
}

std::array<TimedNote, 6> TonalityCadence(int key)
{
    const int tonic = TonalityTonic(key);
    // Key 12, c minor, gives 60, 63, 67 and 72 after the reference A.
    const int third = tonic + (IsMajorTonality(key) ? MajorThird : MinorThird);
    return {{
        {ReferenceA, 0.7, 0.7},
        {tonic, 0.7, 1.4},
        {tonic, 0.5, 0.1},
        {third, 0.5, 0.1},
        {tonic + Fifth, 0.5, 0.1},
        {tonic + Octave, 0.5, 0.1},
    }};
}
