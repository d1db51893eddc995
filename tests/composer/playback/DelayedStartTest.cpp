/*
 * Runs CountDownToPlay on a virtual clock with a countdown view that logs each call, stamped with
 * the clock's time in milliseconds. A whole countdown can then be checked as one list. The first
 * test expects one mark per whole second and playback at five seconds; the second expects a closed
 * window to stop it and return false.
 */
#include "composer/playback/DelayedStart.h"
#include "platform/virtual/VirtualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RecordingCountdown : CountdownView {
    explicit RecordingCountdown(const Clock& clock) : clock(clock) {}

    void showSecondMark(int second) override { log.push_back(stamp() + "mark " + std::to_string(second)); }
    void hideSecondMarks() override { log.push_back(stamp() + "hide"); }
    bool windowClosed() const override { return closed; }

    // Truncates the clock to whole milliseconds, so a reading of 4.0 gives "4000 ".
    std::string stamp() const { return std::to_string(int(clock.now() * 1000)) + " "; }

    const Clock& clock;
    bool closed = false;
    std::vector<std::string> log;
};

TEST(DelayedStartTest, OneMarkASecondThenPlayAtFiveSeconds)
{
    VirtualClock clock;
    RecordingCountdown view(clock);
    // A slow handler in the second pump does not shift the later seconds.
    clock.at(1.0, [&clock] { clock.advance(0.05); });

    EXPECT_TRUE(CountDownToPlay(view, clock));

    EXPECT_EQ(view.log, (std::vector<std::string>{"0 mark 0", "1000 mark 1", "2000 mark 2", "3000 mark 3",
                            "4000 mark 4", "5000 hide"}));
    EXPECT_EQ(clock.now(), 5.0);
}

TEST(DelayedStartTest, ClosingTheWindowEndsTheCountdownUntouched)
{
    VirtualClock clock;
    RecordingCountdown view(clock);
    // The flag is seen only after the mark for second 2 is logged, so neither a later mark nor the
    // hide ever appears.
    clock.at(2.0, [&view] { view.closed = true; });

    EXPECT_FALSE(CountDownToPlay(view, clock));

    EXPECT_EQ(view.log, (std::vector<std::string>{"0 mark 0", "1000 mark 1", "2000 mark 2"}));
}

} // namespace
