#pragma once

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/KeyTracker.h"
#include "platform/desktop/HelpWindow.h"
#include "platform/desktop/MountedVolumes.h"
#include "platform/desktop/QtDialogs.h"
#include "platform/desktop/RealClock.h"
#include "platform/desktop/SdlWavePlayer.h"
#include "platform/virtual/MidiRecorder.h"
#include "services/MidiOut.h"
#include "services/RandomGenerator.h"
#include "services/SettingsStore.h"

#include <QApplication>
#include <QTemporaryDir>

// The real services on the real clock, with the MIDI output going to a recorder so a
// benchmark measures the program's own timing and work, not a synthesizer's. Settings live in
// a temporary folder. Build it after the QApplication.
struct BenchContext {
    explicit BenchContext(QApplication& app);

    QTemporaryDir home;
    ProgramState state;
    RealClock clock;
    QtDialogs dialogs;
    SettingsStore settings;
    HelpWindow help;
    SdlWavePlayer wave;
    MidiRecorder recorder;
    MidiOut midi;
    RandomGenerator random;
    KeyTracker keys;
    MountedVolumes drives;
    AppContext ctx;
};

// Processor time (user and system) this process has used, in seconds.
double cpuSeconds();

// Runs benchmarks headless.
void useHeadlessPlatform();
