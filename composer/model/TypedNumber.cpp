/*
 * Parses number text that fits a fixed pattern with either decimal separator, converting through
 * std::from_chars so the current locale plays no part. The box reader builds on it by trimming,
 * rounding and bounding the value to 16 bits.
 */
#include "composer/model/TypedNumber.h"

#include <QRegularExpression>
#include <QString>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

std::optional<double> ReadNumberText(QStringView text)
{
    static const QRegularExpression Number(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    if (!Number.match(text).hasMatch())
        return std::nullopt;
    std::string plain = text.toString().replace(u',', u'.').toStdString();
    // std::from_chars accepts a leading minus but not a plus.
    if (plain.front() == '+')
        plain.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> ReadBoxNumber(QStringView text)
{
    const std::optional<double> value = ReadNumberText(text.trimmed());
    if (!value)
        return std::nullopt;
    // The default rounding mode rounds halves to even.
    const double rounded = std::nearbyint(*value);
    // The bounds are those of qint16, -32768..32767, so "40000" is refused.
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}
