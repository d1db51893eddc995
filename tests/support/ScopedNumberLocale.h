#pragma once

#include "services/NumberFormat.h"

// Writes numbers in `locale`'s format for the life of the object, then back in the system's.
class ScopedNumberLocale {
public:
    explicit ScopedNumberLocale(const QLocale& locale) { SetUserNumberLocale(locale); }
    ~ScopedNumberLocale() { SetUserNumberLocale(std::nullopt); }
    ScopedNumberLocale(const ScopedNumberLocale&) = delete;
    ScopedNumberLocale& operator=(const ScopedNumberLocale&) = delete;
};

inline QLocale CommaLocale()
{
    return QLocale(QLocale::Italian, QLocale::Italy);
}

inline QLocale PointLocale()
{
    return QLocale::c();
}
