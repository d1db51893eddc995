#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// File names as folders hold them: bytes, mostly UTF-8, but a memory card or an old disk may
// give names in an 8-bit character set. Inside the program a name or a path is a QString in which
// every byte that is not part of valid UTF-8 stands as the code point U+DC80 + byte, a lone low
// surrogate that no decoded text holds. So each name converts back to exactly the bytes it came
// from, and a path built from such names (a folder entered, a melody opened) names the same file.

QString FileNameFromBytes(QByteArrayView bytes);
QByteArray FileNameBytes(QStringView name);

// The name as a person reads it: a kept byte shows as the replacement character U+FFFD.
QString ShownFileName(QStringView name);
