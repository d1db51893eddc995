// The composer's range tools at sizes a long melody reaches: pasting a 2,000-element range,
// transposing four voices of 2,000 elements, and adding, moving and deleting bookmarks in a
// list of 300. Each figure is the time of one user action in the shown window, up to the window
// being painted again; boxes are answered at once.
#include "app/Startup.h"
#include "composer/frmComposer.h"
#include "platform/Dialogs.h"
#include "support/BenchContext.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int RangeElements = 2000;
constexpr int BookmarkItems = 300;
constexpr int Repeats = 50;

// Answers every box at once: a name for an input box, Yes for a question.
class AnsweringDialogs : public Dialogs {
public:
    void message(const QString&) override {}
    bool askYesNo(const QString&) override { return true; }
    QString input(const QString&, const QString&, const QString&) override { return QStringLiteral("tema"); }
};

Voice VoiceOf(int elements, int note)
{
    Voice voice;
    for (int i = 0; i < elements; ++i) {
        voice.NoteString += QString::number(note + i % 12) + u';';
        voice.NoteRitString += QStringLiteral("0,5;");
        voice.NoteAtValString += QStringLiteral("n;");
    }
    voice.NoteEnd = elements - 1;
    return voice;
}

double Milliseconds(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

double Percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, size_t(fraction * samples.size()))];
}

void SetBox(frmComposer& window, const char* name, int value)
{
    window.findChild<QLineEdit*>(QLatin1String(name))->setText(QString::number(value));
}

} // namespace

int main(int argc, char* argv[])
{
    useHeadlessPlatform();
    QApplication app(argc, argv);
    BenchContext bench(app);
    CreateFirstStartSettings(bench.ctx);
    AnsweringDialogs answers;
    AppContext ctx{bench.state, bench.clock, answers, bench.settings, bench.help, bench.wave,
        bench.ctx.programFolder, bench.midi, bench.random, bench.keys, bench.ctx.catalogue, bench.drives};
    frmComposer window(ctx);
    window.show();
    QApplication::processEvents();

    std::vector<double> paste;
    for (int run = 0; run < Repeats; ++run) {
        window.score.voices[Soprano] = VoiceOf(RangeElements, 60);
        SetBox(window, "lblNini", 1);
        SetBox(window, "lblNfine", RangeElements);
        window.cmdPaste_Click();
        paste.push_back(Milliseconds([&window] { window.cmdPaste_Click(); }));
    }

    std::vector<double> transpose;
    for (int v = 0; v < VoiceCount; ++v)
        window.score.voices[v] = VoiceOf(RangeElements, 48 + 6 * v);
    for (int run = 0; run < Repeats; ++run) {
        window.lblIDs_Click(run % 2);
        window.lblIDs_Click(run % 2);
        transpose.push_back(Milliseconds([&window] { window.lblSemitoni_Click(); }));
    }

    window.score.voices[Soprano] = VoiceOf(RangeElements, 60);
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lstBookMark"));
    std::vector<double> bookmark;
    for (int run = 0; run < Repeats; ++run) {
        while (list->count() < BookmarkItems)
            window.cmdAddBm_Click();
        bookmark.push_back(Milliseconds([&window] { window.cmdAddBm_Click(); }));
        list->setCurrentRow(BookmarkItems / 2);
        bookmark.push_back(Milliseconds([&window] { window.cmdMbUd_Click(0); }));
        bookmark.push_back(Milliseconds([&window] { window.cmdMbUd_Click(1); }));
        bookmark.push_back(Milliseconds([&window] { window.cmdDelBm_Click(); }));
    }

    // medians of the paste and the transposition, the p99 of the three bookmark actions
    std::printf("paste_ms: %.3f ms\n", Percentile(paste, 0.5));
    std::printf("transpose_ms: %.3f ms\n", Percentile(transpose, 0.5));
    std::printf("bookmark_ms: %.3f ms\n", Percentile(bookmark, 0.99));
    return 0;
}
