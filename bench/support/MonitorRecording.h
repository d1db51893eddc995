#pragma once

#include <QProcess>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

typedef struct pa_simple pa_simple;

// A PulseAudio server of the benchmark's own, with one null sink: what the program plays there
// can be recorded from the sink's monitor, also on a machine without a sound card.
class PrivateSoundServer {
public:
    // Nothing when `pulseaudio` cannot be started; folder holds its socket and files.
    static std::unique_ptr<PrivateSoundServer> start(const QString& folder);
    ~PrivateSoundServer();

    // Where clients connect, as PULSE_SERVER takes it.
    QString address() const { return QStringLiteral("unix:") + socket; }
    // What the server has said so far.
    QString log() const;
    // How long the null sink holds what it has rendered before playing it, as `pactl` tells;
    // nothing without pactl.
    std::optional<double> sinkLatency() const;

private:
    PrivateSoundServer() = default;

    QProcess process;
    QString socket;
    QString logFile;
};

// Records the null sink's monitor as 16-bit stereo, and tells when each recorded frame was
// played by the sink, on the steady clock.
class MonitorRecorder {
public:
    static constexpr int SampleRate = 48000;

    // Nothing when the server does not answer within a few seconds. What it records in its
    // first two seconds may come early or late: start playing after them.
    static std::unique_ptr<MonitorRecorder> start(const QString& serverAddress);
    ~MonitorRecorder();

    // Ends the recording; the samples and times are complete afterwards.
    void stop();
    // Interleaved left and right samples.
    const std::vector<std::int16_t>& samples() const { return recorded; }
    std::size_t frames() const { return recorded.size() / 2; }
    // Steady-clock seconds at which the sink rendered a frame.
    double timeOf(std::size_t frame) const { return origin + double(frame) * secondsPerFrame; }
    std::size_t frameAt(double time) const;

private:
    explicit MonitorRecorder(pa_simple* stream);
    void run();
    void fitClock();

    pa_simple* stream;
    std::atomic<bool> stopping{false};
    std::vector<std::int16_t> recorded;
    // When each read returned, and how many frames had come by then.
    std::vector<std::pair<double, std::size_t>> reads;
    double origin = 0;
    double secondsPerFrame = 1.0 / SampleRate;
    std::thread reader;
};
