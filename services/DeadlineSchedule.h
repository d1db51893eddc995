#pragma once

#include <cstdint>

class Clock;

// How late a step of a timed sequence may come and still keep its grid: later than this, a
// box or a modal window held the event pump, and the sequence starts afresh.
inline constexpr double HeldUpLateness = 0.1;

// Timed steps on a grid of absolute times: step n falls n periods after the grid's start, so
// the time spent on each step's work never adds up to drift. A new period takes effect from
// the last step. A step that is already too late to keep (the event pump was held by a box
// or a modal window) starts the grid afresh one period from now, instead of rushing out the
// steps that were missed.
class DeadlineSchedule {
public:
    // A step may be up to `allowedLateness` seconds past its time and still keep the grid.
    DeadlineSchedule(Clock& clock, double allowedLateness);

    // The grid starts now: the step just taken falls at this moment.
    void start();
    // The time of the next step, one `period` after the last. `lead` is how long before its
    // time the step begins its work (the metronome resets the output before its click);
    // lateness is judged from that beginning.
    double next(double period, double lead = 0.0);
    // The time of the last step handed out (the grid's start before the first).
    double last() const;

private:
    Clock& clock;
    double allowedLateness;
    double anchor = 0.0;
    double period = 0.0;
    std::int64_t steps = 0;
};
