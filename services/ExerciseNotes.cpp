/*
 * Sounds exercise notes on MIDI channel 1 and remembers the last code sounded in
 * LastExerciseNoteCode, so each new note first releases the previous one. Random questions are
 * drawn from the pitch range, redrawn while they land on black keys when only white keys are
 * wanted, or replayed once when RepeatQuestion is set. When the ear-training window shows answers,
 * the random note's key is lit and its name shown. Waits block the whole program through the
 * clock's sleepUntil.
 */
#include "services/ExerciseNotes.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "music/NoteNames.h"
#include "platform/Clock.h"
#include "services/EarTrainingKeys.h"
#include "services/MidiOut.h"
#include "services/RandomGenerator.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int ExerciseChannel = 1;
constexpr int ExerciseVelocity = 100;

// Code 10 gives note 46; code 470 gives note 5.
int noteOfCode(int code)
{
    return code > 400 ? code - 465 : code + 36;
}

void releaseLastNote(AppContext& ctx)
{
    ctx.midi.NoteOff(ExerciseChannel, noteOfCode(ctx.state.exercises.LastExerciseNoteCode));
}

// Int(count * r + low) in single precision. With r just below 1 the float sum can round up
// to high + 1, which no caller could use, so the result is kept to high.
int drawBetween(AppContext& ctx, int low, int high)
{
    // With low 0 and high 23 the count is 24, so r = 0.5 gives 12.
    const float scaled = static_cast<float>(high - low + 1) * ctx.random.next();
    const int drawn = static_cast<int>(std::floor(scaled + static_cast<float>(low)));
    return low <= high ? std::min(drawn, high) : drawn;
}

bool holdsWhiteKey(int low, int high)
{
    for (int k = low; k <= high; ++k)
        if (!IsBlackKey(k))
            return true;
    return false;
}

void drawRandomNote(AppContext& ctx)
{
    ExerciseState& exercises = ctx.state.exercises;
    const int low = exercises.PitchRangeLow;
    const int high = exercises.PitchRangeHigh;
    // A range of black keys only keeps its first draw instead of drawing for ever.
    const bool redrawBlack = exercises.PitchWhiteKeysOnly && holdsWhiteKey(low, high);
    do
        exercises.RandomNoteIndex = drawBetween(ctx, low, high);
    while (redrawBlack && IsBlackKey(exercises.RandomNoteIndex));
}

void playRandomNote(AppContext& ctx, std::optional<double> releaseAt)
{
    ExerciseState& exercises = ctx.state.exercises;
    // A repeated question keeps the previous RandomNoteIndex; the flag lasts for one question.
    if (!exercises.RepeatQuestion)
        drawRandomNote(ctx);
    exercises.RepeatQuestion = false;
    // A negative code means nothing has sounded yet, so there is nothing to release.
    if (exercises.LastExerciseNoteCode >= 0)
        releaseLastNote(ctx);

    const int note = exercises.RandomNoteIndex + 36;
    ctx.midi.NoteOn(ExerciseChannel, note, ExerciseVelocity);
    exercises.PitchNotePlayed = true;
    // Storing the index as the code works because noteOfCode turns an index up to 400 into index +
    // 36, the note sounded here.
    exercises.LastExerciseNoteCode = exercises.RandomNoteIndex;

    EarTrainingKeys* keys = ctx.earTraining;
    if (keys && keys->answerShown()) {
        keys->sw(note, 1);
        keys->showNoteName(GetNoteName(note, ctx.state.language.EnglishNoteNames));
    }
    // In reference mode the note is held, then released and its key unlit, before returning.
    if (exercises.PitchReferenceMode == 1) {
        if (releaseAt)
            ctx.clock.sleepUntil(*releaseAt);
        else
            WaitSeconds(ctx, 0.9);
        ctx.midi.NoteOff(ExerciseChannel, note);
        if (keys && keys->answerShown())
            keys->sw(note, 0);
    }
}

} // namespace

void PlayExerciseNote(AppContext& ctx, int code, std::optional<double> releaseAt)
{
    if (code == -1) {
        releaseLastNote(ctx);
        return;
    }
    if (code < -1) {
        playRandomNote(ctx, releaseAt);
        return;
    }
    // A fixed code releases any previous note before sounding its own.
    if (ctx.state.exercises.LastExerciseNoteCode >= 0)
        releaseLastNote(ctx);
    ctx.midi.NoteOn(ExerciseChannel, noteOfCode(code), ExerciseVelocity);
    ctx.state.exercises.LastExerciseNoteCode = code;
}

int RandomBetween(AppContext& ctx, int low, int high)
{
    // Equal bounds return at once, without calling the generator.
    if (low == high)
        return low;
    return drawBetween(ctx, low, high);
}

void WaitSeconds(AppContext& ctx, double seconds)
{
    // Written as a negation so that NaN is rejected as well.
    if (!(seconds > 0 && seconds < 10))
        return;
    // The start time is kept in the exercise state, and the sleep runs until start plus seconds.
    ctx.state.exercises.WaitStartTime = ctx.clock.now();
    ctx.clock.sleepUntil(ctx.state.exercises.WaitStartTime + seconds);
}

void PlayTestMelody(AppContext& ctx, int channel)
{
    // Five notes of 0.35 s each come to about 1.75 s.
    for (const int note : {71, 72, 69, 64, 69}) {
        ctx.midi.NoteOn(channel, note, 127);
        WaitSeconds(ctx, 0.35);
        ctx.midi.NoteOff(channel, note);
    }
}
