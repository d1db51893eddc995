#pragma once

#include "eartraining/IntoScreen.h"
#include "music/IntervalNames.h"

#include <QString>

#include <array>
#include <optional>

struct AppContext;

// What the interval exercise shows through the ear-training window.
class IntervalView : public virtual IntoScreen {
public:
    // CmdIntStart reads "Stop" in the prompt line's colour, or "Start" in Label6's.
    virtual void showIntervalStop(bool stop) = 0;
    virtual void showPlayMode(const QString& sign, const QString& tip) = 0;
    // The enable bar's strip of one size.
    virtual void showSizeEnabled(int size, bool enabled) = 0;
    // lblIntSh reads "" and the two note names show, or it reads "?" and they hide.
    virtual void showIntervalAnswer(bool shown) = 0;
    virtual void showPairNames(const QString& lower, const QString& upper) = 0;
    // The semitone label of a size painted white as the asked one, or in its own colour.
    virtual void markSize(int size, bool asked) = 0;
    // lblFv's caption with the fixed root's bar and name, or the variable root's span.
    virtual void showRootChoice(bool variable) = 0;
    virtual void showFixedRootName(const QString& name) = 0;
    virtual void showRootSpanNames(const QString& lowest, const QString& highest) = 0;
};

// The interval exercise: two notes a random enabled number of semitones apart (0..13) sound
// from a fixed root or one drawn from a span, in one of four playing modes, and the pupil
// names the distance. Pressing a size while stopped plays it as a demonstration.
class IntervalExercise {
public:
    IntervalExercise(AppContext& ctx, IntervalView& view);

    // The window has loaded: playing mode 1, no pair yet, sizes 1..13 enabled, the fixed root
    // at `fixedRoot`, the variable span at 60..60.
    void prepare(int fixedRoot);
    // Being switched in (the window shows the frame): empty prompt, scores "0", mode "/", sizes 3, 4 and 7 only, and the
    // exercise note player's note released. The question, the running state, the root and
    // the shown answer stay.
    void enter();
    // Another exercise is switched in: stopped, and the pair silenced and put out.
    void leave();
    bool IntervalRunning() const { return running; }

    void CmdIntStart_Click();
    void LblSemi_MouseDown(int size);
    void LblSemi_MouseUp(int size);
    void LblSemi_Click(int size);
    void lblRipInt_Click();
    void lblIntSh_Click();
    void Il_Click(int size);
    void Il_DblClick(int size);
    void lblModo_Click();
    void lblFv_Click();
    void SelIntRoot_Change(int value);
    void RifInf_Change(int value);
    void RifSup_Change(int value);
    // The keys of the variable root's two bounds lit while their name is pressed.
    void lightRootSpan(bool lit);

    // Plays an interval of `size` semitones (0..13) from the current root; any other size
    // does nothing.
    void ppSuonaInt(int size);

private:
    void PlayIntervalNotes(int lower, int upper);
    void PlayPreviewNote(int note);
    bool AnyIntervalEnabled() const;
    void drawSize();
    void setSizeEnabled(int size, bool enabled);
    void silencePair();
    void lightPair(bool lit);
    void showAnswerOfPair();
    void hideAnswerOfPair();
    QString nameOf(int note) const;

    AppContext& ctx;
    IntervalView& view;

    bool running = false;
    // CmdIntStart reads "Stop": running, or started with no size to ask.
    bool stopShown = false;
    int IntervalLowerNote = 0;
    int IntervalUpperNote = 0;
    int IntervalSize = 0;
    std::array<int, LargestInterval + 1> IntervalExcluded{};
    int IntervalPlayMode = 1;
    int FixedRootOffset = 0;
    bool variableRoot = false;
    int fixedRoot = 60;
    int lowestRoot = 60;
    int highestRoot = 60;
    // lblIntSh reads "": every pair shows its notes and its size.
    bool answerShown = false;
    // The semitone label painted white for the shown answer.
    std::optional<int> markedSize;
};
