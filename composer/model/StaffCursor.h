#pragma once

// The note cursor of the composer's small staff. Up and Down move it a semitone through the
// keyboard's notes, 36..95, wrapping from one end to the other. It stands on a staff step: one
// step per line or space, middle C on step 19, higher notes on smaller steps, so 36..95 cover
// steps 33 down to -1. A black key stands on the step of the natural below it, with a sharp.

inline constexpr int CursorStartNote = 60;

int CursorNoteUp(int note);
int CursorNoteDown(int note);

// The staff step of a note of 36..95.
int StaffStepOfNote(int note);

// Whether the cursor shows a sharp beside it.
bool CursorShowsSharp(int note);
