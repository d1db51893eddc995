// How closely the composer's playback keeps time: four voices of sixteenths with the
// metronome on "abbb", on the real clock, each note and click against its ideal tick.
#include "composer/model/DurationText.h"
#include "composer/playback/ComposerPlayback.h"
#include "composer/playback/PlaybackView.h"
#include "support/BenchContext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct QuietView : PlaybackView {
    void showPlaybackStarting() override {}
    void showStopRequested() override {}
    void showPlaybackEnded(bool) override {}
    void showProgress(std::int64_t, std::int64_t) override {}
    void showCurrentElement(int, int) override {}
    void lightKey(int, bool) override {}
    bool clickCounterShown() const override { return false; }
    void showClickCount(int) override {}
    int voiceBar(VoiceIndex) const override { return 2; }
    int clickAttenuation() const override { return 0; }
    bool loopChecked() const override { return false; }
};

struct Run {
    int tempo;
    double seconds;
};

struct Timing {
    double tempoErrorPercent = 0;
    double driftMs = 0;
    std::vector<double> jitter;
    double cpu = 0;
    double wall = 0;
};

Timing play(BenchContext& bench, const Run& run)
{
    VoiceScore score;
    const int sixteenths = int(std::lround(run.seconds * run.tempo / 60.0 * 4));
    const int notes[] = {72, 64, 55, 48};
    for (int v = 0; v < VoiceCount; ++v)
        for (int i = 0; i < sixteenths; ++i)
            AppendElement(score.voices[v], QString::number(notes[v] + i % 5), QStringLiteral("0.25"), QStringLiteral("n"));
    QuietView view;
    ComposerPlayback playback(score, view, bench.clock, bench.midi);
    PlaybackSettings settings;
    settings.Tempo = run.tempo;
    settings.metronome = ComposerMetronome{true, 3, QStringLiteral("abbb"), 1.0, 0};

    bench.recorder.clear();
    const double cpuBefore = cpuSeconds();
    const double start = bench.clock.now();
    playback.PlayMelody(0, INT_MAX, false, settings);
    Timing timing;
    timing.wall = bench.clock.now() - start;
    timing.cpu = cpuSeconds() - cpuBefore;

    const double period = 60.0 / run.tempo / 32;
    std::vector<double> noteOns;
    for (const MidiRecorder::Event& e : bench.recorder.messages())
        if (e.data2() > 0 && (e.status() & 0x0F) == 0)
            noteOns.push_back(e.time);
    const double tick0 = noteOns.front();
    const double idealSpan = double(sixteenths - 1) * 8 * period;
    timing.tempoErrorPercent = 100 * std::abs((noteOns.back() - tick0) - idealSpan) / idealSpan;
    double lastOffset = 0;
    for (const MidiRecorder::Event& e : bench.recorder.messages()) {
        const double tick = std::round((e.time - tick0) / period);
        lastOffset = e.time - (tick0 + tick * period);
        timing.jitter.push_back(std::abs(lastOffset));
    }
    timing.driftMs = lastOffset * 1000;
    return timing;
}

} // namespace

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    BenchContext bench(app);
    if (!bench.midi.OpenMidiOut(-1))
        return 1;

    std::vector<double> jitter;
    double cpu = 0;
    double wall = 0;
    for (const Run& run : {Run{20, 20}, Run{60, 20}, Run{120, 60}, Run{250, 20}}) {
        const Timing timing = play(bench, run);
        std::printf("tempo_error_percent_%d: %.4f %%\n", run.tempo, timing.tempoErrorPercent);
        if (run.tempo == 120)
            std::printf("tick_drift_ms: %.3f ms\n", timing.driftMs);
        jitter.insert(jitter.end(), timing.jitter.begin(), timing.jitter.end());
        cpu += timing.cpu;
        wall += timing.wall;
    }
    std::sort(jitter.begin(), jitter.end());
    const double p99 = jitter[std::min(jitter.size() - 1, std::size_t(std::ceil(0.99 * double(jitter.size()))) - 1)];
    std::printf("tick_jitter_p99_ms: %.3f ms\n", p99 * 1000);
    std::printf("cpu_percent: %.2f %%\n", 100 * cpu / wall);
    return 0;
}
