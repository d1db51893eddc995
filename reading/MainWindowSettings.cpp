/*
 * Reads and writes the stored settings text "lower;upper;instrument;speed;mode". Parsing needs at
 * least two fields and judges each one alone. The range is taken only as a pair that matches a
 * preset or names two staff notes in order. A bad instrument falls back to the default, a bad
 * speed stays empty, and only "a" selects automatic mode. Formatting repairs the range and the
 * instrument before joining the fields.
 */
#include "reading/MainWindowSettings.h"

#include "notation/StaffPositions.h"
#include "reading/AutomaticExercise.h"
#include "reading/RangePresets.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int DefaultInstrument = 16;
// The last of the 128 General MIDI programs, which are numbered from 0.
constexpr int HighestInstrument = 127;

// The field's number when it is written in digits alone and lies within low..high.
std::optional<int> wholeNumberIn(const QStringList& fields, int index, int low, int high)
{
    if (index >= fields.size())
        return std::nullopt;
    const QString& field = fields[index];
    // Rejects "", "+5", " 5" and "-1" before toInt; toInt still flags overflow through fits, as
    // with "99999999999".
    const bool digitsOnly = !field.isEmpty()
        && std::all_of(field.begin(), field.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool fits = false;
    const int value = digitsOnly ? field.toInt(&fits) : 0;
    if (!fits || value < low || value > high)
        return std::nullopt;
    return value;
}

void chooseRange(MainWindowSettings& settings, std::optional<int> lower, std::optional<int> upper)
{
    // One bad end drops both, leaving the default range and preset.
    if (!lower || !upper)
        return;
    const auto presets = RangePresets();
    const auto preset = std::find_if(presets.begin(), presets.end(), [&](const RangePreset& p) {
        return !p.isSeparator() && p.low == *lower && p.high == *upper;
    });
    if (preset != presets.end()) {
        // The index counts separators: 16..28 gives item 6.
        settings.presetItem = int(preset - presets.begin());
    } else if (FindStaffNote(*lower) && FindStaffNote(*upper) && *lower <= *upper) {
        settings.presetItem = MainWindowSettings::NoPreset;
    } else {
        return;
    }
    settings.lowerEnd = *lower;
    settings.upperEnd = *upper;
}

} // namespace

MainWindowSettings ParseMainWindowSettings(const QString& text)
{
    MainWindowSettings settings;
    const QStringList fields = text.split(QLatin1Char(';'));
    // Text without a ';' gives all defaults, with instrument and speed left empty.
    if (fields.size() < 2)
        return settings;

    chooseRange(settings, wholeNumberIn(fields, 0, 0, 255), wholeNumberIn(fields, 1, 0, 255));
    settings.instrument = wholeNumberIn(fields, 2, 0, HighestInstrument).value_or(DefaultInstrument);
    settings.speed = wholeNumberIn(fields, 3, SlowestSpeed, FastestSpeed);
    // Any mode text other than exactly "a" means normal.
    settings.automatic = fields.size() > 4 && fields[4] == QLatin1String("a");
    return settings;
}

QString FormatMainWindowSettings(int lowerEnd, int upperEnd, int instrument, int speed,
    const QString& exerciseMode)
{
    // Zero marks an unset end; equal or reversed ends are also replaced.
    const bool properRange = lowerEnd != 0 && upperEnd != 0 && lowerEnd < upperEnd;
    if (!properRange) {
        lowerEnd = RangePresets()[0].low;
        upperEnd = RangePresets()[0].high;
    }
    if (instrument < 0 || instrument > HighestInstrument)
        instrument = DefaultInstrument;
    // Any mode other than "normale" is stored as "a".
    const QString mode = exerciseMode == QLatin1String("normale") ? QStringLiteral("n") : QStringLiteral("a");
    // Speed is written as given; on reading, one outside the speed bar is dropped.
    return QStringLiteral("%1;%2;%3;%4;%5").arg(lowerEnd).arg(upperEnd).arg(instrument).arg(speed).arg(mode);
}
