#include "reading/AutomaticExercise.h"

#include "platform/Clock.h"
#include "platform/KeyTracker.h"

namespace {

constexpr int EscKey = 27;

struct AnswerKeys {
    int answer;
    int keys[2];
};

// Polled in this order: with two answer keys held, the first in the table counts.
// 0 stands for no second key.
constexpr AnswerKeys AnswerKeyTable[] = {
    {1, {68, 100}}, // Do: D, keypad 4
    {3, {70, 102}}, // Mi: F, keypad 6
    {5, {71, 103}}, // Sol: G, keypad 7
    {7, {72, 104}}, // Si: H, keypad 8
    {2, {97, 0}},   // Re: keypad 1
    {4, {98, 0}},   // Fa: keypad 2
    {6, {99, 0}},   // La: keypad 3
};

// Reads every key of the answer, so that each unread press is taken by this poll.
bool isAnswerDown(KeyTracker& keys, const AnswerKeys& answer)
{
    bool down = false;
    for (const int key : answer.keys)
        down = (key && keys.isDown(key)) || down;
    return down;
}

bool hasUnreadAnswerOrStop(const KeyTracker& keys)
{
    if (keys.hasUnreadPress(EscKey))
        return true;
    for (const AnswerKeys& answer : AnswerKeyTable)
        for (const int key : answer.keys)
            if (key && keys.hasUnreadPress(key))
                return true;
    return false;
}

struct RunCounts {
    int shown = 0;
    int correct = 0;
    int wrong = 0;
};

// Takes the answer keys held in this pass; returns whether the note is answered now.
bool takeAnswer(AutomaticExerciseWindow& window, KeyTracker& keys, RunCounts& counts, bool answered)
{
    for (const AnswerKeys& answer : AnswerKeyTable) {
        if (!isAnswerDown(keys, answer) || answered)
            continue;
        answered = true;
        if (window.isNoteNamed(answer.answer)) {
            window.playAnswerSound(QStringLiteral("rok.wav"));
            ++counts.correct;
        } else {
            window.playAnswerSound(QStringLiteral("rko.wav"));
            ++counts.wrong;
        }
    }
    return answered;
}

} // namespace

double SecondsPerNoteAt(int speed)
{
    return 60.0 / speed;
}

void RunAutomaticExercise(AutomaticExerciseWindow& window, Clock& clock, KeyTracker& keys)
{
    // Keys typed before the run (a preset key, Esc in a dialog) are not answers.
    keys.forgetPresses();
    RunCounts counts;
    while (window.exerciseRunning()) {
        const double noteStart = clock.now();
        window.showNextNote();
        ++counts.shown;
        window.showNotesShown(counts.shown);
        bool answered = false;
        bool firstPass = true;
        do {
            if (!window.exerciseRunning()) {
                window.stopExercise();
                return;
            }
            // The first pass of a note looks at once, so a key still held answers the new
            // note; later passes sleep until something needs a look or the time is up.
            const double secondsPerNote = window.secondsPerNote();
            if (firstPass) {
                clock.pumpEvents();
                firstPass = false;
            } else {
                clock.waitEventsUntil(noteStart + secondsPerNote, [&] {
                    return !window.exerciseRunning() || window.windowClosed()
                        || window.secondsPerNote() != secondsPerNote || hasUnreadAnswerOrStop(keys);
                });
            }
            if (window.windowClosed())
                return;
            if (keys.isDown(EscKey)) {
                window.stopExercise();
                return;
            }
            answered = takeAnswer(window, keys, counts, answered);
            window.showCounts(counts.correct, counts.wrong, counts.shown);
        } while (clock.now() < noteStart + window.secondsPerNote());
    }
}
