#include "platform/desktop/RealtimeScheduling.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <optional>

namespace {

const QString RealtimeKit = QStringLiteral("org.freedesktop.RealtimeKit1");
const QString RealtimeKitPath = QStringLiteral("/org/freedesktop/RealtimeKit1");
// The service answers at once or not at all; the program does not wait on it for long.
constexpr int RealtimeKitTimeoutMs = 500;

bool setRealtime(pid_t thread, int priority)
{
    sched_param param{};
    param.sched_priority = priority;
    // Processes started later from the thread run at normal priority.
    return sched_setscheduler(thread, SCHED_FIFO | SCHED_RESET_ON_FORK, &param) == 0;
}

// A privileged process takes the wanted priority; any other one what its limit allows.
bool askSystem(pid_t thread, int wantedPriority)
{
    if (setRealtime(thread, wantedPriority))
        return true;
    rlimit limit{};
    if (getrlimit(RLIMIT_RTPRIO, &limit) != 0 || limit.rlim_cur == 0)
        return false;
    return setRealtime(thread, int(std::min<rlim_t>(wantedPriority, limit.rlim_cur)));
}

std::optional<qlonglong> realtimeKitProperty(const QDBusConnection& bus, const QString& name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(RealtimeKit, RealtimeKitPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << RealtimeKit << name;
    const QDBusMessage reply = bus.call(get, QDBus::Block, RealtimeKitTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qlonglong value = qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(value) : std::nullopt;
}

// RealtimeKit serves a process only once the process limits how long its real-time threads may
// run without sleeping to the service's bound.
bool limitRealtimeRun(qlonglong longestMicroseconds)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_RTTIME, &limit) != 0)
        return false;
    const auto longest = rlim_t(longestMicroseconds);
    if (limit.rlim_max <= longest)
        return true;
    limit.rlim_cur = std::min(limit.rlim_cur, longest);
    limit.rlim_max = longest;
    return setrlimit(RLIMIT_RTTIME, &limit) == 0;
}

bool askRealtimeKit(pid_t thread, int wantedPriority)
{
    // Qt's bus connection needs the application object.
    if (!QCoreApplication::instance())
        return false;
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    const std::optional<qlonglong> highest = realtimeKitProperty(bus, QStringLiteral("MaxRealtimePriority"));
    const std::optional<qlonglong> longestRun = realtimeKitProperty(bus, QStringLiteral("RTTimeUSecMax"));
    if (!highest || *highest < 1 || !longestRun || !limitRealtimeRun(*longestRun))
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(RealtimeKit, RealtimeKitPath, RealtimeKit,
        QStringLiteral("MakeThreadRealtime"));
    call << quint64(thread) << quint32(std::min<qlonglong>(wantedPriority, *highest));
    return bus.call(call, QDBus::Block, RealtimeKitTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

} // namespace

void askRealtimeScheduling(pid_t thread, int wantedPriority)
{
    if (!askSystem(thread, wantedPriority))
        askRealtimeKit(thread, wantedPriority);
}
