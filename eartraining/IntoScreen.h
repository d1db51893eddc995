#pragma once

#include "eartraining/StepPrompts.h"

// The ear-training window's shared screen as every exercise uses it: the prompt line, the
// range marks under the keys, the key lights, the scores, the exercise menu and the close
// button. Each exercise's own view adds its frame's controls.
class IntoScreen {
public:
    virtual ~IntoScreen() = default;

    virtual void showStep(StepPrompt prompt) = 0;
    // The prompt the line shows now.
    virtual StepPrompt shownStep() const = 0;
    // The range mark under key `key`; a key outside 0..59 has none.
    virtual void showRangeMark(int key, bool shown) = 0;
    virtual void clearRangeMarks() = 0;
    // Lights or unlights the key of a MIDI note, repainting it at once; 36..95 have keys.
    virtual void lightKey(int note, bool lit) = 0;
    virtual void clearKeyHighlights() = 0;
    virtual void resetScores() = 0;
    // Counts one answer and shows the ratio and the right or wrong sign.
    virtual void countAnswer(bool right) = 0;
    virtual void setExerciseMenuEnabled(bool enabled) = 0;
    virtual void showCloseButton(bool shown) = 0;
    // The close button greyed while an exercise runs, so only Stop ends it.
    virtual void enableCloseButton(bool enabled) = 0;

    // The first key of a range is chosen: it is marked and the second is asked for; the
    // window cannot be closed until the range is done.
    void markFirstKey(int key)
    {
        showRangeMark(key, true);
        showStep(StepPrompt::SecondKey);
        showCloseButton(false);
    }
};
