/*
 * Runs a private `pulseaudio` with one null sink and records that sink's monitor, so a benchmark
 * can tell when each played frame was rendered. `PrivateSoundServer::start` launches the server in
 * a given folder and waits for its socket. Its `address()` is what `MonitorRecorder::start`
 * connects to, retrying until the stream opens. The recorder's constructor starts a reader thread
 * that appends samples and read times until `stop()`. `stop()` joins that thread and fits a line
 * from frame index to steady-clock time, which `timeOf` and `frameAt` then use. The samples and
 * timings are complete only after `stop()`.
 */
#include "support/MonitorRecording.h"

#include "platform/desktop/RealClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <chrono>

namespace {

// Read in slices of 5 ms; the server hands the monitor over in fragments of 20 ms, as
// `parec --latency-msec=20` asks for.
constexpr int SliceFrames = MonitorRecorder::SampleRate / 200;
// Used for `fragsize` in bytes: 48000 frames × 4 bytes (two 16-bit channels) × 20 / 1000 = 3840
// bytes.
constexpr int FragmentMilliseconds = 20;
// `fitClock` drops every read whose frame count is below 2 × 48000 = 96000.
constexpr std::size_t SettlingSeconds = 2;

} // namespace

std::unique_ptr<PrivateSoundServer> PrivateSoundServer::start(const QString& folder)
{
    // The constructor is private, so `std::make_unique` cannot reach it.
    std::unique_ptr<PrivateSoundServer> server(new PrivateSoundServer);
    // The socket file's appearance on disk is the readiness signal polled below.
    server->socket = QDir(folder).filePath(QStringLiteral("native"));
    // Its own home and runtime folders, so that nothing of a user's sound set-up is touched.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH"})
        environment.insert(QString::fromLatin1(name), folder);
    server->process.setProcessEnvironment(environment);
    // Into a file, so that a busy server never waits for its log to be read.
    server->logFile = QDir(folder).filePath(QStringLiteral("server.log"));
    server->process.setProcessChannelMode(QProcess::MergedChannels);
    server->process.setStandardOutputFile(server->logFile);
    server->process.start(QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
            QStringLiteral("--use-pid-file=false"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--log-level=debug"),
            QStringLiteral("--disallow-exit"), QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=v"),
            QStringLiteral("-L"),
            QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + server->socket});
    if (!server->process.waitForStarted(5000))
        return nullptr;
    // Polls every 50 ms for about 5 s, and gives up early once the process is no longer running.
    // Returning null destroys `server`, whose destructor stops the process.
    for (int waited = 0; !QFileInfo::exists(server->socket); waited += 50) {
        if (waited > 5000 || server->process.state() != QProcess::Running)
            return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return server;
}

// Asks the process to end, kills it if it has not ended within 3 s, then waits up to 1 s more for
// it to finish.
PrivateSoundServer::~PrivateSoundServer()
{
    process.terminate();
    if (!process.waitForFinished(3000))
        process.kill();
    process.waitForFinished(1000);
}

QString PrivateSoundServer::log() const
{
    QFile file(logFile);
    file.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(file.readAll());
}

// Runs `pactl` against this server by setting `PULSE_SERVER`, keeping the server's own home and
// runtime folders in the environment. Null when `pactl` fails, times out or prints no latency.
std::optional<double> PrivateSoundServer::sinkLatency() const
{
    QProcess pactl;
    QProcessEnvironment environment = process.processEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), address());
    pactl.setProcessEnvironment(environment);
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sinks")});
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
        return std::nullopt;
    // "Latency: 1234 usec, configured 5000 usec"
    const QRegularExpression latency(QStringLiteral("Latency: (\\d+) usec"));
    // Only the first "Latency:" line of the listing is used.
    const QRegularExpressionMatch match = latency.match(QString::fromLocal8Bit(pactl.readAllStandardOutput()));
    if (!match.hasMatch())
        return std::nullopt;
    // Microseconds to seconds, e.g. "Latency: 1234 usec" gives 0.001234.
    return match.captured(1).toDouble() / 1e6;
}

std::unique_ptr<MonitorRecorder> MonitorRecorder::start(const QString& serverAddress)
{
    const pa_sample_spec format{PA_SAMPLE_S16LE, SampleRate, 2};
    pa_buffer_attr buffer{};
    // In PulseAudio, `(uint32_t)-1` leaves a buffer setting to the server; only the record
    // fragment size is set.
    buffer.maxlength = std::uint32_t(-1);
    buffer.tlength = std::uint32_t(-1);
    buffer.prebuf = std::uint32_t(-1);
    buffer.minreq = std::uint32_t(-1);
    buffer.fragsize = std::uint32_t(SampleRate * 4 * FragmentMilliseconds / 1000);
    const QByteArray server = serverAddress.toLocal8Bit();
    // Up to 50 attempts 100 ms apart, covering a server that is not yet accepting clients.
    for (int attempt = 0; attempt < 50; ++attempt) {
        int error = 0;
        // "v.monitor" is the monitor source of the null sink that `PrivateSoundServer` loads as
        // `v`.
        if (pa_simple* stream = pa_simple_new(server.constData(), "varimbo benchmark", PA_STREAM_RECORD, "v.monitor",
                "monitor", &format, nullptr, &buffer, &error))
            return std::unique_ptr<MonitorRecorder>(new MonitorRecorder(stream));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return nullptr;
}

// `reader` is declared last in the class, so the thread starts only after `stream`, `stopping` and
// both vectors exist. Declaring it earlier would let `run()` touch unbuilt members.
MonitorRecorder::MonitorRecorder(pa_simple* stream)
    : stream(stream)
    , reader([this] { run(); })
{
}

MonitorRecorder::~MonitorRecorder()
{
    // Stopping first means the reader is no longer inside `pa_simple_read` when the stream is
    // freed.
    stop();
    pa_simple_free(stream);
}

void MonitorRecorder::run()
{
    const RealClock clock;
    // 240 stereo frames: 480 samples, or 960 bytes per read.
    std::vector<std::int16_t> slice(2 * SliceFrames);
    // `stopping` is checked only between blocking reads, so `stop()` waits for the read in
    // progress to return.
    while (!stopping) {
        int error = 0;
        // On a read error the thread ends and keeps what it has; `stop()` still joins it.
        if (pa_simple_read(stream, slice.data(), slice.size() * sizeof(std::int16_t), &error) < 0)
            return;
        recorded.insert(recorded.end(), slice.begin(), slice.end());
        // For example, after the third read this records its return time with 720 frames.
        reads.emplace_back(clock.now(), recorded.size() / 2);
    }
}

void MonitorRecorder::stop()
{
    // After the first join the thread is no longer joinable, so later calls return here and
    // `fitClock` runs once.
    if (!reader.joinable())
        return;
    // The flag is set before the join and the fit runs after it, so `fitClock` reads vectors the
    // reader no longer writes.
    stopping = true;
    reader.join();
    fitClock();
}

void MonitorRecorder::fitClock()
{
    // A read returns once the sink has rendered its last frame, or later when the reader was
    // slow: in each second the earliest return, less the frames' length, tells when the first
    // frame was rendered. A straight line through those seconds follows the sink's clock.
    // The server settles the sink's latency in the first seconds, rendering ahead and then
    // pausing; those seconds are left out.
    std::vector<std::pair<double, double>> points; // frame, first-frame time
    // Groups the reads by the whole second their frame count falls in; the inner loop advances `i`
    // through one group.
    for (std::size_t i = 0; i < reads.size();) {
        if (reads[i].second < SettlingSeconds * SampleRate) {
            ++i;
            continue;
        }
        const std::size_t second = reads[i].second / SampleRate;
        // For example, a read returning at 10.5 s with 96240 frames gives 10.5 − 2.005 = 8.495 s
        // for the first frame.
        double earliest = reads[i].first - double(reads[i].second) / SampleRate;
        std::size_t frame = reads[i].second;
        for (; i < reads.size() && reads[i].second / SampleRate == second; ++i) {
            const double estimate = reads[i].first - double(reads[i].second) / SampleRate;
            if (estimate < earliest) {
                earliest = estimate;
                frame = reads[i].second;
            }
        }
        points.emplace_back(double(frame), earliest);
    }
    // With nothing past the settling seconds, `origin` and `secondsPerFrame` keep their defaults.
    if (points.empty())
        return;
    double meanFrame = 0, meanTime = 0;
    for (const auto& [frame, time] : points) {
        // Each term is divided by the count as it is added, giving the means of both coordinates.
        meanFrame += frame / double(points.size());
        meanTime += time / double(points.size());
    }
    double covariance = 0, variance = 0;
    for (const auto& [frame, time] : points) {
        covariance += (frame - meanFrame) * (time - meanTime);
        variance += (frame - meanFrame) * (frame - meanFrame);
    }
    // `drift` is the slope of first-frame time against frame; a perfect 48 kHz clock gives 0. With
    // a single point the variance is 0, so the drift is 0 and `origin` is that point's time.
    const double drift = variance > 0 ? covariance / variance : 0;
    secondsPerFrame = 1.0 / SampleRate + drift;
    // The intercept at frame 0, so `timeOf(f) = origin + f × secondsPerFrame` follows the fitted
    // line.
    origin = meanTime - drift * meanFrame;
}

std::size_t MonitorRecorder::frameAt(double time) const
{
    // Inverts `timeOf` and clamps the result to [0, `frames()`]; with `origin` 8.495 and nominal
    // rate, time 9.495 gives frame 48000.
    const double frame = (time - origin) / secondsPerFrame;
    return frame <= 0 ? 0 : std::min(frames(), std::size_t(frame));
}
