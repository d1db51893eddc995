#pragma once

#include "eartraining/IntoScreen.h"
#include "music/ChordTypes.h"

#include <array>

struct AppContext;

// What the chord-type exercise shows through the ear-training window, besides the shared
// screen.
class ChordView : public virtual IntoScreen {
public:
    virtual void showChordStartButton(bool shown) = 0;
    // The start button reads "Stop".
    virtual bool chordRunning() const = 0;
    virtual void showChordRunning(bool running) = 0;
    virtual void showChordResetButton(bool shown) = 0;
    // The enable bar under the answer of chord type 0..3.
    virtual void showChordTypeEnabled(int type, bool enabled) = 0;
    // The answer of chord type 0..3 turns white while its chord is shown, else its own colour.
    virtual void showChordTypeAsked(int type, bool asked) = 0;
    // The show-keys toggle: played chords light their keys and their answer, or not.
    virtual void showChordKeysShown(bool shown) = 0;
};

// The chord-type exercise: a three-note chord in root position is held on a root drawn from a
// span of keys chosen by two key clicks, and the pupil names its type (minor, major,
// diminished, augmented) among the types enabled.
class ChordExercise {
public:
    ChordExercise(AppContext& ctx, ChordView& view);

    // Forgets the span of roots: its marks go out, both ends become -1, two key clicks
    // choose a new one. A sounding chord keeps sounding.
    void forgetSpan();
    // A click on key `key` (0..59) while the exercise is shown.
    void keyClicked(int key);

    void ComdRacStart_Click();
    void cmdRes_Click();
    void lblRipta_Click();
    void TipoAcc_Click(int Index);
    void EsclTa_Click(int Index);
    void lblVt_Click();

private:
    void SetChordRangeKey(int key);
    bool AnyChordTypeEnabled() const;
    // A chord of this run sounds and its span is set, so an answer can be judged.
    bool chordAsked() const;
    void askNextChord();
    void PickRandomChord();
    void PlayChord();
    void StopChord();
    std::array<int, 3> chordNotes() const;
    bool chordOnKeyboard() const;

    AppContext& ctx;
    ChordView& view;

    bool ChordRangeSet = false;
    // Per type: excluded from the questions.
    std::array<bool, ChordTypeCount> ChordTypeExcluded{};
    bool keysShown = true;
    // A chord has been drawn since Start.
    bool chordDrawn = false;
};
