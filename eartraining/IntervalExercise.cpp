/*
 * Runs the interval exercise: it draws an enabled size, sounds two notes from MiddleC plus the
 * root offset through the MIDI service in one of four timed sequences, and judges clicked sizes
 * against the drawn one. IntervalLowerNote and IntervalUpperNote remember the last pair, and 0
 * means no pair yet; silencing, lighting, repeating and showing the answer all skip while it is 0.
 * IntervalExcluded holds 0 for an enabled size and -1 for an excluded one. Playing blocks on the
 * clock until the mode's sequence ends, so handlers run one after another against the pair that
 * sounded.
 */
#include "eartraining/IntervalExercise.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "music/NoteNames.h"
#include "platform/Clock.h"
#include "services/ExerciseNotes.h"
#include "services/MidiOut.h"

#include <vector>

namespace {

constexpr int Channel = 1;
constexpr int Velocity = 90;
constexpr int MiddleC = 60;
// Seconds a root chosen on a scroll bar sounds and stays lit.
constexpr double PreviewLength = 0.7;
// Passed to PlayExerciseNote to release the note that player left sounding.
constexpr int ReleaseLastNote = -1;

enum class PairNote { Lower, Upper };

struct PairStep {
    double at; // seconds from the pair's start
    PairNote note;
    bool on;
};

// How a playing mode sounds a pair: its steps on deadlines from the pair's start, and when
// the sequence ends. Its waits hold every event but painting, so a click made meanwhile is
// judged after it, against the pair that sounded; the window repaints as soon as it waits.
struct PairSequence {
    std::vector<PairStep> steps;
    // Seconds from the pair's start until PlayIntervalNotes returns. Notes switched on after their
    // last NoteOff keep sounding past this point until silencePair.
    double length;
};

constexpr PairNote Lower = PairNote::Lower;
constexpr PairNote Upper = PairNote::Upper;

// Modes 1..4: together; upwards; upwards, then together; downwards.
const std::array<PairSequence, 4> Sequences = {{
    {{{0, Lower, true}, {0, Upper, true}}, 0},
    {{{0, Lower, true}, {0.7, Lower, false}, {0.8, Upper, true}, {1.5, Upper, false}}, 1.8},
    {{{0, Lower, true}, {0.7, Lower, false}, {0.8, Upper, true}, {1.5, Upper, false}, {2.2, Lower, true},
         {2.2, Upper, true}},
        2.9},
    {{{0, Upper, true}, {0.7, Upper, false}, {0.8, Lower, true}, {1.5, Lower, false}}, 1.8},
}};

struct ModeLook {
    const char* sign;
    // Pointer to the MessageTexts member that holds this mode's tip in the current language.
    QString MessageTexts::*tip;
};

// Indexed by playing mode minus one, as in lblModo_Click.
const std::array<ModeLook, 4> ModeLooks = {{
    {" : ", &MessageTexts::IntervalHarmonicTip},
    {" / ", &MessageTexts::IntervalMelodicTip},
    {" / : ", &MessageTexts::IntervalMelodicHarmonicTip},
    {" \\ ", &MessageTexts::IntervalMelodicTip},
}};

// The sizes a switch-in offers: minor and major third, perfect fifth.
bool OfferedAtSwitchIn(int size)
{
    // Unison (0) is not offered, because enter starts its loop at 0 and so excludes it.
    return size == 3 || size == 4 || size == 7;
}

} // namespace

IntervalExercise::IntervalExercise(AppContext& ctx, IntervalView& view) : ctx(ctx), view(view) {}

QString IntervalExercise::nameOf(int note) const
{
    // 0 means no pair or no note yet, and it yields an empty name so the label clears.
    return note > 0 ? GetNoteName(note, ctx.state.language.EnglishNoteNames) : QString();
}

// --- load and switch-in ----------------------------------------------------------------------

void IntervalExercise::prepare(int root)
{
    IntervalLowerNote = 0;
    IntervalUpperNote = 0;
    IntervalPlayMode = 1;
    const ModeLook& look = ModeLooks[0];
    view.showPlayMode(QString::fromLatin1(look.sign), ctx.state.language.Texts.*look.tip);
    variableRoot = false;
    view.showRootChoice(false);
    fixedRoot = root;
    // The offset is kept relative to MiddleC. A root of 55 gives -5, so size 4 sounds 55 and 59.
    FixedRootOffset = root - MiddleC;
    view.showFixedRootName(nameOf(root));
    // The loop starts at 1, so unison's entry is left as it stands.
    for (int size = 1; size <= LargestInterval; ++size)
        setSizeEnabled(size, true);
}

void IntervalExercise::enter()
{
    view.showStep(StepPrompt::None);
    view.resetScores();
    IntervalPlayMode = 2;
    view.showPlayMode(QStringLiteral("/"), ctx.state.language.Texts.IntervalMelodicTip);
    // Every size from 0 is set, so only 3, 4 and 7 stay enabled.
    for (int size = 0; size <= LargestInterval; ++size)
        setSizeEnabled(size, OfferedAtSwitchIn(size));
    // A non-negative code means the exercise note player still holds a note.
    if (ctx.state.exercises.LastExerciseNoteCode >= 0)
        PlayExerciseNote(ctx, ReleaseLastNote);
}

void IntervalExercise::leave()
{
    running = false;
    silencePair();
    lightPair(false);
}

// --- start, stop, answers ----------------------------------------------------------------

void IntervalExercise::CmdIntStart_Click()
{
    // The first click turns the caption to "Stop" even when no size is enabled. In that case it
    // returns with running still false, so answers are ignored and the next click takes the stop
    // branch.
    if (!stopShown) {
        stopShown = true;
        view.showIntervalStop(true);
        if (!AnyIntervalEnabled())
            return;
        view.setExerciseMenuEnabled(false);
        view.enableCloseButton(false);
        view.resetScores();
        // This puts out the keys a demonstration left lit. running is set before the pair sounds,
        // so PlayIntervalNotes does not light the keys.
        lightPair(false);
        running = true;
        drawSize();
        ppSuonaInt(IntervalSize);
        // ppSuonaInt returns only after its sequence ends, so the prompt appears after the first
        // pair.
        view.showStep(StepPrompt::IntervalRunning);
        return;
    }
    stopShown = false;
    view.showIntervalStop(false);
    view.setExerciseMenuEnabled(true);
    view.enableCloseButton(true);
    running = false;
    silencePair();
    lightPair(false);
}

void IntervalExercise::drawSize()
{
    // Callers check AnyIntervalEnabled first, because with every entry nonzero this loop would not
    // end.
    do
        IntervalSize = RandomBetween(ctx, 0, LargestInterval);
    while (IntervalExcluded[IntervalSize] != 0);
}

bool IntervalExercise::AnyIntervalEnabled() const
{
    for (const int excluded : IntervalExcluded)
        if (excluded == 0)
            return true;
    return false;
}

void IntervalExercise::LblSemi_Click(int size)
{
    if (!running || !AnyIntervalEnabled())
        return;
    // A wrong answer is counted and leaves the same pair to be tried again. A right one draws and
    // plays a new pair at once.
    const bool right = size == IntervalSize;
    view.countAnswer(right);
    if (!right)
        return;
    drawSize();
    ppSuonaInt(IntervalSize);
}

void IntervalExercise::LblSemi_MouseDown(int size)
{
    // While stopped, pressing a size demonstrates it. Because playing blocks, the mouse-up that
    // silences the pair is handled only after the sequence ends. In mode 1 (length 0) the notes
    // therefore sound until release.
    if (!running)
        ppSuonaInt(size);
}

void IntervalExercise::LblSemi_MouseUp(int)
{
    if (running)
        return;
    silencePair();
    lightPair(false);
}

void IntervalExercise::lblRipInt_Click()
{
    // Before the first pair there is nothing to repeat.
    if (!stopShown || !AnyIntervalEnabled() || IntervalLowerNote == 0)
        return;
    // This replays the stored notes, so a variable root is not redrawn, unlike with ppSuonaInt.
    PlayIntervalNotes(IntervalLowerNote, IntervalUpperNote);
}

// --- playing ---------------------------------------------------------------------------------

void IntervalExercise::ppSuonaInt(int size)
{
    // With a variable root a new root is drawn for every pair, before the size is checked.
    if (variableRoot)
        FixedRootOffset = RandomBetween(ctx, lowestRoot, highestRoot) - MiddleC;
    if (size < 0 || size > LargestInterval)
        return;
    // With an offset of -5 and size 7, this sounds 55 and 62.
    const int lower = MiddleC + FixedRootOffset;
    PlayIntervalNotes(lower, lower + size);
}

void IntervalExercise::PlayIntervalNotes(int lower, int upper)
{
    // The previous pair is silenced first, because modes 1 and 3 end with both notes still on. The
    // answer is hidden before and shown after, so the names and the marked size follow the new
    // pair.
    silencePair();
    if (answerShown)
        hideAnswerOfPair();
    if (!running) {
        // A demonstration shows its keys while it sounds.
        lightPair(false);
        view.lightKey(lower, true);
        view.lightKey(upper, true);
    }

    // IntervalPlayMode must be 1..4 (.at throws otherwise). In mode 3 the lower note sounds from 0
    // to 0.7 s and the upper from 0.8 to 1.5 s. Both then sound together from 2.2 s, and the call
    // returns at 2.9 s with both still on.
    const PairSequence& sequence = Sequences.at(IntervalPlayMode - 1);
    const double start = ctx.clock.now();
    for (const PairStep& step : sequence.steps) {
        ctx.clock.sleepUntil(start + step.at);
        const int note = step.note == PairNote::Lower ? lower : upper;
        if (step.on)
            ctx.midi.NoteOn(Channel, note, Velocity);
        else
            ctx.midi.NoteOff(Channel, note);
    }
    ctx.clock.sleepUntil(start + sequence.length);

    // The new pair is stored only after it has sounded, so the silencePair above acted on the old
    // one.
    IntervalLowerNote = lower;
    IntervalUpperNote = upper;
    if (answerShown)
        showAnswerOfPair();
}

void IntervalExercise::silencePair()
{
    if (IntervalLowerNote == 0)
        return;
    ctx.midi.NoteOff(Channel, IntervalLowerNote);
    ctx.midi.NoteOff(Channel, IntervalUpperNote);
}

void IntervalExercise::lightPair(bool lit)
{
    if (IntervalLowerNote == 0)
        return;
    view.lightKey(IntervalLowerNote, lit);
    view.lightKey(IntervalUpperNote, lit);
}

// This blocks for PreviewLength, so a scroll bar change is heard before the next event is handled.
void IntervalExercise::PlayPreviewNote(int note)
{
    const double start = ctx.clock.now();
    view.lightKey(note, true);
    ctx.midi.NoteOn(Channel, note, Velocity);
    ctx.clock.sleepUntil(start + PreviewLength);
    ctx.midi.NoteOff(Channel, note);
    view.lightKey(note, false);
}

// --- the answer shown ------------------------------------------------------------------------

void IntervalExercise::lblIntSh_Click()
{
    // The answer toggle only works while the start button reads "Stop".
    if (!stopShown)
        return;
    answerShown = !answerShown;
    view.showIntervalAnswer(answerShown);
    if (answerShown)
        showAnswerOfPair();
    else
        hideAnswerOfPair();
}

void IntervalExercise::showAnswerOfPair()
{
    if (IntervalLowerNote == 0)
        return;
    lightPair(true);
    view.showPairNames(nameOf(IntervalLowerNote), nameOf(IntervalUpperNote));
    view.markSize(IntervalSize, true);
    // The marked size is remembered so that hideAnswerOfPair clears this label even if
    // IntervalSize has changed since.
    markedSize = IntervalSize;
}

// Puts back what showAnswerOfPair showed, whichever size it painted.
void IntervalExercise::hideAnswerOfPair()
{
    lightPair(false);
    view.showPairNames(QString(), QString());
    if (markedSize)
        view.markSize(*markedSize, false);
    markedSize.reset();
}

// --- options ---------------------------------------------------------------------------------

void IntervalExercise::setSizeEnabled(int size, bool enabled)
{
    // 0 means enabled and -1 means excluded, the encoding AnyIntervalEnabled and drawSize test.
    IntervalExcluded[size] = enabled ? 0 : -1;
    view.showSizeEnabled(size, enabled);
}

void IntervalExercise::Il_Click(int size)
{
    // Unison comes and goes only with all the others.
    if (size < 1 || size > LargestInterval)
        return;
    // A nonzero entry means the size is excluded now, so the click enables it, and the reverse.
    setSizeEnabled(size, IntervalExcluded[size] != 0);
}

void IntervalExercise::Il_DblClick(int size)
{
    if (size != 0)
        return;
    // Every size follows unison's flipped state. If unison is excluded, all become enabled;
    // otherwise all become excluded.
    const bool enable = IntervalExcluded[0] != 0;
    for (int each = 0; each <= LargestInterval; ++each)
        setSizeEnabled(each, enable);
}

void IntervalExercise::lblModo_Click()
{
    if (IntervalPlayMode < 1 || IntervalPlayMode > 4)
        return;
    // The mode cycles 1→2→3→4→1, for example 4 % 4 + 1 = 1.
    IntervalPlayMode = IntervalPlayMode % 4 + 1;
    const ModeLook& look = ModeLooks[IntervalPlayMode - 1];
    view.showPlayMode(QString::fromLatin1(look.sign), ctx.state.language.Texts.*look.tip);
}

void IntervalExercise::lblFv_Click()
{
    variableRoot = !variableRoot;
    view.showRootChoice(variableRoot);
    // Turning the variable root on leaves the offset as it is until the next pair draws a root.
    // Turning it off restores the fixed root's offset.
    if (variableRoot)
        view.showRootSpanNames(nameOf(lowestRoot), nameOf(highestRoot));
    else
        FixedRootOffset = fixedRoot - MiddleC;
}

void IntervalExercise::SelIntRoot_Change(int value)
{
    fixedRoot = value;
    FixedRootOffset = value - MiddleC;
    view.showFixedRootName(nameOf(value));
    PlayPreviewNote(value);
}

void IntervalExercise::RifInf_Change(int value)
{
    lowestRoot = value;
    view.showRootSpanNames(nameOf(lowestRoot), nameOf(highestRoot));
    PlayPreviewNote(value);
}

void IntervalExercise::RifSup_Change(int value)
{
    highestRoot = value;
    view.showRootSpanNames(nameOf(lowestRoot), nameOf(highestRoot));
    PlayPreviewNote(value);
}

void IntervalExercise::lightRootSpan(bool lit)
{
    view.lightKey(lowestRoot, lit);
    view.lightKey(highestRoot, lit);
}
