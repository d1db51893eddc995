/*
 * Holds the metronome's lookup tables. Beats per bar pick an accent pattern by position, note
 * values map to beat lengths in quarter notes, and accent letters map to percussion keys. Each
 * lookup gives none, or the previous key, when nothing matches.
 */
#include "composer/playback/ComposerMetronome.h"

#include "music/Ticks.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<const char*, 9> BarAccentsByBeats = {
    "a", "ab", "abb", "abbb", "abbcb", "abbcbb", "abbbcbb", "abbbcbbb", "abbcbbcbb"};

struct NoteValueBeat {
    const char* noteValue;
    double quarters;
};
constexpr std::array<NoteValueBeat, 5> BeatUnits = {{
    {"1", 4.0}, {"2", 2.0}, {"4", 1.0}, {"8", 0.5}, {"16", 0.25},
}};

struct AccentKey {
    char letter;
    int key;
};
constexpr std::array<AccentKey, 3> AccentKeys = {{{'a', 81}, {'b', 36}, {'c', 46}}};

} // namespace

std::optional<BarOfBeats> BarOfBeatsFor(QStringView beats)
{
    for (std::size_t i = 0; i < BarAccentsByBeats.size(); ++i) {
        // Table index i answers the text of i+1, so "3" gives LastBeatIndex 2 and "abb"; "03"
        // matches nothing.
        if (beats == QString::number(i + 1))
            return BarOfBeats{int(i), QString::fromLatin1(BarAccentsByBeats[i])};
    }
    return std::nullopt;
}

std::optional<double> BeatUnitFor(QStringView noteValue)
{
    for (const NoteValueBeat& unit : BeatUnits) {
        if (noteValue == QLatin1String(unit.noteValue))
            return unit.quarters;
    }
    return std::nullopt;
}

std::int64_t BeatTicks(double beatUnit)
{
    // Rounded down, so a beat shorter than one tick gives 0 ticks, and playback then skips the
    // click.
    return std::int64_t(std::floor(beatUnit / QuartersPerTick));
}

int ClickKeyFor(QChar letter, int previous)
{
    for (const AccentKey& accent : AccentKeys) {
        if (letter == QLatin1Char(accent.letter))
            return accent.key;
    }
    return previous;
}
