#pragma once

#include "app/ProgramWindowOpeners.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/KeyTracker.h"
#include "platform/virtual/FakeDrives.h"
#include "platform/virtual/MidiRecorder.h"
#include "platform/virtual/VirtualClock.h"
#include "services/MidiOut.h"
#include "services/RandomGenerator.h"
#include "services/SettingsStore.h"
#include "support/RecordingHelpViewer.h"
#include "support/RecordingWavePlayer.h"
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>

#include <tuple>
#include <vector>

// A full set of fake services for driving windows and services in tests: virtual time,
// scripted boxes, recorded help requests and sounds, a settings file in a temporary folder,
// the built data files as the program folder, MIDI devices that record what is sent
// with its virtual time, no mounted volumes until a test adds them, and the program's own
// openers, so the main window's items open the real ear-training window and composer.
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
    MidiRecorder midiDevices;
    MidiOut midi;
    RandomGenerator random;
    RecordingHelpViewer help;
    RecordingWavePlayer wave;
    KeyTracker keys;
    FakeDrives drives;
    ProgramWindowOpeners openers;
    AppContext ctx;

    // The note messages sent on channel 1: time, note and velocity (0 releases).
    std::vector<std::tuple<double, int, int>> channelOneNotes() const;
};
