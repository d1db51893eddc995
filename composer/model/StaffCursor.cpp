/*
 * Places cursor notes on the staff by counting naturals. Each whole octave above the lowest
 * keyboard note adds seven steps, and the table adds the natural's place within the octave. Middle
 * C is pinned to step 19.
 */
#include "composer/model/StaffCursor.h"

#include "composer/model/VoiceScore.h"
#include "music/NoteNames.h"

#include <algorithm>

namespace {

constexpr int MiddleC = 60;
constexpr int MiddleCStep = 19;
constexpr int StepsPerOctave = 7;

// The natural's place in its octave for each pitch class; a sharp takes the natural below.
constexpr int NaturalOfPitchClass[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};

int NaturalsAboveC2(int note)
{
    const int fromLowest = std::clamp(note, LowestNote, HighestNote) - LowestNote;
    // Note 95 lies 59 above the lowest note, giving 4*7+6 = 34 naturals; middle C has 14, so note
    // 95 lands on step 19-20 = -1.
    return fromLowest / 12 * StepsPerOctave + NaturalOfPitchClass[fromLowest % 12];
}

} // namespace

int CursorNoteUp(int note)
{
    return note >= HighestNote ? LowestNote : note + 1;
}

int CursorNoteDown(int note)
{
    return note <= LowestNote ? HighestNote : note - 1;
}

int StaffStepOfNote(int note)
{
    return MiddleCStep - (NaturalsAboveC2(note) - NaturalsAboveC2(MiddleC));
}

bool CursorShowsSharp(int note)
{
    return IsBlackKey(note - LowestNote);
}
