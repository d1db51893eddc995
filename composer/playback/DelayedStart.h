#pragma once

class Clock;

// What the five-second countdown before a delayed playback needs from the composer window.
class CountdownView {
public:
    virtual ~CountdownView() = default;

    // Shows the mark of second `second` (0..4).
    virtual void showSecondMark(int second) = 0;
    virtual void hideSecondMarks() = 0;
    // Set once the window has been closed; nothing may touch it then.
    virtual bool windowClosed() const = 0;
};

// Shows one mark a second for five seconds, letting events run between them, then hides the
// marks. True when playback may start; false when the window was closed meanwhile.
bool CountDownToPlay(CountdownView& view, Clock& clock);
