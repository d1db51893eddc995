#pragma once

#include <QString>

// What the exercise note player needs of the ear-training window: lighting a key of its
// keyboard and naming the note, when the pitch exercise shows its answers.
class EarTrainingKeys {
public:
    virtual ~EarTrainingKeys() = default;

    // Lights (on = 1) or unlights (on = 0) the key of a MIDI note.
    virtual void sw(int note, int on) = 0;
    // The show-answer toggle lblIntoSh reads "": the answer is shown.
    virtual bool answerShown() const = 0;
    // Sets the caption of lblIntoNN and repaints it at once.
    virtual void showNoteName(const QString& text) = 0;
};
