#pragma once

#include "eartraining/IntoScreen.h"

#include <QString>

struct AppContext;

// What the key exercise shows through the ear-training window.
class KeyView : public virtual IntoScreen {
public:
    // The prompt line shows the exercise's title, or a question.
    virtual void showKeyExerciseTitle() = 0;
    virtual void showKeyPrompt(const QString& prompt) = 0;

    // --- the exercise's own controls ---
    // cmdRicTasto reads "Stop" in the prompt line's colour, or "Start" in Label6's.
    virtual void showKeyStop(bool stop) = 0;
    // lblSceltaTasti names the choice: white keys only, or every key.
    virtual void showWhiteKeysChoice(bool whiteKeysOnly) = 0;
};

// The key exercise: the prompt names a note (Mib, or Eb with English names) while that note
// sounds, and the pupil clicks a key of the same pitch class in any octave. The questions
// come from the seven naturals or from all 21 spellings.
class KeyExercise {
public:
    KeyExercise(AppContext& ctx, KeyView& view);

    // The window has loaded: white keys only.
    void prepare();
    // Being switched in (the window shows the frame): scores "0" and the title in the prompt
    // line. A running question and its sound go on.
    void enter();
    bool running() const { return isRunning; }

    void cmdRicTasto_Click();
    void lblSceltaTasti_Click();
    // A click on key `key` (0..59) while the exercise's frame shows: an answer while running.
    void keyClicked(int key);

private:
    void AskNextKey();
    QString PickRandomKey();
    bool CheckKeyAnswer(int key) const;

    AppContext& ctx;
    KeyView& view;

    bool isRunning = false;
    bool whiteKeysOnly = true;
    QString AskedKeyName;
    // The note of the current question, sounding until the next question or Stop; kept apart
    // from the pitch exercise's reference note so that key questions never change it.
    int heldNote = 0;
};
