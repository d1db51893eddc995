// Processor time used by a running automatic-mode exercise: the main window, shown
// offscreen, runs its automatic mode at the fastest speed for 10 s of real time.
#include "reading/AutomaticExercise.h"
#include "reading/TRmainF.h"
#include "support/BenchContext.h"

#include <QScrollBar>
#include <QTimer>

#include <cstdio>

namespace {

constexpr double RunSeconds = 10.0;

} // namespace

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    BenchContext bench(app);
    bench.state.folders.SoundFolder = bench.ctx.programPath(QStringLiteral("note/"));
    if (!bench.openSound())
        return 1;

    TRmainF window(bench.ctx);
    window.show();
    bench.clock.waitEventsUntil(bench.clock.now() + 0.5);
    window.mnuAutomatico_Click();
    window.findChild<QScrollBar*>(QStringLiteral("Slider1"))->setValue(FastestSpeed);

    QTimer::singleShot(int(RunSeconds * 1000), Qt::PreciseTimer, &window, [&window] { window.Start_Click(); });
    const double cpuBefore = cpuSeconds();
    const double start = bench.clock.now();
    window.Start_Click();
    const double wall = bench.clock.now() - start;
    const double cpu = cpuSeconds() - cpuBefore;

    std::printf("notes_shown: %zu notes\n", bench.recorder.soundingNoteTimes().size());
    std::printf("cpu_percent: %.2f %%\n", 100 * cpu / wall);
    return 0;
}
