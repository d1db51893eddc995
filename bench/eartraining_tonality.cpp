// How the tonality and chord-type exercises keep time, on the real clock with the window shown
// offscreen and the answer shown (every cadence note lights its key): the worst distance of a
// cadence's note-ons and releases from their places, a cadence's length, the processor time
// while cadences play, and the silence between a right chord answer's release and the next
// chord.
#include "eartraining/frmInto.h"
#include "support/BenchContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int Cadences = 20;
constexpr int ChordAnswers = 50;
// Where each message of a cadence belongs, from its first note-on: on and off for the
// reference, the tonic, then tonic, third, fifth and octave.
constexpr std::array<double, 12> CadenceOffsets = {0, 0.7, 1.4, 2.1, 3.5, 4.0, 4.1, 4.6, 4.7, 5.2, 5.3, 5.8};

bool IsNoteOn(const MidiRecorder::Event& e)
{
    return (e.status() & 0xF0) == 0x90 && e.data2() > 0;
}

} // namespace

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    BenchContext bench(app);
    if (!bench.openSound())
        return 1;
    Clock& clock = bench.clock;

    bench.state.windows.TonalityExerciseSelected = true;
    frmInto window(bench.ctx);
    ShowEarTraining(bench, window);

    // The first cadence comes with Start, the others with Ripeti.
    window.lblTsh_Click();
    bench.recorder.clear();
    std::vector<double> lengths;
    const double cpuBefore = cpuSeconds();
    const double start = clock.now();
    for (int cadence = 0; cadence < Cadences; ++cadence) {
        const double asked = clock.now();
        if (cadence == 0)
            window.cmdT_Click();
        else
            window.lblRipeti_Click();
        lengths.push_back(clock.now() - asked);
    }
    const double cpuPercent = 100 * (cpuSeconds() - cpuBefore) / (clock.now() - start);
    window.cmdT_Click();

    const std::vector<MidiRecorder::Event> messages = bench.recorder.messages();
    double worstError = 0;
    for (size_t first = 0; first + CadenceOffsets.size() <= messages.size(); first += CadenceOffsets.size())
        for (size_t step = 0; step < CadenceOffsets.size(); ++step)
            worstError = std::max(worstError,
                std::abs(messages[first + step].time - messages[first].time - CadenceOffsets[step]) * 1000);
    std::printf("cadence_timing_error_ms: %.3f ms (worst of %zu messages)\n", worstError, messages.size());
    std::printf("cadence_length_s: %.3f s (longest of %d)\n", *std::max_element(lengths.begin(), lengths.end()),
        Cadences);
    std::printf("cadence_cpu_percent: %.2f %%\n", cpuPercent);

    // Chords: a span of two keys, then right answers only.
    window.mnuRicTa_Click();
    window.lb_Click(10);
    window.lb_Click(30);
    window.ComdRacStart_Click();
    bench.recorder.clear();
    for (int answer = 0; answer < ChordAnswers; ++answer)
        window.TipoAcc_Click(bench.state.exercises.ChordType);
    window.ComdRacStart_Click();

    double worstGap = 0.3;
    double releasedAt = -1;
    for (const MidiRecorder::Event& e : bench.recorder.messages()) {
        if (!IsNoteOn(e)) {
            if (releasedAt < 0)
                releasedAt = e.time;
            continue;
        }
        if (releasedAt >= 0 && std::abs(e.time - releasedAt - 0.3) > std::abs(worstGap - 0.3))
            worstGap = e.time - releasedAt;
        releasedAt = -1;
    }
    std::printf("chord_gap_ms: %.3f ms (farthest from 300 of %d)\n", worstGap * 1000, ChordAnswers);
    return 0;
}
