/*
 * Parses and writes the pitch exercise's ";"-joined settings value, and maps the on-screen playing
 * mode and white-keys option to their inverted stored forms. Three local readers check each field
 * and return nothing on any fault. ReadPitchSettings accepts the value only when every one of them
 * succeeds. Reading back what WritePitchSettings wrote from an in-range struct gives that struct
 * again.
 */
#include "eartraining/PitchSettings.h"

#include <QStringList>

#include <limits>

namespace {

// Spaces around the text are trimmed, so " 24 " reads as 24. A fraction, letters, or a number
// outside lowest..highest inclusive gives nothing.
std::optional<long long> WholeNumber(const QString& field, long long lowest, long long highest)
{
    bool ok = false;
    const long long number = field.trimmed().toLongLong(&ok);
    if (!ok || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

std::optional<int> SixteenBits(const QString& field)
{
    // These are the bounds of a C++ short, -32768..32767; ReadPitchSettings narrows them further.
    const auto number = WholeNumber(field, std::numeric_limits<short>::min(), std::numeric_limits<short>::max());
    return number ? std::optional<int>(int(*number)) : std::nullopt;
}

std::optional<bool> TrueOrFalse(const QString& field)
{
    const QString word = field.trimmed();
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Besides True and False in any case, any number is accepted, and a nonzero number counts as
    // true: "-1" and "0.5" read true, "0" reads false.
    bool ok = false;
    const double number = word.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return number != 0;
}

} // namespace

std::optional<PitchSettings> ReadPitchSettings(const QString& value)
{
    // Empty fields are kept, so in "24;;36;..." the empty second field fails its check instead of
    // the later fields moving up.
    const QStringList fields = value.split(QLatin1Char(';'));
    if (fields.size() < 6)
        return std::nullopt;
    const auto low = SixteenBits(fields[0]);
    const auto high = SixteenBits(fields[1]);
    const auto reference = SixteenBits(fields[2]);
    const auto mode = WholeNumber(fields[3], 0, 255);
    const auto allKeys = TrueOrFalse(fields[4]);
    const auto program = WholeNumber(fields[5], 0, 127);
    if (!low || !high || !reference || !mode || !allKeys || !program)
        return std::nullopt;
    // For example, 24;36;69 passes. 36;24;69 fails because low must be below high, and a reference
    // of 30 fails because it is below 36.
    if (!(0 <= *low && *low < *high && *high <= 59) || *reference < 36 || *reference > 95)
        return std::nullopt;
    return PitchSettings{*low, *high, *reference, int(*mode), *allKeys, int(*program)};
}

QString WritePitchSettings(const PitchSettings& s)
{
    return QStringLiteral("%1;%2;%3;%4;%5;%6")
        .arg(s.rangeLow)
        .arg(s.rangeHigh)
        .arg(s.referenceNote)
        .arg(s.modeField)
        .arg(s.allKeysField ? QStringLiteral("True") : QStringLiteral("False"))
        .arg(s.instrument);
}

int ModeField(int referenceMode)
{
    // Reference mode 1 is stored as 0 and every other mode as 1.
    return referenceMode == 1 ? 0 : 1;
}

bool AllKeysField(bool whiteKeysOnly)
{
    return !whiteKeysOnly;
}
