#pragma once

#include <QString>

struct ProgramState;
class Clock;
class Dialogs;
class KeyTracker;
class Drives;
class HelpViewer;
class SettingsStore;
class MidiOut;
class RandomGenerator;
class EarTrainingKeys;
class WavePlayer;
class ComposerForChooser;
class EarTrainingForChooser;
class WindowOpeners;
struct LanguageCatalogue;

// The services a window uses, handed to it when it is made. The program fills it with the
// real services; tests fill it with fakes (tests/support/TestContext.h).
struct AppContext {
    ProgramState& state;
    Clock& clock;
    Dialogs& dialogs;
    SettingsStore& settings;
    HelpViewer& help;
    WavePlayer& wave;
    // The folder of the executable, ending in "/"; every data file is found below it.
    QString programFolder;
    MidiOut& midi;
    RandomGenerator& random;
    KeyTracker& keys;
    // Where each line of the language table goes, window by window.
    const LanguageCatalogue& catalogue;
    // The mounted volumes the melody browser offers, drive A: among them.
    Drives& drives;
    // The ear-training window while it exists; nothing is lit for it before.
    EarTrainingKeys* earTraining = nullptr;
    // The composer and the ear-training window while they are loaded, as the instrument
    // chooser uses them.
    ComposerForChooser* chooserComposer = nullptr;
    EarTrainingForChooser* chooserEarTraining = nullptr;
    // How the main window opens the ear-training window and the composer; a context without
    // openers opens neither.
    WindowOpeners* windowOpeners = nullptr;

    QString programPath(const QString& relative) const { return programFolder + relative; }
};
