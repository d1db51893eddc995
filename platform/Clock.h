#pragma once

#include <functional>

// Time for every wait and timed sequence of the program.
// Times are monotonic seconds; the origin is arbitrary.
class Clock {
public:
    virtual ~Clock() = default;

    virtual double now() const = 0;
    // Blocks until t. Windows keep repainting; every other event (input, timers, posted
    // events, close requests) waits, in its order, for the next pump.
    virtual void sleepUntil(double t) = 0;
    // Lets pending events run once.
    virtual void pumpEvents() = 0;
    // Handles events, sleeping between them, until t or until `done` answers true.
    virtual void waitEventsUntil(double t, const std::function<bool()>& done = {}) = 0;

    void sleepFor(double seconds) { sleepUntil(now() + seconds); }
};
