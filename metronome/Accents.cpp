/*
 * Turns accent-pattern letters into the metronome's beat key and light colour. It also holds the
 * panel's time-signature cycle, each caption paired with a pattern of one letter per beat.
 */
#include "metronome/Accents.h"

#include "core/ProgramState.h"

#include <array>

namespace {

// The order is the cycle: 2/4, 3/4, 4/4, 6/8, then back to 2/4, because the search below stops
// before the last entry.
const std::array<TimeSignatureStep, 4> Cycle{{
    {QStringLiteral("2/4"), QStringLiteral("ab")},
    {QStringLiteral("3/4"), QStringLiteral("abb")},
    {QStringLiteral("4/4"), QStringLiteral("abbb")},
    {QStringLiteral("6/8"), QStringLiteral("abbcbb")},
}};

} // namespace

void TakeAccentLetter(MetronomeState& metronome, QChar letter)
{
    // Letters are case-sensitive: 'A' falls to the default and keeps the previous beat's key and
    // colour.
    switch (letter.unicode()) {
    case u'a':
        metronome.BeatKey = metronome.settings.AccentKeyA;
        metronome.BeatLightColor = accent_colour::Red;
        break;
    case u'b':
        metronome.BeatKey = metronome.settings.AccentKeyB;
        metronome.BeatLightColor = accent_colour::Green;
        break;
    case u'c':
        metronome.BeatKey = metronome.settings.AccentKeyC;
        metronome.BeatLightColor = accent_colour::Blue;
        break;
    default:
        break;
    }
}

TimeSignatureStep NextTimeSignature(const QString& caption)
{
    // "6/8", a set-up's own text and "P." all lead back to the start of the cycle.
    for (std::size_t i = 0; i + 1 < Cycle.size(); ++i) {
        if (Cycle[i].caption == caption)
            return Cycle[i + 1];
    }
    return Cycle.front();
}

bool IsCyclePattern(const QString& pattern)
{
    for (const TimeSignatureStep& step : Cycle) {
        // Only an exact match counts, so "abbb" is a cycle pattern and "abbbb" is not.
        if (step.pattern == pattern)
            return true;
    }
    return false;
}
