#include "services/SettingsStore.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Codes shown in the read errors, as the operating system numbers them.
constexpr int NotFound = 2;
constexpr int AccessDenied = 5;
constexpr int InvalidData = 13;

QString valueText(const QVariant& value)
{
    // An unquoted value holding commas comes back from the INI reader as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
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
    const auto fail = [&](const char* prefix, int code) {
        if (reportFailure)
            reportReadError(prefix, code);
        return QString();
    };
    const QFileInfo file(path);
    if (!file.isFile())
        return fail("Error1 Opening key: ", NotFound);
    if (!file.isReadable())
        return fail("Error1 Opening key: ", AccessDenied);
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return fail("Error3 Querying key: ", InvalidData);
    if (!settings.contains(name))
        return fail("Error2 Querying key: ", NotFound);
    QString text = valueText(settings.value(name));
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

void SettingsStore::WriteRegString(const QString& name, const QString& text)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isWritable())
        return;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(name, text);
    settings.sync();
}

void SettingsStore::createWithDefaults(const QMap<QString, QString>& values)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
}

void SettingsStore::reportReadError(const char* prefix, int code)
{
    dialogs.message(QString::fromLatin1(prefix) + QString::number(code));
}
