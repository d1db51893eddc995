#pragma once

#include "composer/model/VoiceScore.h"

#include <QString>
#include <QStringView>

#include <optional>

// The play range of each voice as the user sets it: two boxes per voice showing the first and
// the last element (1-based), and sixteen "<" ">" steppers. A box always shows the range the
// voice holds, so what the editing tools read and what the user sees never differ.

enum class RangeEnd { Start, End };

// The text of a range box: the element number, "" for an empty voice.
QString RangeBoxText(const Voice& voice, RangeEnd end);

// What leaving a range box did.
struct RangeBoxCheck {
    bool numberTyped = false;    // the voice becomes the active one
    bool accepted = false;       // the range took the number
    bool rebuildsNames = false;  // an end box: the voice's name line is built again
};

// Takes the number typed into a box of `voice` when the range admits it:
// - soprano start: 1 .. the end; soprano end: the start .. the element count;
// - contralto, tenore, basso start: 1 .. one below the end; their end: two above the start ..
//   the element count.
// Anything else leaves the range as it was, and the box shows it again (RangeBoxText).
RangeBoxCheck CheckRangeBox(VoiceIndex voice, RangeEnd end, Voice& range, QStringView text);

// The stepper `lblid(index)`, 0..15: four per voice, soprano first, each voice's start "<" ">"
// then its end "<" ">".
struct RangeStepper {
    VoiceIndex voice = Soprano;
    RangeEnd end = RangeEnd::Start;
    int direction = -1;
};
inline constexpr int RangeStepperCount = 16;
RangeStepper RangeStepperOf(int index);

// Moves the range by one element when the stepper's rule allows it: the start stays at 1 or
// above and below the end, the end within the voice, and the range two elements or more.
bool StepRange(Voice& range, RangeStepper stepper);

// The steps of a stepper held down: the first 0.1 s after the press, then one every 0.2 s on a
// fixed grid from the press. A release before the first step still steps once. After a stall
// (the window busy for longer than a period) one step is taken and the grid starts afresh,
// instead of rushing the missed ones.
class StepperRepeat {
public:
    static constexpr double FirstDelay = 0.1;
    static constexpr double Period = 0.2;

    void press(double now);
    // The steps due by `now`: 0 or 1.
    int stepsDue(double now);
    // Ends the hold; 1 when the press has not stepped yet, else 0.
    int release();
    bool isHeld() const { return held; }
    // When the next step falls due while held.
    double nextStepTime() const { return nextStep; }

private:
    bool held = false;
    bool stepped = false;
    double nextStep = 0;
};
