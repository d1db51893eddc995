#include "support/TestContext.h"

#include "app/ProgramCatalogue.h"

#include <QCoreApplication>
#include <QFile>

TestContext::TestContext()
    : settings(home.path() + QStringLiteral("/settings.ini"), dialogs)
    , midiDevices(clock)
    , midi(state.midi, dialogs, midiDevices)
    , keys(QCoreApplication::instance())
    , ctx{state, clock, dialogs, settings, help, wave,
          QCoreApplication::applicationDirPath() + QLatin1Char('/'), midi, random, keys, ProgramCatalogue()}
{
}

void TestContext::writeSettings(const QMap<QString, QString>& values)
{
    QFile::remove(settingsPath());
    settings.createWithDefaults(values);
}
