/*
 * Runs the tonality exercise. The pupil chooses which of the 24 keys may be asked. Start draws an
 * included key at random and plays its cadence. A click on the right box counts the answer and
 * asks the next key, while a wrong click only counts. The included keys, the asked key, and the
 * playing and answer-shown flags live here. The view mirrors them and reports whether the exercise
 * is running. A repeat request goes through the shared RepeatQuestion flag, which AskNextTonality
 * clears.
 */
#include "eartraining/TonalityExercise.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "music/TonalityCadence.h"
#include "services/ExerciseNotes.h"
#include "services/NoteSequence.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int Channel = 1;
constexpr int Velocity = 127;
// C, D, F, G major and C, D, E, G minor.
constexpr std::array<int, 8> DefaultKeys = {0, 2, 5, 7, 12, 14, 16, 19};

} // namespace

TonalityExercise::TonalityExercise(AppContext& ctx, TonalityView& view) : ctx(ctx), view(view) {}

void TonalityExercise::enter()
{
    // Keys are only set, never cleared, so keys included earlier stay included.
    for (const int key : DefaultKeys)
        includeKey(key, true);
}

void TonalityExercise::includeKey(int key, bool included)
{
    TonalityIncluded[key] = included;
    view.showTonalityIncluded(key, included);
    // Start is enabled only while at least one key is included.
    view.enableTonalityStart(anyKeyIncluded());
}

bool TonalityExercise::anyKeyIncluded() const
{
    return std::ranges::any_of(TonalityIncluded, [](bool included) { return included; });
}

void TonalityExercise::lblT_Click(int Index)
{
    // The include bars are locked while the exercise runs, so the set being drawn from never
    // changes mid-exercise. Indices outside 0..23 are ignored.
    if (view.tonalityRunning() || Index < 0 || Index >= TonalityCount)
        return;
    includeKey(Index, !TonalityIncluded[Index]);
}

void TonalityExercise::cmdT_Click()
{
    if (!view.tonalityRunning()) {
        view.showTonalityRunning(true);
        view.setExerciseMenuEnabled(false);
        view.resetScores();
        view.repaintScores();
        AskNextTonality();
        return;
    }
    view.showTonalityRunning(false);
    view.setExerciseMenuEnabled(true);
    view.enableCloseButton(true);
    TonalityPlaying = false;
}

void TonalityExercise::AskNextTonality()
{
    // The previous asked box loses its mark before a new key can be drawn.
    if (answerShown)
        view.showTonalityAsked(AskedTonality, false);
    bool& repeat = ctx.state.exercises.RepeatQuestion;
    if (!repeat) {
        // Start needs an included key and the bars rest while running; never draw from none.
        if (!anyKeyIncluded())
            return;
        // Keys are drawn until an included one comes up; the check above makes sure this loop
        // ends. When a repeat was asked for, AskedTonality keeps the last key.
        do
            AskedTonality = RandomBetween(ctx, 0, TonalityCount - 1);
        while (!TonalityIncluded[AskedTonality]);
    }
    repeat = false;

    // The callback stays empty while the answer is hidden, so the cadence lights no keys that
    // would give the answer away.
    std::function<void(int, bool)> lightKey;
    if (answerShown)
        lightKey = [this](int note, bool on) { view.lightKey(note, on); };
    // The flag is true only around the cadence. Through isPlaying it makes frmInto refuse to close
    // while the cadence sounds.
    TonalityPlaying = true;
    PlayNoteSequence(ctx.clock, ctx.midi, Channel, Velocity, TonalityCadence(AskedTonality), lightKey);
    TonalityPlaying = false;
    if (answerShown)
        view.showTonalityAsked(AskedTonality, true);
}

void TonalityExercise::lblRipeti_Click()
{
    if (!view.tonalityRunning())
        return;
    ctx.state.exercises.RepeatQuestion = true;
    AskNextTonality();
}

// Enharmonic keys share a box, so the box is the answer; the major and minor boxes of one
// tonic are different answers.
void TonalityExercise::T_Click(int Index)
{
    if (!view.tonalityRunning())
        return;
    // Only the exact box matches. A wrong click is counted, but the same key stays asked until it
    // is answered.
    const bool right = Index == AskedTonality;
    view.countAnswer(right);
    view.repaintScores();
    if (right)
        AskNextTonality();
}

void TonalityExercise::lblTsh_Click()
{
    answerShown = !answerShown;
    view.showTonalityAnswerToggle(answerShown);
    if (!answerShown) {
        // Hiding unmarks every box, not just the asked one.
        for (int key = 0; key < TonalityCount; ++key)
            view.showTonalityAsked(key, false);
        return;
    }
    if (view.tonalityRunning())
        view.showTonalityAsked(AskedTonality, true);
}
