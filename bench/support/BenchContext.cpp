#include "support/BenchContext.h"

#include "app/ProgramCatalogue.h"

#include <sys/resource.h>

#include <cstdlib>

BenchContext::BenchContext(QApplication& app)
    : settings(home.path() + QStringLiteral("/settings.ini"), dialogs)
    , recorder(clock)
    , midi(state.midi, dialogs, recorder)
    , keys(&app)
    , ctx{state, clock, dialogs, settings, help, wave, QApplication::applicationDirPath() + QLatin1Char('/'), midi,
          random, keys, ProgramCatalogue(), drives}
{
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
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}
