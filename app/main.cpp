/*
 * Starts the program: builds each platform service once on main's stack, passes them to one shared
 * context, lets Main refuse a second copy or show the main window, then runs the event loop.
 */
#include "Version.h"
#include "app/ProgramCatalogue.h"
#include "app/ProgramWindowOpeners.h"
#include "app/Startup.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/KeyTracker.h"
#include "platform/desktop/HelpWindow.h"
#include "platform/desktop/LockFileInstance.h"
#include "platform/desktop/MountedVolumes.h"
#include "platform/desktop/QtDialogs.h"
#include "platform/desktop/RealClock.h"
#include "platform/desktop/SdlWavePlayer.h"
#include "platform/desktop/SystemMidiDevices.h"
#include "reading/TRmainF.h"
#include "services/MidiOut.h"
#include "services/RandomGenerator.h"
#include "services/SettingsStore.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(version::ProgramTitle));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(version::Major).arg(version::Minor).arg(version::Revision));

    // Every service is declared before the main window, so it outlives that window, which is
    // destroyed first when main returns.
    ProgramState state;
    RealClock clock;
    QtDialogs dialogs;
    SettingsStore settings(SettingsStore::defaultFilePath(), dialogs);
    HelpWindow help;
    SdlWavePlayer wave;
    SystemMidiDevices midiDevices;
    // MidiOut is given the state, dialogs and MIDI devices, so they must be built before it.
    MidiOut midi(state.midi, state.language, dialogs, midiDevices);
    RandomGenerator random;
    KeyTracker keys(&app);
    MountedVolumes drives;
    AppContext ctx{state, clock, dialogs, settings, help, wave,
        QApplication::applicationDirPath() + QLatin1Char('/'), midi, random, keys, ProgramCatalogue(), drives};
    ProgramWindowOpeners openers;
    // The context only points at the openers; they live on main's stack as long as it does.
    ctx.windowOpeners = &openers;

    LockFileInstance instance(LockFileInstance::defaultLockFolder());
    const auto mainWindow = Main(ctx, instance);
    // Another copy is running: exit with success without entering the event loop.
    if (!mainWindow)
        return 0;
    return QApplication::exec();
}
