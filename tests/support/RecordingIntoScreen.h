/*
 * Implements the ear-training screen by keeping each request in a field a test can inspect. Marks
 * and lit keys are kept as sets of current state. `lights` is an append-only log, stamped with the
 * clock's current time.
 */
#pragma once

#include "eartraining/IntoScreen.h"
#include "platform/Clock.h"

#include <set>
#include <tuple>
#include <vector>

// Records what an exercise shows on the ear-training window's shared screen, key lights with
// the time they changed.
struct RecordingIntoScreen : virtual IntoScreen {
    explicit RecordingIntoScreen(const Clock& clock) : clock(clock) {}

    void showStep(StepPrompt prompt) override { step = prompt; }
    StepPrompt shownStep() const override { return step; }
    void showRangeMark(int key, bool shown) override
    {
        if (shown)
            marks.insert(key);
        else
            marks.erase(key);
    }
    void clearRangeMarks() override { marks.clear(); }
    void lightKey(int note, bool lit) override
    {
        // Each call is logged, including those that turn a light off.
        lights.emplace_back(clock.now(), note, lit);
        if (lit)
            litNotes.insert(note);
        else
            litNotes.erase(note);
    }
    // Only the current set is cleared; the `lights` log keeps its history.
    void clearKeyHighlights() override { litNotes.clear(); }
    void resetScores() override { right = wrong = 0; }
    // Increments whichever counter the answer picks.
    void countAnswer(bool isRight) override { ++(isRight ? right : wrong); }
    void setExerciseMenuEnabled(bool enabled) override { menuEnabled = enabled; }
    void showCloseButton(bool shown) override { closeShown = shown; }
    void enableCloseButton(bool enabled) override { closeEnabled = enabled; }

    const Clock& clock;
    StepPrompt step = StepPrompt::None;
    std::set<int> marks;
    std::vector<std::tuple<double, int, bool>> lights;
    std::set<int> litNotes;
    int right = 0;
    int wrong = 0;
    bool menuEnabled = true;
    bool closeShown = true;
    bool closeEnabled = false;
};
