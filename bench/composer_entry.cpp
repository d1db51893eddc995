// What entering a melody in the composer costs: the time to add and delete an element at the
// end of a 2,000-element voice, the CPU of an idle open composer, and how late an audition's
// note-off comes after the length it was meant to have, on the real clock.
#include "app/Startup.h"
#include "composer/frmComposer.h"
#include "support/BenchContext.h"

#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int VoiceLength = 2000;
constexpr int EditRounds = 200;
constexpr double IdleSeconds = 10.0;
constexpr int Auditions = 100;
constexpr int SixteenthNote = 4;
constexpr int AuditionTempo = 120; // a sixteenth lasts 125 ms
constexpr double AuditionMs = 125.0;

double p99(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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

    frmComposer window(bench.ctx);
    window.show();
    bench.clock.waitEventsUntil(bench.clock.now() + 0.5);

    for (int n = 0; n < VoiceLength; ++n)
        window.cmdInsPausa_Click();
    std::vector<double> edits;
    for (int round = 0; round < EditRounds; ++round) {
        edits.push_back(millisecondsOf([&] { window.cmdInsPausa_Click(); }));
        edits.push_back(millisecondsOf([&] { window.cmdCanc_Click(); }));
    }

    const double cpuBefore = cpuSeconds();
    const double idleStart = bench.clock.now();
    bench.clock.waitEventsUntil(idleStart + IdleSeconds);
    const double idleCpu = (cpuSeconds() - cpuBefore) / (bench.clock.now() - idleStart);

    window.cmdReset_Click();
    window.findChild<QScrollBar*>(QStringLiteral("Slider1"))->setValue(AuditionTempo);
    window.cmdSimbNote_Click(SixteenthNote);
    // what the set-up left to repaint is done before the first audition
    bench.clock.waitEventsUntil(bench.clock.now() + 0.3);
    bench.recorder.clear();
    for (int n = 0; n < Auditions; ++n)
        window.cmdInsNota_Click();
    std::vector<double> lateness;
    double noteOn = 0;
    for (const auto& event : bench.recorder.messages()) {
        if (event.status() != 0x90)
            continue;
        if (event.data2() > 0)
            noteOn = event.time;
        else
            lateness.push_back((event.time - noteOn) * 1000 - AuditionMs);
    }

    std::printf("edit_ms_p99: %.3f ms\n", p99(edits));
    std::printf("idle_cpu_percent: %.3f %%\n", 100 * idleCpu);
    std::printf("audition_error_ms_p99: %.3f ms\n", lateness.empty() ? 0.0 : p99(lateness));
    return 0;
}
