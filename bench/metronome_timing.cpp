// How closely the metronome keeps time: one minute at 120 beats a minute on the real clock,
// each click's time against its ideal place on the beat grid, and the CPU the run costs.
#include "metronome/MetronomePanel.h"
#include "support/BenchContext.h"

#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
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

} // namespace

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    BenchContext bench(app);

    BenchHost host;
    MetronomePanel panel(bench.ctx, host);
    panel.LoadMetronomeDefaults();
    panel.findChild<QScrollBar*>(QStringLiteral("MetroTempoS"))->setValue(Tempo);
    panel.mnuMetro_Click();
    if (!bench.openSound())
        return 1;
    const double period = bench.state.metronome.settings.SecondsPerBeat();

    // Stop while the minute's last beat is awaited; that beat still sounds.
    QTimer::singleShot(int((RunSeconds - period / 2) * 1000), &panel, [&panel] { panel.cmdSSmetro_Click(); });
    const double cpuBefore = cpuSeconds();
    const double start = bench.clock.now();
    panel.cmdSSmetro_Click();
    const double wall = bench.clock.now() - start;
    const double cpu = cpuSeconds() - cpuBefore;

    std::vector<double> offsets;
    for (const MidiRecorder::Event& e : bench.recorder.messages()) {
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
