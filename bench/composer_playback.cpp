// How closely the composer's playback keeps time: the real composer window offscreen, four
// voices of sixteenths with its metronome on "abbb", on the real clock with the MIDI going to
// the recorder. Every note and click is held against its ideal tick, tick n falling
// n x 60 / tempo / 32 s after tick 0.
#include "app/Startup.h"
#include "composer/frmComposer.h"
#include "support/BenchContext.h"

#include <QComboBox>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// One measured playback: the tempo set on Slider1 and the seconds of sixteenths written for it.
struct Run {
    int tempo;
    double seconds;
};

// Per run: tempoErrorPercent is unsigned, driftMs is signed with late positive, and jitter holds
// seconds per recorded message.
struct Timing {
    double tempoErrorPercent = 0;
    double driftMs = 0;
    std::vector<double> jitter;
    double cpu = 0;
    double wall = 0;
};

void writeSixteenths(frmComposer& composer, int count)
{
    // Each voice cycles through five pitches from its own lowest, soprano 72 to 76.
    const int lowest[] = {72, 64, 55, 48};
    for (int v = 0; v < VoiceCount; ++v) {
        Voice& voice = composer.score.voices[v];
        // Each voice is emptied first, so a run never plays the previous run's notes.
        voice = Voice();
        for (int i = 0; i < count; ++i)
            AppendElement(voice, QString::number(lowest[v] + i % 5), QStringLiteral("0.25"), QStringLiteral("n"));
    }
}

Timing play(BenchContext& bench, frmComposer& composer, const Run& run)
{
    // For 60 s at tempo 120: 60 x 120 / 60 x 4 = 480 sixteenths.
    const int sixteenths = int(std::lround(run.seconds * run.tempo / 60.0 * 4));
    writeSixteenths(composer, sixteenths);
    composer.findChild<QScrollBar*>(QStringLiteral("Slider1"))->setValue(run.tempo);

    // Cleared so only this run's messages are measured.
    bench.recorder.clear();
    const double cpuBefore = cpuSeconds();
    const double start = bench.clock.now();
    composer.cmdPlay_Click();
    Timing timing;
    timing.wall = bench.clock.now() - start;
    timing.cpu = cpuSeconds() - cpuBefore;

    // The soprano sounds a note every sixteenth, 8 ticks.
    const double period = 60.0 / run.tempo / 32;
    // A 0x90 message with velocity 0 is a note-off, so only nonzero velocities count as onsets.
    std::vector<double> sopranoOns;
    for (const MidiRecorder::Event& e : bench.recorder.messages())
        if (e.status() == 0x90 && e.data2() > 0)
            sopranoOns.push_back(e.time);
    const double tick0 = sopranoOns.front();
    // 480 onsets at tempo 120: 479 x 8 x 0.015625 = 59.875 s.
    const double idealSpan = double(sopranoOns.size() - 1) * 8 * period;
    timing.tempoErrorPercent = 100 * std::abs((sopranoOns.back() - tick0) - idealSpan) / idealSpan;
    timing.driftMs = (sopranoOns.back() - tick0 - idealSpan) * 1000;
    for (const MidiRecorder::Event& e : bench.recorder.messages()) {
        // Every message, note or click, is snapped to its nearest tick: at tempo 120 one 130 ms
        // after tick 0 rounds to tick 8, 125 ms, a 5 ms jitter.
        const double ideal = tick0 + std::round((e.time - tick0) / period) * period;
        timing.jitter.push_back(std::abs(e.time - ideal));
    }
    return timing;
}

} // namespace

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    BenchContext bench(app);
    CreateFirstStartSettings(bench.ctx);
    if (!bench.midi.OpenMidiOut(-1))
        return 1;

    frmComposer composer(bench.ctx);
    composer.show();
    bench.clock.waitEventsUntil(bench.clock.now() + 0.5);
    composer.findChild<QComboBox*>(QStringLiteral("Pulsazioni"))->setCurrentText(QStringLiteral("4"));
    composer.lblTs_Click();

    std::vector<double> jitter;
    double cpu = 0;
    double wall = 0;
    // Jitter is pooled over all runs, and CPU and wall time are summed, so longer runs weigh more
    // in the CPU percentage.
    for (const Run& run : {Run{20, 20}, Run{60, 20}, Run{120, 60}, Run{250, 20}}) {
        const Timing timing = play(bench, composer, run);
        std::printf("tempo_error_percent_%d: %.4f %%\n", run.tempo, timing.tempoErrorPercent);
        if (run.tempo == 120)
            std::printf("tick_drift_ms: %.3f ms\n", timing.driftMs);
        jitter.insert(jitter.end(), timing.jitter.begin(), timing.jitter.end());
        cpu += timing.cpu;
        wall += timing.wall;
    }
    std::sort(jitter.begin(), jitter.end());
    // For 1,000 values: ceil(990) - 1 = index 989, the 990th smallest.
    const double p99 = jitter[std::min(jitter.size() - 1, std::size_t(std::ceil(0.99 * double(jitter.size()))) - 1)];
    std::printf("tick_jitter_p99_ms: %.3f ms\n", p99 * 1000);
    std::printf("cpu_percent: %.2f %%\n", 100 * cpu / wall);
    return 0;
}
