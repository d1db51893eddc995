// What the pitch exercise costs and how it keeps time, on the real clock with the window shown
// offscreen: the processor time of an idle window and of a run of questions in mode "/", the
// delay from a computer key or a right answer to its note, and how far each step of a
// question lands from its place (1.2, 1.3 and 2.2 s after the question's start).
#include "app/Startup.h"
#include "eartraining/frmInto.h"
#include "support/BenchContext.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double IdleSeconds = 10.0;
constexpr int Questions = 5;
constexpr int Presses = 200;

double Percentile99(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(std::ceil(values.size() * 0.99)) - 1)];
}

// The time of the first note-on after `since`.
double FirstNoteOnAfter(const MidiRecorder& recorder, double since)
{
    for (const MidiRecorder::Event& e : recorder.messages())
        if (e.time >= since && (e.status() & 0xF0) == 0x90 && e.data2() > 0)
            return e.time;
    return since;
}

void PostClick(QWidget* target)
{
    const QPointF at(2, 2);
    QApplication::postEvent(
        target, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QApplication::postEvent(
        target, new QMouseEvent(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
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
    Clock& clock = bench.clock;

    bench.state.windows.PitchExerciseSelected = true;
    frmInto window(bench.ctx);
    window.show();
    window.Form_Activate();
    clock.waitEventsUntil(clock.now() + 0.5);

    double cpuBefore = cpuSeconds();
    double start = clock.now();
    clock.waitEventsUntil(start + IdleSeconds);
    std::printf("idle_cpu_percent: %.2f %%\n", 100 * (cpuSeconds() - cpuBefore) / (clock.now() - start));

    // Mode "/": each right answer plays the next question, which holds the window 2.2 s.
    bench.recorder.clear();
    cpuBefore = cpuSeconds();
    start = clock.now();
    window.IntoStart_Click();
    for (int question = 1; question < Questions; ++question)
        window.lb_Click(bench.state.exercises.RandomNoteIndex);
    std::printf("question_cpu_percent: %.2f %%\n", 100 * (cpuSeconds() - cpuBefore) / (clock.now() - start));

    // Every question sends reference on, reference off, note on, note off (after the
    // release of the note before).
    std::vector<double> errors;
    const std::vector<MidiRecorder::Event> messages = bench.recorder.messages();
    for (size_t i = 0; i + 3 < messages.size(); ++i) {
        if (messages[i].data2() != 90)
            continue;
        const double questionStart = messages[i].time;
        const double expected[] = {1.2, 1.3, 1.3, 2.2};
        for (int step = 1; step <= 4 && i + step < messages.size(); ++step)
            errors.push_back(std::abs(messages[i + step].time - questionStart - expected[step - 1]) * 1000);
    }
    std::printf("question_timing_error_ms: %.3f ms (max of %zu steps)\n",
        errors.empty() ? 0.0 : *std::max_element(errors.begin(), errors.end()), errors.size());
    window.IntoStart_Click();

    // Keys of the computer keyboard, through the event loop.
    std::vector<double> keyDelays;
    QWidget* focus = window.findChild<QWidget*>(QStringLiteral("IntoStart"));
    for (int press = 0; press < Presses; ++press) {
        const double sent = clock.now();
        QApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier));
        QApplication::postEvent(focus, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier));
        clock.waitEventsUntil(sent + 0.02);
        keyDelays.push_back((FirstNoteOnAfter(bench.recorder, sent) - sent) * 1000);
    }
    std::printf("key_to_note_ms: %.3f ms (p99 of %d)\n", Percentile99(keyDelays), Presses);

    // Mode "o": a right answer's click sounds the next question at once.
    window.lblMod_Click();
    window.IntoStart_Click();
    std::vector<double> answerDelays;
    for (int answer = 0; answer < Presses; ++answer) {
        const int key = bench.state.exercises.RandomNoteIndex;
        const double sent = clock.now();
        PostClick(window.findChild<QWidget*>(QStringLiteral("lb(%1)").arg(key)));
        clock.waitEventsUntil(sent + 0.02);
        answerDelays.push_back((FirstNoteOnAfter(bench.recorder, sent) - sent) * 1000);
    }
    std::printf("answer_to_note_ms: %.3f ms (p99 of %d)\n", Percentile99(answerDelays), Presses);
    window.IntoStart_Click();
    return 0;
}
