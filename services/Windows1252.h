#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// Text files of the program's origin (language tables, melodies) are single bytes in the
// Windows "ANSI" code page 1252. Qt's own codecs may lack it without ICU, so the program
// carries the mapping itself.
QString decodeWindows1252(const QByteArray& bytes);

// The byte of a character in that code page (the unassigned bytes' control codes map back to
// them); none when the code page has no byte for it.
std::optional<char> windows1252Byte(QChar c);

// Text as code page 1252 bytes; none when a character has no byte there.
std::optional<QByteArray> encodeWindows1252(QStringView text);
