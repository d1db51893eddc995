/*
 * Wires the fake services into one AppContext, and offers two helpers: one rewrites the settings
 * file, the other filters the recorded MIDI for note-ons.
 */
#include "support/TestContext.h"

#include "app/ProgramCatalogue.h"

#include <QCoreApplication>
#include <QFile>

// Members are built in their declaration order in the header. The settings store, MIDI output and
// ctx each take members declared before them.
TestContext::TestContext()
    : settings(home.path() + QStringLiteral("/settings.ini"), dialogs)
    , midiDevices(clock)
    , midi(state.midi, state.language, dialogs, midiDevices)
    , keys(QCoreApplication::instance())
    , ctx{state, clock, dialogs, settings, help, wave,
          QCoreApplication::applicationDirPath() + QLatin1Char('/'), midi, random, keys, ProgramCatalogue(), drives}
{
    // The program's openers are attached after ctx is built, so its windows can open the real
    // ones.
    ctx.windowOpeners = &openers;
}

void TestContext::writeSettings(const QMap<QString, QString>& values)
{
    // The old file goes first, so only these values, with the defaults, end up in the new one.
    QFile::remove(settingsPath());
    settings.createWithDefaults(values);
}

std::vector<std::tuple<double, int, int>> TestContext::channelOneNotes() const
{
    std::vector<std::tuple<double, int, int>> notes;
    for (const auto& message : midiDevices.messages())
        if (message.status() == 0x90)
            notes.emplace_back(message.time, message.data1(), message.data2());
    return notes;
}
