/*
 * Builds the shared benchmark setup: the context wires the real services to a recording MIDI
 * output and writes first-start settings into its temporary folder. The free helpers open sound,
 * show an ear-training window and let it settle, read the process's processor time, and select
 * headless Qt and SDL drivers.
 */
#include "support/BenchContext.h"

#include "app/ProgramCatalogue.h"
#include "app/Startup.h"
#include "eartraining/frmInto.h"

#include <sys/resource.h>

#include <cstdlib>

BenchContext::BenchContext(QApplication& app)
    : settings(home.path() + QStringLiteral("/settings.ini"), dialogs)
    , recorder(clock)
    , midi(state.midi, state.language, dialogs, recorder)
    , keys(&app)
    , ctx{state, clock, dialogs, settings, help, wave, QApplication::applicationDirPath() + QLatin1Char('/'), midi,
          random, keys, ProgramCatalogue(), drives}
{
    CreateFirstStartSettings(ctx);
}

bool BenchContext::openSound()
{
    return midi.OpenMidiOut(-1);
}

void ShowEarTraining(BenchContext& bench, frmInto& window)
{
    window.show();
    window.Form_Activate();
    bench.clock.waitEventsUntil(bench.clock.now() + 0.5);
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void useHeadlessPlatform()
{
    // An overwrite flag of 0 keeps any driver already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}
