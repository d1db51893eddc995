#include "platform/virtual/VirtualClock.h"

#include "platform/desktop/PaintingOnly.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <memory>

void VirtualClock::sleepUntil(double t)
{
    queueArrivalsDueBy(t);
    RunPaintingOnly();
    current = std::max(current, t);
}

void VirtualClock::pumpEvents()
{
    while (runNextActionDueBy(current)) {
    }
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void VirtualClock::waitEventsUntil(double t, const std::function<bool()>& done)
{
    pumpEvents();
    while (!(done && done()) && runNextActionDueBy(t)) {
    }
    if (!(done && done()))
        current = std::max(current, t);
}

void VirtualClock::at(double t, std::function<void()> action)
{
    schedule({t, std::move(action)});
}

void VirtualClock::postAt(double t, QObject* receiver, QEvent* event)
{
    const std::shared_ptr<QEvent> held(event);
    schedule({t, [receiver = QPointer<QObject>(receiver), held] {
                  if (receiver)
                      QCoreApplication::postEvent(receiver, held->clone());
              },
        true});
}

void VirtualClock::schedule(ScheduledAction action)
{
    // Stable order: actions at the same moment run in the order they were scheduled.
    auto position = std::upper_bound(actions.begin(), actions.end(), action.time,
        [](double time, const ScheduledAction& a) { return time < a.time; });
    actions.insert(position, std::move(action));
}

void VirtualClock::queueArrivalsDueBy(double t)
{
    for (auto it = actions.begin(); it != actions.end() && it->time <= t;) {
        if (!it->arrival) {
            ++it;
            continue;
        }
        const std::function<void()> queue = std::move(it->action);
        it = actions.erase(it);
        queue();
    }
}

bool VirtualClock::runNextActionDueBy(double t)
{
    if (actions.empty() || actions.front().time > t)
        return false;
    ScheduledAction next = std::move(actions.front());
    actions.erase(actions.begin());
    current = std::max(current, next.time);
    next.action();
    // An event that arrived runs before anything that comes later.
    if (next.arrival && QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return true;
}
