#include "reading/MainWindowSettings.h"

#include "reading/AutomaticExercise.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

struct PresetRange {
    int item;
    int lowerEnd;
    int upperEnd;
};

// The ranges of the preset list, by list item (items 4 and 9 are separator lines).
constexpr PresetRange PresetRanges[] = {
    {0, 43, 53}, {1, 41, 55}, {2, 40, 58}, {3, 40, 62}, {5, 18, 26},
    {6, 16, 28}, {7, 14, 30}, {8, 11, 31}, {10, 14, 64},
};

constexpr int DefaultInstrument = 16;
constexpr int HighestInstrument = 127;

bool isStaffPosition(int position)
{
    return (position >= 11 && position <= 31) || (position >= 40 && position <= 64);
}

// The field's number when it is written in digits alone and lies within low..high.
std::optional<int> wholeNumberIn(const QStringList& fields, int index, int low, int high)
{
    if (index >= fields.size())
        return std::nullopt;
    const QString& field = fields[index];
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
    if (!lower || !upper)
        return;
    const auto preset = std::find_if(std::begin(PresetRanges), std::end(PresetRanges),
        [&](const PresetRange& p) { return p.lowerEnd == *lower && p.upperEnd == *upper; });
    if (preset != std::end(PresetRanges)) {
        settings.presetItem = preset->item;
    } else if (isStaffPosition(*lower) && isStaffPosition(*upper) && *lower <= *upper) {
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
    if (fields.size() < 2)
        return settings;

    chooseRange(settings, wholeNumberIn(fields, 0, 0, 255), wholeNumberIn(fields, 1, 0, 255));
    settings.instrument = wholeNumberIn(fields, 2, 0, HighestInstrument).value_or(DefaultInstrument);
    settings.speed = wholeNumberIn(fields, 3, SlowestSpeed, FastestSpeed);
    settings.automatic = fields.size() > 4 && fields[4] == QLatin1String("a");
    return settings;
}

QString FormatMainWindowSettings(int lowerEnd, int upperEnd, int instrument, int speed,
    const QString& exerciseMode)
{
    const bool properRange = lowerEnd != 0 && upperEnd != 0 && lowerEnd < upperEnd;
    if (!properRange) {
        lowerEnd = PresetRanges[0].lowerEnd;
        upperEnd = PresetRanges[0].upperEnd;
    }
    if (instrument < 0 || instrument > HighestInstrument)
        instrument = DefaultInstrument;
    const QString mode = exerciseMode == QLatin1String("normale") ? QStringLiteral("n") : QStringLiteral("a");
    return QStringLiteral("%1;%2;%3;%4;%5").arg(lowerEnd).arg(upperEnd).arg(instrument).arg(speed).arg(mode);
}
