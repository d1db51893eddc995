/*
 * Shows, checks and steps a voice's play range, held as 0-based NoteStart and NoteEnd but shown
 * 1-based. Typed box values go through CheckRangeBox, stepper buttons through RangeStepperOf and
 * StepRange, and StepperRepeat times the steps while a stepper is held.
 */
#include "composer/model/PlayRanges.h"

#include "composer/model/TypedNumber.h"

QString RangeBoxText(const Voice& voice, RangeEnd end)
{
    if (voice.isEmpty())
        return QString();
    // The box is 1-based: NoteStart 0 shows as "1".
    return QString::number((end == RangeEnd::Start ? voice.NoteStart : voice.NoteEnd) + 1);
}

RangeBoxCheck CheckRangeBox(VoiceIndex voice, RangeEnd end, Voice& range, QStringView text)
{
    // An empty voice or unreadable text gives a default check and leaves the range as it is.
    if (range.isEmpty())
        return {};
    const std::optional<int> typed = ReadBoxNumber(text);
    if (!typed)
        return {};
    const int v = *typed;
    const int first = range.NoteStart + 1;
    const int last = range.NoteEnd + 1;
    // The soprano's range may be one element; the other voices keep the start below the end,
    // and their end two above the start.
    const bool soprano = voice == Soprano;
    bool accepted = false;
    if (end == RangeEnd::Start) {
        accepted = v >= 1 && v <= (soprano ? last : last - 1);
        if (accepted)
            range.NoteStart = v - 1;
    } else {
        // With the start box at 3, another voice's end must be 5 or more, the soprano's 3 or more,
        // and never past the voice's last element.
        accepted = v >= (soprano ? first : first + 2) && v <= range.NoteCount();
        if (accepted)
            range.NoteEnd = v - 1;
    }
    return {true, accepted, end == RangeEnd::End};
}

RangeStepper RangeStepperOf(int index)
{
    // Four indexes per voice: index 5 gives voice 1, its start (5 / 2 % 2 is 0), stepped up.
    return {static_cast<VoiceIndex>(index / 4 % VoiceCount), index / 2 % 2 == 0 ? RangeEnd::Start : RangeEnd::End,
        index % 2 == 0 ? -1 : 1};
}

bool StepRange(Voice& range, RangeStepper stepper)
{
    if (range.isEmpty())
        return false;
    int& moved = stepper.end == RangeEnd::Start ? range.NoteStart : range.NoteEnd;
    const int to = moved + stepper.direction;
    // Stepping keeps the start below the end in every voice, the soprano included, and the end
    // inside the voice.
    const bool allowed = stepper.end == RangeEnd::Start
        ? to >= 0 && to < range.NoteEnd
        : to > range.NoteStart && to < range.NoteCount();
    if (allowed)
        moved = to;
    return allowed;
}

void StepperRepeat::press(double now)
{
    held = true;
    stepped = false;
    nextStep = now + FirstDelay;
}

int StepperRepeat::stepsDue(double now)
{
    if (!held || now < nextStep)
        return 0;
    stepped = true;
    // A caller more than a Period late is timed from now rather than caught up; each call gives
    // one step at most.
    nextStep = now >= nextStep + Period ? now + Period : nextStep + Period;
    return 1;
}

int StepperRepeat::release()
{
    // A press released before its first repeat still steps once.
    const bool stepOnRelease = held && !stepped;
    held = false;
    return stepOnRelease ? 1 : 0;
}
