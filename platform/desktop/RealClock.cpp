#include "platform/desktop/RealClock.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

SteadyClock::time_point toTimePoint(double t)
{
    return SteadyClock::time_point(
        std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(t)));
}

// Longest stretch slept between two repaint passes during a blocking wait, and the last
// stretch before the deadline in which nothing is repainted.
constexpr double RepaintSlice = 0.005;
constexpr double RepaintGuard = 0.003;

} // namespace

double RealClock::now() const
{
    return std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count();
}

void RealClock::sleepUntil(double t)
{
    for (;;) {
        double remaining = t - now();
        if (remaining > RepaintGuard && QCoreApplication::instance()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            remaining = t - now();
        }
        if (remaining <= 0)
            return;
        // Painting stops short of the deadline, so a slow repaint cannot make the wake-up late.
        const double wake = remaining > RepaintGuard ? now() + std::min(RepaintSlice, remaining - RepaintGuard) : t;
        std::this_thread::sleep_until(toTimePoint(wake));
    }
}

void RealClock::pumpEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void RealClock::waitEventsUntil(double t, const std::function<bool()>& done)
{
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_until(toTimePoint(t));
        return;
    }
    // The timer only wakes the event wait at the deadline; the last fraction of a
    // millisecond is slept exactly.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(std::max(0, int((t - now()) * 1000.0)));
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (done && done())
            return;
        const double remaining = t - now();
        if (remaining <= 0)
            return;
        if (remaining < 0.001 || !wake.isActive())
            std::this_thread::sleep_until(toTimePoint(t));
        else
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
