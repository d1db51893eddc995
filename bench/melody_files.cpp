// How long a big melody takes to open and to save, and a full folder to list in the browser.
#include "composer/files/MelodyFiles.h"
#include "composer/files/MelodyFolder.h"
#include "composer/model/DurationText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int ElementsPerVoice = 2000;
constexpr int Runs = 15;
constexpr int MelodyFilesListed = 1000;
constexpr int FoldersListed = 100;

// Runs the work once per run and returns the middle time: with 15 runs the sorted times have index
// 7, the eighth of fifteen, as the median.
double medianMs(const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Four voices of notes, rests, dots and triplets, with a bookmark per bar.
Melody bigMelody()
{
    // Lengths and marks cycle by element index, six lengths and four letters, so neighbouring
    // voices differ only in pitch.
    const double lengths[] = {1, 0.5, 1.5, 2.0 / 3, 0.25, 4};
    const char* letters[] = {"n", "s", "t", "a"};
    Melody melody;
    for (int v = 0; v < VoiceCount; ++v) {
        QStringList notes, durations, marks;
        for (int i = 0; i < ElementsPerVoice; ++i) {
            // Every ninth element is a rest (indices 8, 17, 26 and so on), written as note "00"
            // with mark "p".
            const bool rest = i % 9 == 8;
            // Pitches climb over 24 steps from a base that moves seven per voice: voice 1, element
            // 30 gives 48 + 7 + 6 = 61.
            notes.append(rest ? QStringLiteral("00") : QString::number(48 + v * 7 + i % 24));
            durations.append(DurationText(lengths[i % 6]));
            marks.append(rest ? QStringLiteral("p") : QString::fromLatin1(letters[i % 4]));
        }
        Voice& voice = melody.voices[v];
        voice.NoteString = notes.join(u';') + u';';
        voice.NoteRitString = durations.join(u';') + u';';
        voice.NoteAtValString = marks.join(u';') + u';';
        // Called only once all three strings of the voice are filled.
        SplitVoiceStrings(voice);
        melody.programs[v] = v * 10;
    }
    // One bookmark for the whole piece, then one per eight elements: bar 0 reads "1 ÷ 8 ÷ battuta
    // 1", giving 250 bars for 2000 elements.
    melody.bookmarks.append(QStringLiteral("1 ÷ %1 ÷ Intero brano").arg(ElementsPerVoice));
    for (int bar = 0; bar < ElementsPerVoice / 8; ++bar)
        melody.bookmarks.append(QStringLiteral("%1 ÷ %2 ÷ battuta %3").arg(bar * 8 + 1).arg(bar * 8 + 8).arg(bar + 1));
    return melody;
}

} // namespace

int main()
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/grande.mel");
    const Melody melody = bigMelody();
    bool failed = false;

    // Saving is timed first so the file exists before the loads; the trailing "|| failed" keeps an
    // earlier failed run from being cleared.
    const double saveMs = medianMs([&] { failed = SaveMelodyFile(path, melody).has_value() || failed; });
    // Anything other than a Melody from the load counts as failure.
    const double loadMs = medianMs([&] { failed = !std::holds_alternative<Melody>(LoadMelodyFile(path)) || failed; });

    QDir dir(folder.path());
    for (int i = 0; i < FoldersListed; ++i)
        dir.mkdir(QStringLiteral("Cartella %1").arg(i));
    for (int i = 0; i < MelodyFilesListed; ++i) {
        QFile file(folder.path() + QStringLiteral("/Melodia %1.mel").arg(i));
        // Each file is left empty and closes when its QFile goes out of scope.
        file.open(QIODevice::WriteOnly);
    }
    std::size_t listed = 0;
    const double listMs = medianMs([&] { listed = BrowserEntries(folder.path() + u'/', false, RealFileSystem()).size(); });

    std::printf("melody_load_ms: %.2f ms (four voices of %d elements; target < 50)\n", loadMs, ElementsPerVoice);
    std::printf("melody_save_ms: %.2f ms (target < 100)\n", saveMs);
    std::printf("browser_list_ms: %.2f ms (%zu entries; target < 100)\n", listMs, listed);
    // Only a failed save or load sets the exit code; the listing never does.
    return failed ? 1 : 0;
}
