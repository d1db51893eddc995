// What the interval and key exercises cost and how they keep time, on the real clock with the
// window shown offscreen: how far each note-on and release of 50 pairs in mode "/ :" lands from
// its place (0, 0.7, 0.8, 1.5 and 2.2 s after the pair's start), the processor time while the
// pairs play, and the delay from a right answer's click to the next pair's first note or to
// the next key question's note.
#include "eartraining/frmInto.h"
#include "support/BenchContext.h"
#include "support/EarTrainingMeasures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int Pairs = 50;
constexpr int KeyAnswers = 200;
// A pair upwards, then together: lower on and off, upper on and off, both on.
constexpr double PairOffsets[] = {0, 0.7, 0.8, 1.5, 2.2, 2.2};
constexpr double PairLength = 2.9;

bool IsNoteMessage(const MidiRecorder::Event& e)
{
    return e.kind == MidiRecorder::Event::Message && (e.status() & 0xF0) == 0x90;
}

// The note messages sent at or after `since`.
std::vector<MidiRecorder::Event> NotesSince(const MidiRecorder& recorder, double since)
{
    std::vector<MidiRecorder::Event> notes;
    for (const MidiRecorder::Event& e : recorder.messages())
        if (e.time >= since && IsNoteMessage(e))
            notes.push_back(e);
    return notes;
}

// The size of the pair sounding now: its two last note-ons.
int SoundingSize(const MidiRecorder& recorder)
{
    std::vector<int> on;
    for (const MidiRecorder::Event& e : recorder.messages())
        if (IsNoteMessage(e) && e.data2() > 0)
            on.push_back(e.data1());
    return std::abs(on[on.size() - 1] - on[on.size() - 2]);
}

int LastNoteOn(const MidiRecorder& recorder)
{
    int note = 0;
    for (const MidiRecorder::Event& e : recorder.messages())
        if (IsNoteMessage(e) && e.data2() > 0)
            note = e.data1();
    return note;
}

// The steps of one pair after the release of the pair before, against their places.
void AddStepErrors(const std::vector<MidiRecorder::Event>& notes, std::vector<double>& errors)
{
    auto first = std::find_if(notes.begin(), notes.end(), [](const auto& e) { return e.data2() > 0; });
    if (first == notes.end())
        return;
    const double start = first->time;
    for (size_t step = 0; step < std::size(PairOffsets) && first + step < notes.end(); ++step)
        errors.push_back(std::abs((first + step)->time - start - PairOffsets[step]) * 1000);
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
    MidiRecorder& recorder = bench.recorder;

    bench.state.windows.IntervalExerciseSelected = true;
    frmInto window(bench.ctx);
    ShowEarTraining(bench, window);
    window.lblModo_Click();

    // Each right answer's click plays the next pair inside its own callback.
    std::vector<double> errors;
    std::vector<double> answerDelays;
    const double cpuBefore = cpuSeconds();
    const double start = clock.now();
    window.CmdIntStart_Click();
    AddStepErrors(NotesSince(recorder, start), errors);
    for (int pair = 1; pair < Pairs; ++pair) {
        QWidget* right = window.findChild<QWidget*>(QStringLiteral("LblSemi(%1)").arg(SoundingSize(recorder)));
        const double sent = clock.now();
        PostClick(right);
        clock.waitEventsUntil(sent + PairLength + 0.05);
        answerDelays.push_back((FirstNoteOnAfter(recorder, sent) - sent) * 1000);
        AddStepErrors(NotesSince(recorder, sent), errors);
    }
    const double cpuPercent = 100 * (cpuSeconds() - cpuBefore) / (clock.now() - start);
    window.CmdIntStart_Click();
    std::printf("interval_timing_error_ms: %.3f ms (max of %zu steps)\n",
        errors.empty() ? 0.0 : *std::max_element(errors.begin(), errors.end()), errors.size());
    std::printf("sequence_cpu_percent: %.2f %%\n", cpuPercent);
    std::printf("answer_to_pair_ms: %.3f ms (p99 of %d)\n", Percentile99(answerDelays), Pairs - 1);

    // Key questions: a right click releases the note and sounds the next one.
    window.mnuRicTasto_Click();
    window.cmdRicTasto_Click();
    std::vector<double> keyDelays;
    for (int answer = 0; answer < KeyAnswers; ++answer) {
        const int key = LastNoteOn(recorder) % 12 + 24;
        const double sent = clock.now();
        PostClick(window.findChild<QWidget*>(QStringLiteral("lb(%1)").arg(key)));
        clock.waitEventsUntil(sent + 0.02);
        keyDelays.push_back((FirstNoteOnAfter(recorder, sent) - sent) * 1000);
    }
    std::printf("key_answer_to_note_ms: %.3f ms (p99 of %d)\n", Percentile99(keyDelays), KeyAnswers);
    window.cmdRicTasto_Click();
    return 0;
}
