#include "support/TestContext.h"

#include <QCoreApplication>
#include <QFile>

TestContext::TestContext()
    : settings(home.path() + QStringLiteral("/settings.ini"), dialogs)
    , keys(QCoreApplication::instance())
    , ctx{state, clock, dialogs, settings, keys, QCoreApplication::applicationDirPath() + QLatin1Char('/')}
{
}

void TestContext::writeSettings(const QMap<QString, QString>& values)
{
    QFile::remove(settingsPath());
    settings.createWithDefaults(values);
}
