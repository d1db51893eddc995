#include "app/AppContext.h"
#include "app/ProgramState.h"
#include "app/Startup.h"
#include "Version.h"
#include "platform/KeyTracker.h"
#include "platform/HelpViewer.h"
#include "platform/QtDialogs.h"
#include "platform/RealClock.h"
#include "platform/SingleInstance.h"
#include "platform/SystemMidiDevices.h"
#include "platform/WavePlayer.h"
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

    ProgramState state;
    RealClock clock;
    QtDialogs dialogs;
    SettingsStore settings(SettingsStore::defaultFilePath(), dialogs);
    HelpWindow help;
    SdlWavePlayer wave;
    SystemMidiDevices midiDevices;
    MidiOut midi(state, dialogs, midiDevices);
    RandomGenerator random;
    KeyTracker keys(&app);
    AppContext ctx{state, clock, dialogs, settings, help, wave,
        QApplication::applicationDirPath() + QLatin1Char('/'), midi, random, keys};

    SingleInstance instance(SingleInstance::defaultLockFolder());
    const auto mainWindow = Main(ctx, instance);
    if (!mainWindow)
        return 0;
    return QApplication::exec();
}
