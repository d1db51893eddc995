#pragma once

#include <QByteArray>
#include <QString>

// Text files of the program's origin (language tables, melodies) are single bytes in the
// Windows "ANSI" code page 1252. Qt's own codecs may lack it without ICU, so the program
// carries the mapping itself.
QString decodeWindows1252(const QByteArray& bytes);
