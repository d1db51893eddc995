// What the user hears: 20 seconds of exercise notes, metronome clicks and answer sounds played
// through the real audio drivers into a private PulseAudio server, whose output is recorded.
// Prints the processor time of the whole process while the sound is open and nothing plays,
// the gaps of silence inside sounding notes, how soon a note is heard after its note-on, how
// loud each kind of sound peaks, how much sound the synthesizer keeps queued at the end and
// how its renderer is scheduled.
//
//     audio_output [--load N]   N threads keep the processor busy during the recording
#include "core/ProgramState.h"
#include "platform/Dialogs.h"
#include "platform/desktop/PulseAudioOutput.h"
#include "platform/desktop/RealClock.h"
#include "platform/desktop/SystemMidiDevices.h"
#include "platform/desktop/SdlWavePlayer.h"
#include "services/MidiOut.h"
#include "support/BenchContext.h"
#include "support/MonitorRecording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

// A box would wait for a click nobody gives; the benchmark reports it instead.
struct PrintedDialogs : Dialogs {
    void message(const QString& text) override
    {
        ++shown;
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
    }
    bool askYesNo(const QString& text) override
    {
        message(text);
        return false;
    }
    QString input(const QString& prompt, const QString&, const QString&) override
    {
        message(prompt);
        return {};
    }
    int shown = 0;
};

struct Note {
    double on;
    double off;
};

struct Span {
    double from;
    double to;
};

// The sounds played, relative to the start, and where each kind is heard alone.
struct Session {
    std::vector<Note> notes;
    // The first notes sound alone, the others with clicks.
    std::size_t notesHeardAlone = 0;
    std::vector<double> clicks;
    // The metronome stops every sound shortly before its clicks; the composer's playback does not.
    std::size_t clicksWithReset = 0;
    Span notesAlone, clicksAlone;
    std::vector<Span> rightAnswers, wrongAnswers;
    double length = 0;
};

// Exercise notes, then metronome clicks, then the two answer sounds, then notes and clicks
// together; each on its own deadline.
Session Plan()
{
    Session s;
    for (int i = 0; i < 10; ++i)
        s.notes.push_back({0.5 + 0.6 * i, 0.5 + 0.6 * i + 0.45});
    s.notesAlone = {0.4, 6.6};
    s.notesHeardAlone = s.notes.size();
    for (int i = 0; i < 12; ++i)
        s.clicks.push_back(7.0 + 0.5 * i);
    s.clicksAlone = {6.9, 13.3};
    s.clicksWithReset = s.clicks.size();
    for (int i = 0; i < 2; ++i) {
        s.rightAnswers.push_back({13.5 + 2.0 * i, 14.4 + 2.0 * i});
        s.wrongAnswers.push_back({14.5 + 2.0 * i, 15.4 + 2.0 * i});
    }
    for (int i = 0; i < 4; ++i)
        s.notes.push_back({17.6 + 0.6 * i, 17.6 + 0.6 * i + 0.45});
    for (int i = 0; i < 5; ++i)
        s.clicks.push_back(17.5 + 0.5 * i);
    s.length = 20.0;
    return s;
}

struct TimedAction {
    double time;
    std::function<void()> action;
};

std::vector<TimedAction> Actions(const Session& s, MidiOut& midi, WavePlayer& wave, const QString& soundFolder,
    std::vector<double>& noteOnTimes, const Clock& clock)
{
    std::vector<TimedAction> actions;
    const int notes[] = {60, 64, 67, 72, 65, 69, 62, 71, 55, 76};
    for (std::size_t i = 0; i < s.notes.size(); ++i) {
        const int note = notes[i % std::size(notes)];
        actions.push_back({s.notes[i].on, [&, note] {
                               noteOnTimes.push_back(clock.now());
                               midi.NoteOn(1, note, 100);
                           }});
        actions.push_back({s.notes[i].off, [&midi, note] { midi.NoteOff(1, note); }});
    }
    const int keys[] = {76, 85, 85, 33};
    for (std::size_t i = 0; i < s.clicks.size(); ++i) {
        const int key = keys[i % std::size(keys)];
        if (i < s.clicksWithReset)
            actions.push_back({s.clicks[i] - 0.1, [&midi] { midi.ResetOutput(); }});
        actions.push_back({s.clicks[i], [&midi, key] { midi.NoteOn(10, key, 127); }});
    }
    for (const Span& answer : s.rightAnswers)
        actions.push_back({answer.from, [&wave, soundFolder] { wave.play(soundFolder + "rok.wav", WavePlayer::AnswerSound); }});
    for (const Span& answer : s.wrongAnswers)
        actions.push_back({answer.from, [&wave, soundFolder] { wave.play(soundFolder + "rko.wav", WavePlayer::AnswerSound); }});
    std::stable_sort(actions.begin(), actions.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return actions;
}

int Level(const MonitorRecorder& r, std::size_t frame)
{
    return std::max(std::abs(int(r.samples()[2 * frame])), std::abs(int(r.samples()[2 * frame + 1])));
}

double PeakDbfs(const MonitorRecorder& r, double start, const std::vector<Span>& spans)
{
    int peak = 0;
    for (const Span& span : spans)
        for (std::size_t f = r.frameAt(start + span.from); f < r.frameAt(start + span.to); ++f)
            peak = std::max(peak, Level(r, f));
    return peak == 0 ? -120.0 : 20 * std::log10(peak / 32768.0);
}

// Where each note is first heard: its first frame above -60 dBFS and well above what still
// rings of the note before; nothing for a note not heard within a quarter of a second.
std::vector<std::optional<std::size_t>> Onsets(const MonitorRecorder& r, const std::vector<double>& noteOnTimes)
{
    constexpr int Audible = 33;
    constexpr std::size_t Before = MonitorRecorder::SampleRate / 50;
    constexpr std::size_t Longest = MonitorRecorder::SampleRate / 4;
    std::vector<std::optional<std::size_t>> onsets;
    for (const double on : noteOnTimes) {
        const std::size_t from = r.frameAt(on);
        int ringing = 0;
        for (std::size_t b = from > Before ? from - Before : 0; b < from; ++b)
            ringing = std::max(ringing, Level(r, b));
        const int threshold = std::max(Audible, 4 * ringing);
        std::optional<std::size_t> onset;
        for (std::size_t f = from; !onset && f < std::min(r.frames(), from + Longest); ++f)
            if (Level(r, f) >= threshold)
                onset = f;
        onsets.push_back(onset);
    }
    return onsets;
}

struct Gaps {
    int count = 0;
    double longestMs = 0;
};

// Silences of a millisecond or more between a note's onset and its end.
Gaps GapsInNotes(const MonitorRecorder& r, const std::vector<std::optional<std::size_t>>& onsets,
    const std::vector<double>& ends)
{
    constexpr int Silent = 2;
    constexpr std::size_t GapFrames = MonitorRecorder::SampleRate / 1000;
    Gaps gaps;
    for (std::size_t i = 0; i < onsets.size() && i < ends.size(); ++i) {
        // A note never heard is one long gap.
        if (!onsets[i]) {
            ++gaps.count;
            continue;
        }
        std::size_t run = 0;
        for (std::size_t f = *onsets[i] + GapFrames; f < r.frameAt(ends[i]); ++f) {
            run = Level(r, f) <= Silent ? run + 1 : 0;
            if (run == GapFrames)
                ++gaps.count;
            gaps.longestMs = std::max(gaps.longestMs, 1000.0 * double(run) / MonitorRecorder::SampleRate);
        }
    }
    return gaps;
}

// Threads at normal priority that keep the processor busy, as other programs on a desktop do.
class BusyThreads {
public:
    explicit BusyThreads(int count)
    {
        for (int i = 0; i < count; ++i)
            threads.emplace_back([this] {
                volatile double x = 1;
                while (!stopping.load(std::memory_order_relaxed))
                    x = x * 1.0000001 + 1e-9;
            });
    }
    ~BusyThreads()
    {
        stopping = true;
        for (std::thread& thread : threads)
            thread.join();
    }

private:
    std::atomic<bool> stopping{false};
    std::vector<std::thread> threads;
};

// "SCHED_FIFO 60", "SCHED_RR 20", "SCHED_OTHER": how the thread of that name is scheduled.
QString SchedulingOf(const char* threadName)
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != threadName)
            continue;
        const pid_t thread = task.toInt();
        const int policy = sched_getscheduler(thread) & ~SCHED_RESET_ON_FORK;
        sched_param param{};
        sched_getparam(thread, &param);
        switch (policy) {
        case SCHED_FIFO:
            return QStringLiteral("SCHED_FIFO %1").arg(param.sched_priority);
        case SCHED_RR:
            return QStringLiteral("SCHED_RR %1").arg(param.sched_priority);
        case SCHED_OTHER:
            return QStringLiteral("SCHED_OTHER");
        default:
            return QStringLiteral("policy %1").arg(policy);
        }
    }
    return QStringLiteral("unknown, no thread named %1").arg(QLatin1String(threadName));
}

} // namespace

int main(int argc, char* argv[])
{
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()) {
        std::printf("audio_output: skipped, pulseaudio is not installed (apt-get install pulseaudio)\n");
        return 0;
    }
    QCoreApplication app(argc, argv);
    int loadThreads = 0;
    const QStringList arguments = app.arguments();
    const auto load = arguments.indexOf(QStringLiteral("--load"));
    if (load >= 0) {
        bool ok = false;
        loadThreads = load + 1 < arguments.size() ? arguments[load + 1].toInt(&ok) : 0;
        if (!ok || loadThreads < 0) {
            std::fprintf(stderr, "usage: audio_output [--load N]\n");
            return 2;
        }
    }
    QTemporaryDir folder;
    const auto server = PrivateSoundServer::start(folder.path());
    if (!server) {
        std::fprintf(stderr, "The private PulseAudio server did not start.\n");
        return 1;
    }
    // The program's own drivers find the private server; the synthesizer and the wave player
    // play there exactly as they play on a desktop.
    setenv("PULSE_SERVER", qPrintable(server->address()), 1);
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    ProgramState state;
    PrintedDialogs dialogs;
    PulseAudioOutput* synthOutput = nullptr;
    SynthSetup setup = desktopSynthSetup();
    setup.audioStarted = [&synthOutput](SynthAudioOutput& output) { synthOutput = dynamic_cast<PulseAudioOutput*>(&output); };
    SystemMidiDevices devices(setup);
    MidiOut midi(state.midi, state.language, dialogs, devices);
    SdlWavePlayer wave([] {});
    RealClock clock;
    if (!midi.OpenMidiOut(-1) || dialogs.shown > 0 || !synthOutput) {
        std::fprintf(stderr, "The built-in synthesizer did not open on the private server.\n");
        return 1;
    }
    midi.ProgramChange(0, 0);

    // The sound is open and nothing plays, as in a window waiting for the user.
    constexpr double IdleSeconds = 30;
    const double idleCpu = cpuSeconds();
    clock.waitEventsUntil(clock.now() + IdleSeconds);
    const double idleCpuPercent = 100 * (cpuSeconds() - idleCpu) / IdleSeconds;

    std::optional<BusyThreads> busy;
    if (loadThreads > 0)
        busy.emplace(loadThreads);
    const auto recorder = MonitorRecorder::start(server->address());
    if (!recorder) {
        std::fprintf(stderr, "The monitor of the private server could not be recorded.\n");
        return 1;
    }

    const Session session = Plan();
    std::vector<double> noteOnTimes;
    const QString soundFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/note/");
    const double start = clock.now() + 2.5;
    for (const TimedAction& a : Actions(session, midi, wave, soundFolder, noteOnTimes, clock)) {
        clock.sleepUntil(start + a.time);
        a.action();
    }
    clock.sleepUntil(start + session.length + 0.5);
    recorder->stop();
    busy.reset();
    const std::optional<double> sinkLatency = server->sinkLatency();
    const int queueMs = synthOutput->queueMilliseconds();
    const QString scheduling = SchedulingOf(PulseAudioOutput::ThreadName);
    midi.CloseMidiOut();

    const auto onsets = Onsets(*recorder, noteOnTimes);
    std::vector<double> latencies;
    for (std::size_t i = 0; i < onsets.size() && i < session.notesHeardAlone; ++i)
        if (onsets[i])
            latencies.push_back(1000 * (recorder->timeOf(*onsets[i]) - noteOnTimes[i]));
    std::sort(latencies.begin(), latencies.end());
    const double medianLatency = latencies.empty() ? 0 : latencies[latencies.size() / 2];
    std::vector<double> noteEnds;
    for (const Note& note : session.notes)
        noteEnds.push_back(start + note.off + medianLatency / 1000);
    const Gaps gaps = GapsInNotes(*recorder, onsets, noteEnds);
    int clipped = 0;
    for (const std::int16_t s : recorder->samples())
        clipped += s >= 32767 || s <= -32767;
    // The server fills a stream that runs dry with silence and, where it still can, takes that
    // back once the sound arrives; only what stays silent in the recording is a dropout.
    const int underruns = int(server->log().count(QStringLiteral("Implicit underrun of 'Built-in synthesizer'")));

    std::printf("idle_cpu_percent: %.3f %%\n", idleCpuPercent);
    std::printf("dropouts: %d\n", gaps.count);
    std::printf("longest_gap_ms: %.1f ms\n", gaps.longestMs);
    std::printf("server_underruns: %d\n", underruns);
    // The monitor hears each frame when the sink renders it; the sink plays it its latency later.
    const double sinkMs = 1000 * sinkLatency.value_or(0);
    if (!sinkLatency)
        std::printf("sink_latency_ms: unknown, pactl is not installed (apt-get install pulseaudio-utils)\n");
    else
        std::printf("sink_latency_ms: %.1f ms\n", sinkMs);
    std::printf("note_on_to_audible_ms: %.1f ms (median), %.1f ms (max)\n", medianLatency + sinkMs,
        latencies.empty() ? 0.0 : latencies.back() + sinkMs);
    std::printf("peak_dbfs_notes: %.1f dBFS\n", PeakDbfs(*recorder, start, {session.notesAlone}));
    std::printf("peak_dbfs_clicks: %.1f dBFS\n", PeakDbfs(*recorder, start, {session.clicksAlone}));
    std::printf("peak_dbfs_right_answer: %.1f dBFS\n", PeakDbfs(*recorder, start, session.rightAnswers));
    std::printf("peak_dbfs_wrong_answer: %.1f dBFS\n", PeakDbfs(*recorder, start, session.wrongAnswers));
    std::printf("peak_dbfs: %.1f dBFS\n", PeakDbfs(*recorder, start, {{0, session.length + 0.5}}));
    std::printf("clipped_samples: %d\n", clipped);
    std::printf("queue_ms_final: %d ms\n", queueMs);
    std::printf("renderer_scheduling: %s\n", qPrintable(scheduling));
    return dialogs.shown > 0 ? 1 : 0;
}
