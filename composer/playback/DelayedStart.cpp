#include "composer/playback/DelayedStart.h"

#include "platform/Clock.h"
#include "services/DeadlineSchedule.h"

namespace {

constexpr int CountdownSeconds = 5;

} // namespace

bool CountDownToPlay(CountdownView& view, Clock& clock)
{
    DeadlineSchedule seconds(clock, HeldUpLateness);
    for (int second = 0; second < CountdownSeconds; ++second) {
        view.showSecondMark(second);
        clock.pumpEvents();
        // The countdown lets events run, so the window may have been closed.
        if (view.windowClosed())
            return false;
        clock.sleepUntil(seconds.next(1.0));
    }
    view.hideSecondMarks();
    clock.pumpEvents();
    return !view.windowClosed();
}
