// Processor time used by a running automatic-mode exercise: 10 s of real time at the
// fastest speed, with labels repainted on every look. Prints one figure.
#include "platform/KeyTracker.h"
#include "platform/RealClock.h"
#include "reading/AutomaticExercise.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <random>

namespace {

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A plain window with the counters of the real one, so each look costs what it costs there.
class BenchWindow : public AutomaticExerciseWindow {
public:
    BenchWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        for (QLabel* label : {&note, &shownLabel, &score})
            layout->addWidget(label);
        window.show();
    }

    bool exerciseRunning() const override { return running; }
    bool windowClosed() const override { return false; }
    double secondsPerNote() const override { return SecondsPerNoteAt(FastestSpeed); }
    void showNextNote() override
    {
        name = std::uniform_int_distribution<int>(1, 7)(random);
        note.setText(QString::number(name));
    }
    bool isNoteNamed(int answer) const override { return answer == name; }
    void stopExercise() override { running = false; }
    void showNotesShown(int shown) override { shownLabel.setText(QString::number(shown)); }
    void showScore(int correct, int wrong, int shown, const QString& percentText, float) override
    {
        score.setText(QStringLiteral("%1 %2 %3 %4").arg(correct).arg(wrong).arg(shown).arg(percentText));
    }
    void playAnswerSound(const QString&) override {}

private:
    QWidget window;
    QLabel note, shownLabel, score;
    std::mt19937 random{1};
    int name = 0;
    bool running = true;
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RealClock clock;
    KeyTracker keys(&app);
    BenchWindow window;

    constexpr double RunSeconds = 10.0;
    QTimer::singleShot(int(RunSeconds * 1000), Qt::PreciseTimer, &app, [&] { window.stopExercise(); });
    const double startWall = clock.now();
    const double startProcessor = processorSeconds();
    RunAutomaticExercise(window, clock, keys);
    const double wall = clock.now() - startWall;
    const double used = processorSeconds() - startProcessor;

    std::printf("cpu_percent: %.2f %%\n", 100.0 * used / wall);
    return 0;
}
