#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

// The text of the settings file: INI as Qt's settings classes write it, so files written by
// earlier versions of the program read unchanged. Only the values outside any named section
// (the "[General]" section) are read and written; other sections and comments are kept.
namespace ini_text {

// Every value of the "[General]" section, by name; nothing when the text is damaged (a line
// that is neither a section, a comment nor name=value, or a section without its "]").
// A value written as a list ("a, b") reads as its items joined by commas ("a,b").
std::optional<QMap<QString, QString>> ReadGeneralValues(const QByteArray& text);

// The text with the value `name` set to `value`: its line is replaced, or a new line is added
// to the "[General]" section; every other line stays as it was. Any value reads back unchanged,
// a lone surrogate included (escaped, as UTF-8 cannot carry it).
QByteArray WithGeneralValue(const QByteArray& text, const QString& name, const QString& value);

} // namespace ini_text
