/*
 * Reads digit-only text by multiplying the value by 10 and adding each digit in turn; capping the
 * length at nine digits keeps the total within int.
 */
#include "composer/model/WholeNumber.h"

namespace {

// Nine digits always fit an int.
constexpr qsizetype LongestNumber = 9;

} // namespace

std::optional<int> ReadWholeNumber(QStringView text)
{
    if (text.isEmpty() || text.size() > LongestNumber)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}
