#include "music/Articulation.h"

#include <array>

namespace {

struct ArticulationRule {
    char letter;
    int loudestVelocity;
    int soundDivisor;
};

// normal, accented, staccato (a fifth of its length), appoggiato (half its length)
constexpr std::array<ArticulationRule, 4> Rules = {{
    {'n', 98, 1}, {'a', 127, 1}, {'s', 120, 5}, {'t', 100, 2},
}};

constexpr char RestLetter = 'p';
constexpr int SilentBarVelocity = 2;

} // namespace

void ApplyArticulation(char letter, std::int64_t elementTicks, int bar, ElementSound& sound)
{
    if (letter == RestLetter)
        sound.soundTicks = -1;
    for (const ArticulationRule& rule : Rules) {
        if (rule.letter == letter) {
            sound.velocity = rule.loudestVelocity - bar;
            sound.soundTicks = elementTicks / rule.soundDivisor;
        }
    }
    // A bar at its end would give velocity 0, which releases the note instead of sounding it.
    if (bar == QuietestBar)
        sound.velocity = SilentBarVelocity;
}
