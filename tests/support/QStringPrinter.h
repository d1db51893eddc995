#pragma once

#include <QString>
#include <QStringView>

#include <ostream>

// Shows Qt texts as text in test failures, instead of their bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(QStringView text, std::ostream* os)
{
    PrintTo(text.toString(), os);
}
