/*
 * Keeps time as a number that never goes back, with an action list kept sorted by due time. Events
 * are pumped by running every due action in turn, each setting time to its own moment.
 */
#include "platform/virtual/VirtualClock.h"

#include <QCoreApplication>

#include <algorithm>

void VirtualClock::sleepUntil(double t)
{
    current = std::max(current, t);
}

void VirtualClock::pumpEvents()
{
    // An action may schedule another that is already due; the loop runs that one too.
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
    // When done stopped the wait, time stays at the last action's moment instead of jumping to t.
    if (!(done && done()))
        current = std::max(current, t);
}

void VirtualClock::at(double t, std::function<void()> action)
{
    // Stable order: actions at the same moment run in the order they were scheduled.
    auto position = std::upper_bound(actions.begin(), actions.end(), t,
        [](double time, const ScheduledAction& a) { return time < a.time; });
    actions.insert(position, {t, std::move(action)});
}

bool VirtualClock::runNextActionDueBy(double t)
{
    if (actions.empty() || actions.front().time > t)
        return false;
    // The action is taken out before it runs, so it can schedule others without the list shifting
    // under it.
    ScheduledAction next = std::move(actions.front());
    actions.erase(actions.begin());
    current = std::max(current, next.time);
    next.action();
    return true;
}
