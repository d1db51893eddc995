/*
 * Writes a quarter-note duration as list text and reads it back. DurationText takes the 15-digit
 * scientific form apart into digits and exponent, then lays them out as a whole number, a plain
 * fraction, or a mantissa with an E exponent. ReadDuration leaves reading to ReadNumberText.
 */
#include "composer/model/DurationText.h"

#include "composer/model/TypedNumber.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int SignificantDigits = 15;

} // namespace

QString DurationText(double quarters, const QLocale& locale)
{
    // Zero, infinities and NaN all write as "0".
    if (quarters == 0 || !std::isfinite(quarters))
        return QStringLiteral("0");
    // Scientific form with 15 significant digits: "d.dddddddddddddde-xx", whatever the C locale.
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(quarters),
        std::chars_format::scientific, SignificantDigits - 1);
    const std::string scientific(buffer, written.ptr);
    const std::size_t e = scientific.find('e');
    // For 1/12, "8.33333333333333e-02" gives digits "833333333333333" and exponent -2; trailing
    // zeros are then cut, so 0.5 keeps "5" with exponent -1.
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    const int exponent = std::stoi(scientific.substr(e + 1));
    digits.erase(digits.find_last_not_of('0') + 1);

    // Only the two separators every reader takes: a locale with another one writes a point,
    // rather than lists that no reader, this one included, could read back.
    const QString separator = locale.decimalPoint() == u"," ? QStringLiteral(",") : QStringLiteral(".");
    QString text = quarters < 0 ? QStringLiteral("-") : QString();
    const int count = static_cast<int>(digits.size());
    const int leadingZeros = -exponent - 1;
    // Below 10^15 the value is written whole: 12 gives "12", 120 gives "12" padded with one zero,
    // 1.5 gives "1" then the separator and "5".
    if (exponent >= 0 && exponent < SignificantDigits) {
        const std::string whole = digits.substr(0, std::min(count, exponent + 1));
        text += QString::fromStdString(whole) + QString(std::max(0, exponent + 1 - count), u'0');
        if (count > exponent + 1)
            text += separator + QString::fromStdString(digits.substr(exponent + 1));
    } else if (exponent < 0 && leadingZeros + count <= SignificantDigits) {
        // A fraction stays plain while its leading zeros plus digits fit in 15: 0.5 gives "0,5",
        // but 1/12 needs 1 + 15 = 16, so it takes the exponent form "8,33333333333333E-02".
        text += QStringLiteral("0") + separator + QString(leadingZeros, u'0') + QString::fromStdString(digits);
    } else {
        text += QString::fromStdString(digits.substr(0, 1));
        if (count > 1)
            text += separator + QString::fromStdString(digits.substr(1));
        // The exponent is signed and has at least two digits.
        text += QStringLiteral("E%1%2").arg(QChar(exponent < 0 ? u'-' : u'+'))
                    .arg(std::abs(exponent), 2, 10, QChar(u'0'));
    }
    return text;
}

std::optional<double> ReadDuration(QStringView text)
{
    return ReadNumberText(text);
}
