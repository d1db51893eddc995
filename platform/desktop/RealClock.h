#pragma once

#include "platform/Clock.h"

// Wall time from the steady clock; waits really sleep, so a waiting loop costs no CPU.
class RealClock : public Clock {
public:
    double now() const override;
    void sleepUntil(double t) override;
    void pumpEvents() override;
    void waitEventsUntil(double t, const std::function<bool()>& done = {}) override;
};
