#include "services/DeadlineSchedule.h"

#include "platform/Clock.h"

DeadlineSchedule::DeadlineSchedule(Clock& clock, double allowedLateness)
    : clock(clock)
    , allowedLateness(allowedLateness)
{
    start();
}

void DeadlineSchedule::start()
{
    anchor = clock.now();
    steps = 0;
}

double DeadlineSchedule::next(double newPeriod, double lead)
{
    // Steps are counted from an anchor rather than added one to another, so a long run of
    // equal periods lands exactly on anchor + n x period.
    if (newPeriod != period) {
        anchor = last();
        steps = 0;
        period = newPeriod;
    }
    double step = anchor + double(steps + 1) * period;
    const double now = clock.now();
    if (step - lead < now - allowedLateness) {
        anchor = now;
        steps = 0;
        step = anchor + period;
    }
    ++steps;
    return step;
}

double DeadlineSchedule::last() const
{
    return anchor + double(steps) * period;
}
