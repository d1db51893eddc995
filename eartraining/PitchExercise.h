#pragma once

#include "eartraining/IntoScreen.h"
#include "eartraining/PitchSettings.h"
#include "eartraining/StepPrompts.h"
#include "services/EarTrainingKeys.h"

#include <QColor>
#include <QString>

#include <optional>

struct AppContext;

// What the pitch exercise shows through the ear-training window, besides the shared screen
// and the key lights and note name that the exercise note player uses too.
class PitchView : public EarTrainingKeys, public virtual IntoScreen {
public:
    virtual void setCountColour(bool right, const QColor& colour) = 0;

    // --- the exercise's own controls ---
    virtual void showStartButton(bool shown) = 0;
    virtual void focusStartButton() = 0;
    // The start button reads "Stop".
    virtual bool isRunning() const = 0;
    virtual void showRunning(bool running) = 0;
    virtual void showResetButton(bool shown) = 0;
    virtual void showQuestionTools(bool shown) = 0;
    // Sets the toggle and shows the note name label with `name`, or hides it.
    virtual void showAnswer(bool shown, const QString& name) = 0;
    // The playing mode's sign and tip, for mode 1 ("/") or 0 ("o").
    virtual void showMode(int mode) = 0;
    virtual void showWhiteKeysOnly(bool whiteKeysOnly) = 0;
};

// The pitch exercise: a note drawn from a range of keys sounds, in mode "/" after a reference
// note, and the pupil clicks its key. The range and the reference are picked by key clicks or
// come back from the settings; right and wrong answers are counted.
class PitchExercise {
public:
    PitchExercise(AppContext& ctx, PitchView& view);

    // The window has loaded: mode "/", no range.
    void prepare();
    // The exercise's own part of being switched in: no set-up, no stop, scores and range cleared.
    void enter();
    // Restores the saved set-up and makes the exercise ready to start.
    void LoadLastIntoSup();
    // Saves the set-up: the last complete one held since the window opened, with the mode and
    // option as they stand. When the exercise was not entered since the window opened, a usable
    // set-up saved before stays; without one the window's own is saved (no range yet: 24..36
    // and 69). Never shows a box.
    void SaveLastIntoSup();

    void IntoStart_Click();
    void cmdReimposta_Click();
    // Forgets the range and the reference: their marks go out, both ends become -1.
    void clearRange();
    // A click on key `key` reaching the exercise: a set-up step or an answer.
    void keyClicked(int key);
    void lblRipInto_Click();
    void lblIntoSh_Click();
    void lblMod_Click();
    void lblSolotb_Click();

    // The window is active again: key clicks count again after a Stop.
    void clearStop() { PitchStopped = false; }

private:
    void SetPitchRangeKey(int key);
    void judgeAnswer(int key);
    void PlayNextPitchNote(bool afterRightAnswer = false);
    void hideReferenceMark();
    void unlightHeldQuestionKey();

    AppContext& ctx;
    PitchView& view;

    int PitchReferenceNote = 0;
    bool PitchSetupDone = false;
    bool PitchRangeComplete = false;
    bool ReferencePromptShown = false;
    bool PitchStopped = false;
    bool CorrectFlashState = false;
    bool WrongFlashState = false;

    // Entered since the window opened, and the last complete set-up held since then.
    bool enteredThisOpening = false;
    PitchSettings heldSetup;
    // A question's note that stays lit while it sounds (mode "o" with the answer shown).
    std::optional<int> litQuestionNote;
};
