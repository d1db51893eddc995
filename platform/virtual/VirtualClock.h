#pragma once

#include "platform/Clock.h"

#include <functional>
#include <vector>

// Time that jumps: sleeping advances it at once. Scheduled actions stand in for the user:
// each runs at the first pump (or event wait) that time has reached, with time set to
// the action's own moment.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(double start = 0.0) : current(start) {}

    double now() const override { return current; }
    void sleepUntil(double t) override;
    void pumpEvents() override;
    void waitEventsUntil(double t, const std::function<bool()>& done = {}) override;

    void at(double t, std::function<void()> action);
    void advance(double seconds) { sleepUntil(current + seconds); }
    bool hasPendingActions() const { return !actions.empty(); }

private:
    struct ScheduledAction {
        double time;
        std::function<void()> action;
    };
    bool runNextActionDueBy(double t);

    double current;
    std::vector<ScheduledAction> actions;
};
