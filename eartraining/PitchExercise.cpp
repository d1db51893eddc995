/*
 * Runs the pitch exercise in two phases. In set-up, key clicks choose a range's two ends and then
 * a reference key; in the running phase, each question sounds a random note, after the reference
 * in mode 1, and a click is judged against RandomNoteIndex. Range, mode, option and question index
 * live in ctx.state.exercises, where the note player PlayExerciseNote also works. keyClicked
 * routes each click by PitchStopped and PitchSetupDone. The last complete set-up is kept in
 * heldSetup and written under one settings name.
 */
#include "eartraining/PitchExercise.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "music/NoteNames.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "services/ExerciseNotes.h"
#include "services/MidiOut.h"
#include "services/SettingsStore.h"

namespace {

const QString SettingsName = QStringLiteral("IntoLastS");

constexpr int Channel = 1;
constexpr int ReferenceVelocity = 90;
// Mode "/": the reference sounds for 1.2 s, the question's note follows 0.1 s later and
// sounds for 0.9 s.
constexpr double ReferenceLength = 1.2;
constexpr double GapBeforeNote = 0.1;
constexpr double NoteLength = 0.9;
// Codes of the exercise note player.
constexpr int ReleaseLastNote = -1;
constexpr int RandomNote = -2;

// Each kind of answer alternates between its two colours, so two right or two wrong answers in a
// row still change the count's colour.
const QColor CorrectFlashOn(192, 247, 0);
const QColor CorrectFlashOff(0, 191, 11);
const QColor WrongFlashOn(241, 107, 201);
const QColor WrongFlashOff(247, 202, 233);

} // namespace

PitchExercise::PitchExercise(AppContext& ctx, PitchView& view) : ctx(ctx), view(view) {}

// Mode 1 is the reference mode "/". A value of -1 at both range ends means no key has been chosen
// yet.
void PitchExercise::prepare()
{
    PitchSetupDone = false;
    ctx.state.exercises.PitchReferenceMode = 1;
    view.showMode(1);
    ctx.state.exercises.PitchRangeLow = -1;
    ctx.state.exercises.PitchRangeHigh = -1;
    PitchRangeComplete = false;
    ReferencePromptShown = false;
}

void PitchExercise::enter()
{
    // PitchReferenceNote and ReferencePromptShown are kept. enteredThisOpening tells
    // SaveLastIntoSup that the set-up may have changed in this window.
    PitchSetupDone = false;
    PitchStopped = false;
    PitchRangeComplete = false;
    view.resetScores();
    ctx.state.exercises.PitchRangeLow = -1;
    ctx.state.exercises.PitchRangeHigh = -1;
    enteredThisOpening = true;
}

// --- saved set-up ----------------------------------------------------------------------------

void PitchExercise::LoadLastIntoSup()
{
    ExerciseState& state = ctx.state.exercises;
    // A missing or unreadable stored string yields a default-built PitchSettings rather than
    // failing.
    const PitchSettings stored = ReadPitchSettings(ctx.settings.ReadRegString(SettingsName)).value_or(PitchSettings{});
    state.PitchRangeLow = stored.rangeLow;
    state.PitchRangeHigh = stored.rangeHigh;
    PitchReferenceNote = stored.referenceNote;
    state.PitchReferenceMode = stored.modeField;
    state.PitchWhiteKeysOnly = stored.allKeysField;
    ctx.state.instruments.EarTrainingInstrument = stored.instrument;
    heldSetup = stored;

    view.showRangeMark(state.PitchRangeLow, true);
    view.showRangeMark(state.PitchRangeHigh, true);
    // Keys are indexed from MIDI note 36, so a reference note maps to key note - 36.
    view.showRangeMark(PitchReferenceNote - 36, true);
    // The two fields hold the opposite of the state: the toggles turn them round.
    lblMod_Click();
    lblSolotb_Click();
    ctx.midi.ProgramChange(ctx.state.instruments.EarTrainingInstrument, 0);
    view.showStartButton(true);
    view.focusStartButton();
    view.showStep(StepPrompt::Ready);
    // From here, key clicks are taken as answers, not set-up steps.
    PitchSetupDone = true;
}

void PitchExercise::SaveLastIntoSup()
{
    const ExerciseState& state = ctx.state.exercises;
    // Starts from heldSetup, which holds only range and reference values that were complete when
    // stored; mode and option are then taken as they stand.
    PitchSettings saved = heldSetup;
    saved.modeField = ModeField(state.PitchReferenceMode);
    saved.allKeysField = AllKeysField(state.PitchWhiteKeysOnly);
    if (!enteredThisOpening) {
        // The exercise has not run in this window: a usable set-up saved before stays. Its
        // absence is no fault worth a box while the window closes.
        if (const auto kept = ReadPitchSettings(ctx.settings.ReadOptionalString(SettingsName)))
            saved = *kept;
    }
    // The instrument always comes from the current state, even when an older stored set-up is
    // kept.
    saved.instrument = ctx.state.instruments.EarTrainingInstrument;
    ctx.settings.WriteRegString(SettingsName, WritePitchSettings(saved));
}

// --- start, stop, new range ------------------------------------------------------------------

void PitchExercise::IntoStart_Click()
{
    if (!view.isRunning()) {
        // Start: clicks become answers and the first question sounds at once.
        view.showRunning(true);
        view.setExerciseMenuEnabled(false);
        PitchStopped = false;
        PitchSetupDone = true;
        view.showQuestionTools(true);
        view.showResetButton(false);
        view.resetScores();
        view.showStep(StepPrompt::PitchRunning);
        PlayNextPitchNote();
        return;
    }
    view.showRunning(false);
    view.setExerciseMenuEnabled(true);
    // Stop: PitchStopped makes keyClicked ignore clicks until Start, Reimposta or clearStop clears
    // it. The held question note is then released.
    PitchStopped = true;
    ReferencePromptShown = false;
    view.showResetButton(true);
    view.showCloseButton(true);
    view.showStep(StepPrompt::PitchStopped);
    view.clearKeyHighlights();
    litQuestionNote.reset();
    PlayExerciseNote(ctx, ReleaseLastNote);
}

void PitchExercise::cmdReimposta_Click()
{
    // Clears every set-up flag, so the next click starts a new range as its first key.
    view.setExerciseMenuEnabled(false);
    PitchStopped = false;
    PitchSetupDone = false;
    PitchRangeComplete = false;
    ReferencePromptShown = false;
    view.resetScores();
    view.showStep(StepPrompt::FirstKey);
    view.showStartButton(false);
    PlayExerciseNote(ctx, ReleaseLastNote);
    // The released note's key goes dark with it.
    unlightHeldQuestionKey();
    clearRange();
}

void PitchExercise::clearRange()
{
    ExerciseState& state = ctx.state.exercises;
    // The old ends must unmark their keys before they are overwritten with -1.
    view.showRangeMark(state.PitchRangeLow, false);
    view.showRangeMark(state.PitchRangeHigh, false);
    state.PitchRangeLow = -1;
    state.PitchRangeHigh = -1;
    hideReferenceMark();
}

void PitchExercise::hideReferenceMark()
{
    // PitchReferenceNote itself is not cleared. A never-set reference of 0 gives key -36, which
    // has no mark.
    view.showRangeMark(PitchReferenceNote - 36, false);
}

// --- key clicks ------------------------------------------------------------------------------

void PitchExercise::keyClicked(int key)
{
    if (PitchStopped)
        return;
    if (!PitchSetupDone) {
        SetPitchRangeKey(key);
        return;
    }
    // Clicks made before a question note has been played are ignored.
    if (ctx.state.exercises.PitchNotePlayed)
        judgeAnswer(key);
}

// First click: with both ends at -1, the key is stored as the high end and marked. A second click
// 0 or 1 keys away is refused and sets both ends to the first key. For example, with first key 20,
// a click on 21 is refused, while 22 gives the range 20..22 and 18 gives 18..20. The click that
// completes the range falls through and shows the reference prompt; each later in-range click sets
// the reference.
void PitchExercise::SetPitchRangeKey(int key)
{
    ExerciseState& state = ctx.state.exercises;
    if (!PitchRangeComplete) {
        if (state.PitchRangeLow == -1 && state.PitchRangeHigh == -1) {
            state.PitchRangeHigh = key;
            view.markFirstKey(key);
            return;
        }
        // The range spans at least three keys; a refusal keeps the first key.
        const int first = state.PitchRangeHigh;
        if (key >= first && key - first < 2) {
            state.PitchRangeLow = state.PitchRangeHigh = first;
            ctx.dialogs.message(ctx.state.language.Texts.MsgRangeTooNarrowAbove);
            return;
        }
        if (key < first && first - key < 2) {
            state.PitchRangeLow = state.PitchRangeHigh = first;
            ctx.dialogs.message(ctx.state.language.Texts.MsgRangeTooNarrowBelow);
            return;
        }
        if (key >= first) {
            state.PitchRangeLow = first;
            state.PitchRangeHigh = key;
        } else {
            state.PitchRangeLow = key;
        }
        PitchRangeComplete = true;
        view.showRangeMark(key, true);
    }

    // A key is inside the range here whenever it has just become one of the range's ends.
    if (key < state.PitchRangeLow || key > state.PitchRangeHigh) {
        ctx.dialogs.message(ctx.state.language.Texts.MsgReferenceOutsideRange);
        return;
    }
    if (!ReferencePromptShown) {
        ReferencePromptShown = true;
        view.showStep(StepPrompt::ReferenceKey);
        return;
    }
    view.showStartButton(true);
    view.focusStartButton();
    // A bound's mark stays when the old reference sat on it.
    if (PitchReferenceNote >= 36 && PitchReferenceNote != state.PitchRangeLow + 36
        && PitchReferenceNote != state.PitchRangeHigh + 36)
        hideReferenceMark();
    PitchReferenceNote = key + 36;
    view.showRangeMark(key, true);
    PlayExerciseNote(ctx, key);
    // heldSetup changes only once a reference is chosen, so it always holds a full
    // range-and-reference set.
    heldSetup.rangeLow = state.PitchRangeLow;
    heldSetup.rangeHigh = state.PitchRangeHigh;
    heldSetup.referenceNote = PitchReferenceNote;
}

void PitchExercise::judgeAnswer(int key)
{
    // RandomNoteIndex is a key index, the question note minus 36.
    const bool right = key == ctx.state.exercises.RandomNoteIndex;
    view.countAnswer(right);
    if (!right) {
        // A wrong answer does not move on; the same note stays the question.
        WrongFlashState = !WrongFlashState;
        view.setCountColour(false, WrongFlashState ? WrongFlashOn : WrongFlashOff);
        return;
    }
    CorrectFlashState = !CorrectFlashState;
    view.setCountColour(true, CorrectFlashState ? CorrectFlashOn : CorrectFlashOff);
    PlayNextPitchNote(true);
}

// --- questions -------------------------------------------------------------------------------

void PitchExercise::PlayNextPitchNote(bool afterRightAnswer)
{
    ExerciseState& state = ctx.state.exercises;
    unlightHeldQuestionKey();
    // Any mode other than 1 plays only the random note. Mode 1's timeline from start t: reference
    // on at t and off at t+1.2 s, then the random note at t+1.3 s with its end at t+2.2 s.
    if (state.PitchReferenceMode != 1) {
        PlayExerciseNote(ctx, RandomNote);
        // The note is held, lit while the answer is shown, until the next question.
        if (view.answerShown())
            litQuestionNote = state.RandomNoteIndex + 36;
        return;
    }
    // Every step is timed from the question's start, so the work between never adds up.
    const double start = ctx.clock.now();
    const int reference = PitchReferenceNote;
    ctx.midi.NoteOn(Channel, reference, ReferenceVelocity);
    if (view.answerShown()) {
        view.sw(reference, 1);
        view.showNoteName(GetNoteName(reference, ctx.state.language.EnglishNoteNames));
    }
    // The sleeps block this call until each step's time has come.
    ctx.clock.sleepUntil(start + ReferenceLength);
    ctx.midi.NoteOff(Channel, reference);
    if (afterRightAnswer || view.answerShown())
        view.sw(reference, 0);
    ctx.clock.sleepUntil(start + ReferenceLength + GapBeforeNote);
    PlayExerciseNote(ctx, RandomNote, start + ReferenceLength + GapBeforeNote + NoteLength);
}

void PitchExercise::unlightHeldQuestionKey()
{
    if (litQuestionNote)
        view.sw(*litQuestionNote, 0);
    litQuestionNote.reset();
}

void PitchExercise::lblRipInto_Click()
{
    if (!view.isRunning())
        return;
    // The flag is set before PlayNextPitchNote so that it is already set when the note player
    // runs. The call does nothing unless the exercise is running.
    ctx.state.exercises.RepeatQuestion = true;
    PlayNextPitchNote();
}

void PitchExercise::lblIntoSh_Click()
{
    // The name shown is the current question's note, taken from RandomNoteIndex + 36.
    if (!view.answerShown()) {
        view.showAnswer(
            true, GetNoteName(ctx.state.exercises.RandomNoteIndex + 36, ctx.state.language.EnglishNoteNames));
        return;
    }
    view.showAnswer(false, QString());
    unlightHeldQuestionKey();
}

// --- options ---------------------------------------------------------------------------------

void PitchExercise::lblMod_Click()
{
    int& mode = ctx.state.exercises.PitchReferenceMode;
    // Only 0 and 1 toggle (1 - 1 gives 0 and 1 - 0 gives 1); any other value, such as one restored
    // from settings, is left as it is.
    if (mode != 0 && mode != 1)
        return;
    mode = 1 - mode;
    view.showMode(mode);
}

void PitchExercise::lblSolotb_Click()
{
    bool& whiteKeysOnly = ctx.state.exercises.PitchWhiteKeysOnly;
    whiteKeysOnly = !whiteKeysOnly;
    view.showWhiteKeysOnly(whiteKeysOnly);
}
