#include "eartraining/ChordExercise.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "services/ExerciseNotes.h"
#include "services/MidiOut.h"

#include <algorithm>

namespace {

constexpr int Channel = 1;
constexpr int Velocity = 90;
// The silence between a chord's release and the next chord.
constexpr double GapAfterChord = 0.3;
// Key k of the on-screen piano is MIDI note k + 36, up to 95.
constexpr int LowestKeyNote = 36;
constexpr int HighestKeyNote = 95;
// Roots stop low enough for the widest chord to stay on the keyboard.
constexpr int HighestRootKey = HighestKeyNote - LargestChordSpan - LowestKeyNote;

} // namespace

ChordExercise::ChordExercise(AppContext& ctx, ChordView& view) : ctx(ctx), view(view) {}

void ChordExercise::forgetSpan()
{
    ExerciseState& state = ctx.state.exercises;
    ChordRangeSet = false;
    view.showRangeMark(state.ChordRangeLow, false);
    view.showRangeMark(state.ChordRangeHigh, false);
    state.ChordRangeLow = -1;
    state.ChordRangeHigh = -1;
}

// --- the span of roots -----------------------------------------------------------------------

void ChordExercise::keyClicked(int key)
{
    if (!ChordRangeSet) {
        SetChordRangeKey(key);
        return;
    }
    // Once the span is set a key never answers and never sounds.
    if (!view.chordRunning())
        ctx.dialogs.message(ctx.state.language.Texts.StepReadyText);
}

void ChordExercise::SetChordRangeKey(int key)
{
    ExerciseState& state = ctx.state.exercises;
    if (key > HighestRootKey) {
        ctx.dialogs.message(ctx.state.language.Texts.MsgChordRootTooHigh);
        return;
    }
    if (state.ChordRangeLow == -1 && state.ChordRangeHigh == -1) {
        state.ChordRangeHigh = key;
        view.markFirstKey(key);
        return;
    }
    // The second key may lie on either side of the first; the same key twice gives one root.
    if (key < state.ChordRangeHigh) {
        state.ChordRangeLow = key;
    } else {
        state.ChordRangeLow = state.ChordRangeHigh;
        state.ChordRangeHigh = key;
    }
    view.showRangeMark(key, true);
    ChordRangeSet = true;
    view.showStep(StepPrompt::Ready);
    view.showChordStartButton(true);
}

void ChordExercise::cmdRes_Click()
{
    forgetSpan();
    view.showStep(StepPrompt::PitchStopped);
}

// --- start and stop --------------------------------------------------------------------------

void ChordExercise::ComdRacStart_Click()
{
    // Only half a span is chosen.
    const StepPrompt step = view.shownStep();
    if (step == StepPrompt::SecondKey || step == StepPrompt::PitchStopped)
        return;
    if (!view.chordRunning()) {
        view.showStep(StepPrompt::ChordRunning);
        view.showChordRunning(true);
        view.setExerciseMenuEnabled(false);
        view.resetScores();
        view.showCloseButton(false);
        view.showChordResetButton(false);
        chordDrawn = false;
        askNextChord();
        return;
    }
    view.showChordRunning(false);
    view.setExerciseMenuEnabled(true);
    StopChord();
    view.showStep(StepPrompt::None);
    view.showChordTypeAsked(ctx.state.exercises.ChordType, false);
    view.showCloseButton(true);
    view.showChordResetButton(true);
}

// --- questions and answers -------------------------------------------------------------------

bool ChordExercise::AnyChordTypeEnabled() const
{
    return std::ranges::any_of(ChordTypeExcluded, [](bool excluded) { return !excluded; });
}

bool ChordExercise::chordAsked() const
{
    return view.chordRunning() && AnyChordTypeEnabled() && ChordRangeSet && chordDrawn;
}

// Every root comes from the span the pupil chose: without one, no chord is drawn.
void ChordExercise::askNextChord()
{
    if (!AnyChordTypeEnabled() || !ChordRangeSet)
        return;
    PickRandomChord();
    PlayChord();
}

void ChordExercise::PickRandomChord()
{
    ExerciseState& state = ctx.state.exercises;
    StopChord();
    view.showChordTypeAsked(state.ChordType, false);
    do
        state.ChordType = RandomBetween(ctx, 0, ChordTypeCount - 1);
    while (ChordTypeExcluded[state.ChordType]);
    const std::array<int, 3> notes
        = ChordNotes(state.ChordType, RandomBetween(ctx, state.ChordRangeLow, state.ChordRangeHigh) + LowestKeyNote);
    state.ChordRootNote = notes[0];
    state.ChordThirdNote = notes[1];
    state.ChordFifthNote = notes[2];
    chordDrawn = true;
}

std::array<int, 3> ChordExercise::chordNotes() const
{
    const ExerciseState& state = ctx.state.exercises;
    return {state.ChordRootNote, state.ChordThirdNote, state.ChordFifthNote};
}

// Before the first chord the notes are 0.
bool ChordExercise::chordOnKeyboard() const
{
    return std::ranges::all_of(
        chordNotes(), [](int note) { return note >= LowestKeyNote && note <= HighestKeyNote; });
}

void ChordExercise::PlayChord()
{
    if (!chordOnKeyboard())
        return;
    // The chord sounds first, so repainting never delays it.
    for (const int note : chordNotes())
        ctx.midi.NoteOn(Channel, note, Velocity);
    if (keysShown) {
        for (const int note : chordNotes())
            view.lightKey(note, true);
        view.showChordTypeAsked(ctx.state.exercises.ChordType, true);
    }
}

void ChordExercise::StopChord()
{
    if (!chordOnKeyboard())
        return;
    for (const int note : chordNotes())
        ctx.midi.NoteOff(Channel, note);
    const double released = ctx.clock.now();
    for (const int note : chordNotes())
        view.lightKey(note, false);
    // The silence runs from the release, however long the keys take to repaint.
    ctx.clock.sleepUntil(released + GapAfterChord);
}

void ChordExercise::TipoAcc_Click(int Index)
{
    if (!chordAsked())
        return;
    const bool right = Index == ctx.state.exercises.ChordType;
    view.countAnswer(right);
    // A wrong answer leaves the chord sounding until it is named.
    if (right)
        askNextChord();
}

void ChordExercise::lblRipta_Click()
{
    if (chordAsked())
        PlayChord();
}

// --- options ---------------------------------------------------------------------------------

void ChordExercise::EsclTa_Click(int Index)
{
    if (Index < 0 || Index >= ChordTypeCount)
        return;
    bool& excluded = ChordTypeExcluded[Index];
    excluded = !excluded;
    view.showChordTypeEnabled(Index, !excluded);
}

void ChordExercise::lblVt_Click()
{
    keysShown = !keysShown;
    view.showChordKeysShown(keysShown);
}
