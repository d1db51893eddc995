// How closely the metronome keeps time: one minute at 120 beats a minute on the real clock,
// each click's time against its ideal place on the beat grid, and the CPU the run costs.
#include "app/AppContext.h"
#include "app/ProgramState.h"
#include "platform/HelpViewer.h"
#include "platform/KeyTracker.h"
#include "platform/MidiRecorder.h"
#include "platform/QtDialogs.h"
#include "platform/RealClock.h"
#include "platform/WavePlayer.h"
#include "reading/MetronomePanel.h"
#include "services/MidiOut.h"
#include "services/RandomGenerator.h"
#include "services/SettingsStore.h"

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Tempo = 120;
constexpr double RunSeconds = 60.0;

struct BenchHost : MetronomeHost {
    void LockMenusForMetronome(bool) override {}
    void SetHelpContext(int) override {}
    QColor RunningButtonColour() const override { return QColor(255, 224, 192); }
    QColor StoppedButtonColour() const override { return QColor(128, 255, 128); }
};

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
    MidiRecorder recorder(clock);
    MidiOut midi(state, dialogs, recorder);
    RandomGenerator random;
    KeyTracker keys(&app);
    AppContext ctx{state, clock, dialogs, settings, help, wave, QApplication::applicationDirPath() + '/', midi, random,
        keys};

    BenchHost host;
    MetronomePanel panel(ctx, host);
    panel.LoadMetronomeDefaults();
    panel.findChild<QScrollBar*>(QStringLiteral("MetroTempoS"))->setValue(Tempo);
    panel.mnuMetro_Click();
    if (!midi.OpenMidiOut(-1))
        return 1;
    const double period = state.SecondsPerBeat;

    // Stop while the minute's last beat is awaited; that beat still sounds.
    QTimer::singleShot(int((RunSeconds - period / 2) * 1000), &panel, [&panel] { panel.cmdSSmetro_Click(); });
    const double cpuBefore = cpuSeconds();
    const double start = clock.now();
    panel.cmdSSmetro_Click();
    const double wall = clock.now() - start;
    const double cpu = cpuSeconds() - cpuBefore;

    std::vector<double> offsets;
    for (const MidiRecorder::Event& e : recorder.messages()) {
        if (e.data2() > 0)
            offsets.push_back(e.time - (start + double(offsets.size() + 1) * period));
    }
    if (offsets.empty())
        return 1;
    std::vector<double> jitter;
    for (const double offset : offsets)
        jitter.push_back(std::abs(offset));
    std::sort(jitter.begin(), jitter.end());
    const double p99 = jitter[std::min(jitter.size() - 1, std::size_t(std::ceil(0.99 * double(jitter.size()))) - 1)];

    std::printf("beat_count: %zu beats\n", offsets.size());
    std::printf("beat_drift_ms: %.3f ms\n", offsets.back() * 1000);
    std::printf("beat_jitter_p99_ms: %.3f ms\n", p99 * 1000);
    std::printf("cpu_percent: %.2f %%\n", 100 * cpu / wall);
    return 0;
}
