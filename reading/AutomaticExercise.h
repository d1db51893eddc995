#pragma once

#include <QString>

class Clock;
class KeyTracker;

// The speed bar of the automatic mode, in notes per minute.
constexpr int SlowestSpeed = 20;
constexpr int FastestSpeed = 140;
constexpr int DesignSpeed = 30;

// How long each note stays on the staff at a speed.
double SecondsPerNoteAt(int speed);

// What a run of the automatic mode needs from the window it runs in.
class AutomaticExerciseWindow {
public:
    virtual ~AutomaticExerciseWindow() = default;

    virtual bool exerciseRunning() const = 0;
    // Set once the window has been closed; the run then must not touch it again.
    virtual bool windowClosed() const = 0;
    virtual double secondsPerNote() const = 0;

    // Hides the last note, draws the next one within the range, shows and sounds it.
    virtual void showNextNote() = 0;
    // Whether answer 1 (Do) ... 7 (Si) names the note on show.
    virtual bool isNoteNamed(int answer) const = 0;
    // Ends the run and shows its results.
    virtual void stopExercise() = 0;

    // One more note is on show; `shown` notes so far.
    virtual void showNotesShown(int shown) = 0;
    // The run's standing after each pass: right and wrong answers of the notes shown.
    virtual void showCounts(int correct, int wrong, int shown) = 0;
    // Plays a wave file of the sound folder, "rok.wav" for a right answer, "rko.wav" for a wrong one.
    virtual void playAnswerSound(const QString& fileName) = 0;
};

// The automatic mode's run: each note stays secondsPerNote, the pupil answers by holding an
// answer key, one answer per note. Returns when the run has ended: Esc, the window's stop,
// or its closing. Between checks it waits for events, so a run costs no processor time.
void RunAutomaticExercise(AutomaticExerciseWindow& window, Clock& clock, KeyTracker& keys);
