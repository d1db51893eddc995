#pragma once

#include <QMap>
#include <QString>

class Dialogs;

// The program's few lasting settings: named text values in one INI file of the user's.
// Every call reads or writes the file afresh. The store never creates the file itself;
// only the first start does (see createWithDefaults).
class SettingsStore {
public:
    SettingsStore(QString filePath, Dialogs& dialogs);

    // The value's text, cut before its first NUL; "" after a failure, which is shown first.
    QString ReadRegString(const QString& name);
    // The same without a box, for a value that may well be missing (one the user adds by hand,
    // one read only to be kept): "" when it or the file is missing or unreadable.
    QString ReadOptionalString(const QString& name);
    // Stores the value; does nothing, silently, when the file is missing or cannot be written.
    void WriteRegString(const QString& name, const QString& text);

    bool exists() const;
    void createWithDefaults(const QMap<QString, QString>& values);
    const QString& filePath() const { return path; }

    // The standard place: $XDG_CONFIG_HOME/varimbo/settings.ini.
    static QString defaultFilePath();

private:
    QString readValue(const QString& name, bool reportFailure);
    void reportReadError(const char* prefix, int code);

    QString path;
    Dialogs& dialogs;
};
