// What the composer's keys and ranges feel like, on the real clock with the window shown
// offscreen: the processor time of the open, idle window; how soon a computer-keyboard key
// sounds; how long "M", "C" and "I" take in a voice of 2,000 elements until the window answers
// (its refresh, or the note of the element it plays); how evenly a held range stepper steps.
#include "composer/frmComposer.h"
#include "support/BenchContext.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double IdleSeconds = 10.0;
constexpr int KeyPresses = 300;
constexpr int LongVoice = 2000;
constexpr int Edits = 200;
constexpr double HoldSeconds = 10.0;

double p99(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[size_t(std::ceil(0.99 * double(values.size()))) - 1];
}

// The moment of the first sounding note-on recorded from `from` on, if any.
std::optional<double> firstNoteOn(const MidiRecorder& recorder, size_t from)
{
    const auto& events = recorder.events();
    for (size_t i = from; i < events.size(); ++i) {
        const MidiRecorder::Event& e = events[i];
        if (e.kind == MidiRecorder::Event::Message && (e.status() & 0xF0) == 0x90 && e.data2() > 0)
            return e.time;
    }
    return std::nullopt;
}

double idleCpuPercent(BenchContext& bench)
{
    const double cpuBefore = cpuSeconds();
    const double start = bench.clock.now();
    bench.clock.waitEventsUntil(start + IdleSeconds);
    return 100 * (cpuSeconds() - cpuBefore) / (bench.clock.now() - start);
}

// Key presses arrive through the event queue, as typing does, at the insert button.
std::vector<double> keyToNoteMs(BenchContext& bench, frmComposer& window)
{
    QWidget* target = window.findChild<QPushButton*>(QStringLiteral("cmdInsNota"));
    const Qt::Key keys[] = {Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_Comma, Qt::Key_Backspace};
    std::vector<double> latencies;
    for (int i = 0; i < KeyPresses; ++i) {
        const Qt::Key key = keys[i % std::size(keys)];
        const size_t before = bench.recorder.events().size();
        const double pressed = bench.clock.now();
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        QCoreApplication::processEvents();
        if (const std::optional<double> sounded = firstNoteOn(bench.recorder, before))
            latencies.push_back(1000 * (*sounded - pressed));
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        QCoreApplication::processEvents();
    }
    return latencies;
}

// Until the handler returns, or until the element it plays sounds.
double answerMs(BenchContext& bench, const std::function<void()>& edit)
{
    const size_t before = bench.recorder.events().size();
    const double start = bench.clock.now();
    edit();
    const double returned = bench.clock.now();
    return 1000 * (std::min(returned, firstNoteOn(bench.recorder, before).value_or(returned)) - start);
}

std::vector<double> stepEditMs(BenchContext& bench, frmComposer& window)
{
    Voice& soprano = window.score.voices[Soprano];
    for (int i = 0; i < LongVoice; ++i)
        AppendElement(soprano, QString::number(48 + i % 24), QStringLiteral("0,5"), QStringLiteral("n"));
    window.lblStep_Click(1);
    auto* value = window.findChild<QComboBox*>(QStringLiteral("cmbDurata"));
    auto* times = window.findChild<QComboBox*>(QStringLiteral("cmbPer"));
    std::vector<double> ms;
    for (int i = 0; i < Edits; ++i) {
        window.StepIndex = LongVoice / 2 + i % 50;
        // "C" shows the element before in the frame; a short value set afresh keeps each
        // element's play, which the handler waits for, short.
        value->setCurrentText(QStringLiteral("1/64"));
        times->setCurrentText(i % 2 ? QStringLiteral("2") : QStringLiteral("3"));
        ms.push_back(answerMs(bench, [&window] { window.cmdModifica_Click(0); }));
        ms.push_back(answerMs(bench, [&window] { window.cmdInsertNote_Click(); }));
        ms.push_back(answerMs(bench, [&window] { window.cmdCancNota_Click(); }));
    }
    return ms;
}

// Holds the contralto's start ">" and compares each step with its ideal moment: 0.1 s after
// the press, then every 0.2 s.
std::vector<double> stepperErrorMs(BenchContext& bench, frmComposer& window)
{
    window.score.VoceAtt = Contralto;
    Voice& contralto = window.score.voices[Contralto];
    for (int i = 0; i < 200; ++i)
        AppendElement(contralto, QStringLiteral("60"), QStringLiteral("1"), QStringLiteral("n"));
    auto* startBox = window.findChild<QLineEdit*>(QStringLiteral("lblNiniC"));
    std::vector<double> steps;
    QObject::connect(startBox, &QLineEdit::textChanged, &window, [&bench, &steps] { steps.push_back(bench.clock.now()); });
    const double pressed = bench.clock.now();
    window.lblid_MouseDown(5);
    bench.clock.waitEventsUntil(pressed + HoldSeconds);
    window.lblid_MouseUp(5);
    std::vector<double> errors;
    for (size_t n = 0; n < steps.size(); ++n)
        errors.push_back(1000 * std::abs(steps[n] - (pressed + 0.1 + 0.2 * double(n))));
    return errors;
}

} // namespace

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    BenchContext bench(app);
    if (!bench.openSound())
        return 1;

    frmComposer window(bench.ctx);
    window.show();
    window.activateWindow();
    bench.clock.waitEventsUntil(bench.clock.now() + 0.5);

    std::printf("idle_cpu_percent: %.2f %%\n", idleCpuPercent(bench));
    std::printf("key_to_note_ms: p99 %.3f ms\n", p99(keyToNoteMs(bench, window)));
    std::printf("step_edit_ms: p99 %.3f ms\n", p99(stepEditMs(bench, window)));
    const std::vector<double> stepper = stepperErrorMs(bench, window);
    std::printf("stepper_period_error_ms: p99 %.3f ms over %zu steps\n", p99(stepper), stepper.size());
    return 0;
}
