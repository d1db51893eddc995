/*
 * Keeps one process-wide optional locale; while none is set, or after nullopt is set, reads fall
 * back to the system locale.
 */
#include "services/NumberFormat.h"

namespace {

std::optional<QLocale>& chosenLocale()
{
    static std::optional<QLocale> locale;
    return locale;
}

} // namespace

QLocale UserNumberLocale()
{
    return chosenLocale().value_or(QLocale::system());
}

void SetUserNumberLocale(const std::optional<QLocale>& locale)
{
    chosenLocale() = locale;
}
