#pragma once

#include "eartraining/IntoScreen.h"
#include "music/TonalityNames.h"

#include <array>

struct AppContext;

// What the tonality exercise shows through the ear-training window, besides the shared
// screen. Keys are the boxes of the chart, 0..23.
class TonalityView : public virtual IntoScreen {
public:
    // The start button reads "Stop".
    virtual bool tonalityRunning() const = 0;
    // Its caption and colour, repainted at once.
    virtual void showTonalityRunning(bool running) = 0;
    virtual void enableTonalityStart(bool enabled) = 0;
    // The include bar of a key.
    virtual void showTonalityIncluded(int key, bool included) = 0;
    // The box of a key turns white while it is the asked key on show, else its row's colour.
    virtual void showTonalityAsked(int key, bool asked) = 0;
    // The show-answer toggle: "" while the answer is shown, "?" while it is hidden.
    virtual void showTonalityAnswerToggle(bool shown) = 0;
    // Repaints the counts, the ratio and the right and wrong signs at once, so that they show
    // through the cadence that follows.
    virtual void repaintScores() = 0;
};

// The tonality exercise: a cadence establishes one of the keys included and the pupil clicks
// its box. Each cadence holds the program for its 5.9 s.
class TonalityExercise {
public:
    TonalityExercise(AppContext& ctx, TonalityView& view);

    // The exercise's own part of being switched in: C, D, F, G major and C, D, E, G minor are
    // included besides the keys already included.
    void enter();
    // A cadence is sounding.
    bool isPlaying() const { return TonalityPlaying; }

    void cmdT_Click();
    void lblRipeti_Click();
    void lblTsh_Click();
    void lblT_Click(int Index);
    void T_Click(int Index);

private:
    void includeKey(int key, bool included);
    bool anyKeyIncluded() const;
    void AskNextTonality();

    AppContext& ctx;
    TonalityView& view;

    std::array<bool, TonalityCount> TonalityIncluded{};
    int AskedTonality = 0;
    bool TonalityPlaying = false;
    bool answerShown = false;
};
