/*
 * Runs the key exercise. cmdRicTasto toggles isRunning, and while it runs each question picks a
 * random spelling, sounds its note on channel 1 and keeps it in heldNote until the next question
 * or Stop. Key clicks are judged only while running: a right answer asks the next question at
 * once, while a wrong one is only counted.
 */
#include "eartraining/KeyExercise.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "music/KeySpellings.h"
#include "services/ExerciseNotes.h"
#include "services/MidiOut.h"

namespace {

constexpr int Channel = 1;
constexpr int Velocity = 90;

} // namespace

KeyExercise::KeyExercise(AppContext& ctx, KeyView& view) : ctx(ctx), view(view) {}

void KeyExercise::prepare()
{
    whiteKeysOnly = true;
    view.showWhiteKeysChoice(true);
}

void KeyExercise::enter()
{
    view.resetScores();
    view.showKeyExerciseTitle();
}

void KeyExercise::cmdRicTasto_Click()
{
    // While running, the exercise menu and the close button are greyed, so Stop is the only way
    // out; Stop releases the held note.
    isRunning = !isRunning;
    view.showKeyStop(isRunning);
    view.setExerciseMenuEnabled(!isRunning);
    view.enableCloseButton(!isRunning);
    if (isRunning) {
        view.resetScores();
        AskNextKey();
    } else {
        ctx.midi.NoteOff(Channel, heldNote);
    }
}

void KeyExercise::lblSceltaTasti_Click()
{
    whiteKeysOnly = !whiteKeysOnly;
    view.showWhiteKeysChoice(whiteKeysOnly);
}

void KeyExercise::keyClicked(int key)
{
    if (!isRunning)
        return;
    const bool right = CheckKeyAnswer(key);
    view.countAnswer(right);
    if (right)
        AskNextKey();
}

void KeyExercise::AskNextKey()
{
    AskedKeyName = PickRandomKey();
    const MessageTexts& texts = ctx.state.language.Texts;
    view.showKeyPrompt(texts.KeyPromptHead + AskedKeyName + texts.KeyPromptTail);
}

QString KeyExercise::PickRandomKey()
{
    // heldNote is 0 before the first question, so nothing is released then. After that, the old
    // note stops before the new one starts, so only one question note sounds.
    if (heldNote > 0)
        ctx.midi.NoteOff(Channel, heldNote);
    // The index runs from 1 to the count for the current choice, so toggling whiteKeysOnly changes
    // the pool from the next question on.
    const KeySpelling& spelling
        = KeySpellingOf(RandomBetween(ctx, 1, KeySpellingCount(whiteKeysOnly)), whiteKeysOnly);
    heldNote = spelling.note;
    ctx.midi.NoteOn(Channel, heldNote, Velocity);
    // Both spellings come from the same entry, so the name shown follows the language's naming
    // while the sounding note stays the same.
    return QString::fromUtf8(ctx.state.language.EnglishNoteNames ? spelling.english : spelling.italian);
}

// Judged by pitch class, so a switch of note names between question and answer changes
// nothing.
bool KeyExercise::CheckKeyAnswer(int key) const
{
    return IsKeyOfNote(key, heldNote);
}
