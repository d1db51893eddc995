#pragma once

#include "app/AppContext.h"
#include "app/ProgramState.h"
#include "platform/KeyTracker.h"
#include "platform/VirtualClock.h"
#include "services/SettingsStore.h"
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>

// A full set of fake services for driving windows and services in tests: virtual time,
// scripted boxes, a settings file in a temporary folder and the built data files as the
// program folder.
struct TestContext {
    TestContext();

    QString settingsPath() const { return home.path() + QStringLiteral("/settings.ini"); }
    // Writes the settings file with exactly these values.
    void writeSettings(const QMap<QString, QString>& values);

    QTemporaryDir home;
    ProgramState state;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    SettingsStore settings;
    KeyTracker keys;
    AppContext ctx;
};
