/*
 * Reads and writes named text values of one INI file, parsing and building its text through
 * ini_text. Read failures go to Dialogs as a fixed prefix plus an operating-system style code.
 * Every read opens and parses the file anew. A write rebuilds the whole text and replaces the file
 * through QSaveFile, and it only happens when the file already exists. createWithDefaults makes
 * the folder and the first file.
 */
#include "services/SettingsStore.h"

#include "platform/Dialogs.h"
#include "services/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Codes shown in the read errors, as the operating system numbers them.
constexpr int NotFound = 2;
constexpr int AccessDenied = 5;
constexpr int InvalidData = 13;

// Replaces the file as a whole, so that a failed write leaves the previous file intact.
void WriteWhole(const QString& path, const QByteArray& text)
{
    QSaveFile file(path);
    // A short write leaves the save uncommitted, so QSaveFile drops its temporary file and the old
    // file stays.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size())
        file.commit();
}

} // namespace

SettingsStore::SettingsStore(QString filePath, Dialogs& dialogs)
    : path(std::move(filePath))
    , dialogs(dialogs)
{
}

QString SettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/varimbo/settings.ini");
}

bool SettingsStore::exists() const
{
    return QFileInfo(path).isFile();
}

QString SettingsStore::ReadRegString(const QString& name)
{
    return readValue(name, true);
}

QString SettingsStore::ReadOptionalString(const QString& name)
{
    return readValue(name, false);
}

QString SettingsStore::readValue(const QString& name, bool reportFailure)
{
    // Every failure path yields an empty string, so a caller cannot tell a failed read from a
    // stored empty value.
    const auto fail = [&](const char* prefix, int code) {
        if (reportFailure)
            reportReadError(prefix, code);
        return QString();
    };
    if (!QFileInfo(path).isFile())
        return fail("Error1 Opening key: ", NotFound);
    // Read and parsed afresh at every call: nothing of an earlier read is kept.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail("Error1 Opening key: ", AccessDenied);
    const auto values = ini_text::ReadGeneralValues(file.readAll());
    if (!values)
        return fail("Error3 Querying key: ", InvalidData);
    const auto value = values->constFind(name);
    if (value == values->cend())
        return fail("Error2 Querying key: ", NotFound);
    QString text = *value;
    // A stored "ab" followed by NUL and "cd" comes back as "ab".
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

void SettingsStore::WriteRegString(const QString& name, const QString& text)
{
    const QFileInfo info(path);
    QFile file(path);
    // The current text is read first because WithGeneralValue builds the new file from it.
    if (!info.isFile() || !info.isWritable() || !file.open(QIODevice::ReadOnly))
        return;
    WriteWhole(path, ini_text::WithGeneralValue(file.readAll(), name, text));
}

void SettingsStore::createWithDefaults(const QMap<QString, QString>& values)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray text;
    // Starting from an empty text, each value is merged into the text built so far, in QMap's
    // sorted key order.
    for (auto it = values.begin(); it != values.end(); ++it)
        text = ini_text::WithGeneralValue(text, it.key(), it.value());
    WriteWhole(path, text);
}

void SettingsStore::reportReadError(const char* prefix, int code)
{
    dialogs.message(QString::fromLatin1(prefix) + QString::number(code));
}
