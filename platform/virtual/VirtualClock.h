#pragma once

#include "platform/Clock.h"

#include <functional>
#include <vector>

class QEvent;
class QObject;

// Time that jumps: sleeping advances it at once. Scheduled actions stand in for the user:
// each runs at the first pump (or event wait) that time has reached, with time set to
// the action's own moment. As on the real clock, a sleep lets windows repaint and nothing else.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(double start = 0.0) : current(start) {}

    double now() const override { return current; }
    void sleepUntil(double t) override;
    void pumpEvents() override;
    void waitEventsUntil(double t, const std::function<bool()>& done = {}) override;

    void at(double t, std::function<void()> action);
    // An event from outside (a click, a close request) that reaches the queue at t, also in
    // the middle of a sleep; like any queued event it runs at the next pump. Takes the event.
    void postAt(double t, QObject* receiver, QEvent* event);
    void advance(double seconds) { sleepUntil(current + seconds); }
    bool hasPendingActions() const { return !actions.empty(); }

private:
    struct ScheduledAction {
        double time;
        std::function<void()> action;
        // Only queues an event, so it may run while a sleep holds everything else.
        bool arrival = false;
    };
    void schedule(ScheduledAction action);
    bool runNextActionDueBy(double t);
    void queueArrivalsDueBy(double t);

    double current;
    std::vector<ScheduledAction> actions;
};
