/*
 * Checks the pitch-recognition exercise against a recording view and a virtual clock: the timing
 * of its MIDI notes and key lights, the names it shows and how it scores. RecordingPitchView
 * timestamps each light change with the test clock and keeps the set of keys still lit, so a test
 * can check both the timeline and the end state. The fixture loads saved settings, switches the
 * exercise in and clears the MIDI log. Tests then start with IntoStart_Click and answer with
 * keyClicked, whose index is the MIDI note minus 36.
 */
#include "eartraining/PitchExercise.h"

#include "music/NoteNames.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace {

using Notes = std::vector<std::tuple<double, int, int>>;
using Lights = std::vector<std::tuple<double, int, int>>;

// Records what the exercise shows, with the time it showed it.
struct RecordingPitchView : PitchView {
    explicit RecordingPitchView(TestContext& t) : t(t) {}

    // Every change is logged with the clock time. An on value of 1 adds the note to lit and any
    // other value removes it, so lit holds just the keys left on.
    void sw(int note, int on) override
    {
        lights.emplace_back(t.clock.now(), note, on);
        if (on == 1)
            lit.insert(note);
        else
            lit.erase(note);
    }
    bool answerShown() const override { return shown; }
    void showNoteName(const QString& name) override { names.push_back(name); }
    void showStep(StepPrompt prompt) override { step = prompt; }
    StepPrompt shownStep() const override { return step; }
    // Routes through sw so that lights from both entry points land in one log.
    void lightKey(int note, bool on) override { sw(note, on ? 1 : 0); }
    void showRangeMark(int, bool) override {}
    void clearRangeMarks() override {}
    void clearKeyHighlights() override { lit.clear(); }
    void resetScores() override { right = wrong = 0; }
    // Each answer bumps exactly one of the two counters.
    void countAnswer(bool isRight) override { ++(isRight ? right : wrong); }
    void setCountColour(bool isRight, const QColor& colour) override
    {
        (isRight ? rightColours : wrongColours).push_back(colour);
    }
    void setExerciseMenuEnabled(bool) override {}
    void showCloseButton(bool) override {}
    void enableCloseButton(bool) override {}
    void showStartButton(bool) override {}
    void focusStartButton() override {}
    bool isRunning() const override { return running; }
    void showRunning(bool isRunning) override { running = isRunning; }
    void showResetButton(bool) override {}
    void showQuestionTools(bool) override {}
    // Only the shown flag is kept; answerShown hands it back to the exercise.
    void showAnswer(bool isShown, const QString&) override { shown = isShown; }
    void showMode(int) override {}
    void showWhiteKeysOnly(bool) override {}

    TestContext& t;
    Lights lights;
    std::set<int> lit;
    std::vector<QString> names;
    StepPrompt step = StepPrompt::None;
    int right = 0;
    int wrong = 0;
    std::vector<QColor> rightColours;
    std::vector<QColor> wrongColours;
    bool running = false;
    bool shown = false;
};

// A pitch exercise loaded from "24;36;69;0;False;0" (range 60..72, reference 69, mode "/",
// white keys only), its clock at 0 and nothing sent yet.
struct PitchExerciseTest : ::testing::Test {
    PitchExerciseTest()
    {
        t.writeSettings({{QStringLiteral("IntoLastS"), QStringLiteral("24;36;69;0;False;0")}});
        t.midi.OpenMidiOut(-1);
        t.ctx.earTraining = &view;
        exercise.prepare();
        exercise.enter();
        // Reads the saved settings written above, once the exercise has been switched in.
        exercise.LoadLastIntoSup();
        t.state.exercises.LastExerciseNoteCode = -1;
        t.midiDevices.clear();
    }

    Notes notes() const { return t.channelOneNotes(); }

    // RandomNoteIndex is a key index, and adding 36 gives its MIDI note; for example, 24 gives 60.
    int questionNote() const { return t.state.exercises.RandomNoteIndex + 36; }

    TestContext t;
    RecordingPitchView view{t};
    PitchExercise exercise{t.ctx, view};
};

TEST_F(PitchExerciseTest, ReferenceModeTimesEachStepFromTheQuestionsStart)
{
    // With the answer shown, the lights follow the notes.
    view.shown = true;
    exercise.IntoStart_Click();

    const int note = questionNote();
    // The reference La (69) sounds from 0 to 1.2 at velocity 90. After a 0.1 gap the question note
    // sounds from 1.3 to 2.2 at velocity 100, all timed from the start at 0.
    EXPECT_EQ(notes(), (Notes{{0, 69, 90}, {1.2, 69, 0}, {1.3, note, 100}, {2.2, note, 0}}));
    EXPECT_EQ(view.lights, (Lights{{0, 69, 1}, {1.2, 69, 0}, {1.3, note, 1}, {2.2, note, 0}}));
    // La is shown for the reference, then the question note's name.
    EXPECT_EQ(view.names, (std::vector<QString>{QStringLiteral("La"), GetNoteName(note, false)}));
    // Every light put on is put out again by 2.2.
    EXPECT_TRUE(view.lit.empty());
    EXPECT_EQ(view.step, StepPrompt::PitchRunning);
}

TEST_F(PitchExerciseTest, HiddenAnswersLightNothingButARightAnswerPutsTheReferenceOut)
{
    exercise.IntoStart_Click();
    // With the answer hidden, starting sends no light at all.
    EXPECT_TRUE(view.lights.empty());

    t.midiDevices.clear();
    // The time T of a right answer.
    const double answered = t.clock.now();
    exercise.keyClicked(t.state.exercises.RandomNoteIndex);

    // Even while hidden, the answer puts the reference light out at T + 1.2, the only light event,
    // and the next question's first note goes out at T itself.
    EXPECT_EQ(view.lights, (Lights{{answered + 1.2, 69, 0}}));
    EXPECT_EQ(std::get<0>(notes().front()), answered);
    EXPECT_EQ(view.right, 1);
}

TEST_F(PitchExerciseTest, NoteAloneModeHoldsTheNoteAndPutsItsLightOutAtTheNextQuestionOrWhenHidden)
{
    // Switches to the mode where the question note sounds alone.
    exercise.lblMod_Click();
    view.shown = true;
    exercise.IntoStart_Click();
    const int first = questionNote();
    // No reference and no note-off: the note is struck at 0 and held.
    EXPECT_EQ(notes(), (Notes{{0, first, 100}}));
    EXPECT_EQ(view.lit, std::set<int>{first});

    exercise.keyClicked(first - 36);
    const int second = questionNote();
    // A right answer puts the first light out and lights the new question's key, so one key stays
    // lit.
    EXPECT_EQ(view.lit, std::set<int>{second});

    // Hiding the answer also puts out the held note's light.
    exercise.lblIntoSh_Click();
    EXPECT_FALSE(view.shown);
    EXPECT_TRUE(view.lit.empty());
}

TEST_F(PitchExerciseTest, WrongAnswersKeepTheQuestionAndAlternateTheirColour)
{
    exercise.IntoStart_Click();
    const int asked = t.state.exercises.RandomNoteIndex;
    t.midiDevices.clear();

    // Two wrong keys send no MIDI and leave the question as it was, so the asked index is still
    // right afterwards.
    exercise.keyClicked(asked + 1);
    exercise.keyClicked(asked + 2);
    EXPECT_TRUE(notes().empty());
    exercise.keyClicked(asked);

    EXPECT_EQ(view.wrong, 2);
    EXPECT_EQ(view.right, 1);
    // The misses switch between two colours in turn, one per miss, while the right answer sets a
    // single colour.
    EXPECT_EQ(view.wrongColours, (std::vector<QColor>{QColor(241, 107, 201), QColor(247, 202, 233)}));
    EXPECT_EQ(view.rightColours, (std::vector<QColor>{QColor(192, 247, 0)}));
}

TEST_F(PitchExerciseTest, RepeatPlaysTheSameKeyOnlyWhileRunning)
{
    exercise.lblMod_Click();
    // Repeat before any start plays nothing.
    exercise.lblRipInto_Click();
    EXPECT_TRUE(notes().empty());

    exercise.IntoStart_Click();
    const int asked = questionNote();
    for (int again = 0; again < 3; ++again)
        exercise.lblRipInto_Click();

    // Each repeat releases and restrikes the same note at the same clock time, so one start plus
    // three repeats gives four note-ons and three note-offs.
    EXPECT_EQ(notes(),
        (Notes{{0, asked, 100}, {0, asked, 0}, {0, asked, 100}, {0, asked, 0}, {0, asked, 100}, {0, asked, 0},
            {0, asked, 100}}));
    // The repeat flag ends cleared once the replay is done.
    EXPECT_FALSE(t.state.exercises.RepeatQuestion);
}

TEST_F(PitchExerciseTest, ClicksAfterStopCountNothing)
{
    exercise.IntoStart_Click();
    // The second click stops the run.
    exercise.IntoStart_Click();
    EXPECT_EQ(view.step, StepPrompt::PitchStopped);

    // Both the asked index and a wrong one are ignored after the stop.
    exercise.keyClicked(t.state.exercises.RandomNoteIndex);
    exercise.keyClicked(t.state.exercises.RandomNoteIndex + 1);

    EXPECT_EQ(view.right + view.wrong, 0);
}

} // namespace
