// Processor time used by a running automatic-mode exercise: the main window, shown
// offscreen, runs its automatic mode at the fastest speed for 10 s of real time.
#include "app/AppContext.h"
#include "app/ProgramState.h"
#include "app/Startup.h"
#include "platform/HelpViewer.h"
#include "platform/KeyTracker.h"
#include "platform/MidiRecorder.h"
#include "platform/QtDialogs.h"
#include "platform/RealClock.h"
#include "platform/WavePlayer.h"
#include "reading/AutomaticExercise.h"
#include "reading/TRmainF.h"
#include "services/MidiOut.h"
#include "services/RandomGenerator.h"
#include "services/SettingsStore.h"

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr double RunSeconds = 10.0;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication app(argc, argv);
    QTemporaryDir home;

    ProgramState state;
    RealClock clock;
    QtDialogs dialogs;
    SettingsStore settings(home.path() + QStringLiteral("/settings.ini"), dialogs);
    HelpWindow help;
    SdlWavePlayer wave;
    // Notes go to a recorder: the figure is the exercise's, not a synthesizer's.
    MidiRecorder recorder(clock);
    MidiOut midi(state, dialogs, recorder);
    RandomGenerator random;
    KeyTracker keys(&app);
    AppContext ctx{state, clock, dialogs, settings, help, wave, QApplication::applicationDirPath() + '/', midi, random,
        keys};
    CreateFirstStartSettings(ctx);
    state.SoundFolder = ctx.programPath(QStringLiteral("note/"));
    if (!midi.OpenMidiOut(-1))
        return 1;

    TRmainF window(ctx);
    window.show();
    clock.waitEventsUntil(clock.now() + 0.5);
    window.mnuAutomatico_Click();
    window.findChild<QScrollBar*>(QStringLiteral("Slider1"))->setValue(FastestSpeed);

    QTimer::singleShot(int(RunSeconds * 1000), Qt::PreciseTimer, &window, [&window] { window.Start_Click(); });
    const double cpuBefore = cpuSeconds();
    const double start = clock.now();
    window.Start_Click();
    const double wall = clock.now() - start;
    const double cpu = cpuSeconds() - cpuBefore;

    std::printf("notes_shown: %zu notes\n", recorder.soundingNoteTimes().size());
    std::printf("cpu_percent: %.2f %%\n", 100 * cpu / wall);
    return 0;
}
