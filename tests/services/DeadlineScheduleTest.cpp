/*
 * Checks DeadlineSchedule against a virtual clock. next(period) places each deadline one period
 * after the last one, so the time spent working between calls does not shift the grid. If the
 * caller falls behind by more than the lateness bound given to the constructor, the grid restarts
 * from the current time. Tests advance the clock by hand to stand for work and for holds.
 */
#include "platform/virtual/VirtualClock.h"
#include "services/DeadlineSchedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes `count` steps of `period`, each step's work costing `work` seconds.
std::vector<double> steps(DeadlineSchedule& schedule, VirtualClock& clock, int count, double period, double work)
{
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        // The time is recorded after sleeping to the deadline; the work then moves the clock
        // before the next call.
        const double step = schedule.next(period);
        clock.sleepUntil(step);
        times.push_back(clock.now());
        clock.advance(work);
    }
    return times;
}

TEST(DeadlineScheduleTest, StepsFallOnTheGridWhateverTheWorkCosts)
{
    VirtualClock clock(10.0);
    DeadlineSchedule schedule(clock, HeldUpLateness);
    const std::vector<double> times = steps(schedule, clock, 4, 0.25, 0.01);
    EXPECT_EQ(times, (std::vector<double>{10.25, 10.5, 10.75, 11.0}));
}

TEST(DeadlineScheduleTest, TenThousandTicksLandExactlyWithoutAddingUpRoundingErrors)
{
    VirtualClock clock;
    DeadlineSchedule schedule(clock, HeldUpLateness);
    // The period is 0.0075 s. The exact equality at the end would fail if deadlines drifted by the
    // rounding of 10000 separate additions.
    const double period = 60.0 / 250 / 32;
    double last = 0;
    for (int i = 0; i < 10000; ++i)
        last = schedule.next(period);
    EXPECT_EQ(last, 10000 * period);
}

TEST(DeadlineScheduleTest, ANewPeriodCountsFromTheLastStep)
{
    VirtualClock clock;
    DeadlineSchedule schedule(clock, HeldUpLateness);
    EXPECT_EQ(schedule.next(1.0), 1.0);
    EXPECT_EQ(schedule.next(0.5), 1.5);
    EXPECT_EQ(schedule.next(0.5), 2.0);
    EXPECT_EQ(schedule.last(), 2.0);
}

TEST(DeadlineScheduleTest, SlightlyLateStepsCatchUpButAHoldStartsTheGridAfresh)
{
    VirtualClock clock;
    DeadlineSchedule schedule(clock, HeldUpLateness);
    clock.advance(0.05 + 0.1); // step 1 (at 0.1) is 50 ms late: kept
    EXPECT_EQ(schedule.next(0.1), 0.1);
    EXPECT_EQ(schedule.next(0.1), 0.2);
    clock.advance(1.0); // now 1.15: step 3 (at 0.3) is far behind
    // The grid restarts from now: 1.15 + 0.1 = 1.25, then 1.35.
    EXPECT_DOUBLE_EQ(schedule.next(0.1), 1.25);
    EXPECT_DOUBLE_EQ(schedule.next(0.1), 1.35);
}

TEST(DeadlineScheduleTest, ALeadCountsAsPartOfTheStep)
{
    VirtualClock clock;
    DeadlineSchedule schedule(clock, 0.0);
    clock.advance(0.95); // the click at 1.0 would need its reset at 0.9, already past
    // A lateness bound of 0 allows no catching up, so the grid restarts from 0.95 and the deadline
    // is 0.95 + 1.0 = 1.95; after start() the result is the same.
    EXPECT_DOUBLE_EQ(schedule.next(1.0, 0.1), 1.95);
    schedule.start();
    EXPECT_DOUBLE_EQ(schedule.next(1.0, 0.1), 1.95);
}

} // namespace
