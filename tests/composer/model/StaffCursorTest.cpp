/*
 * Tests moving the staff cursor one semitone over the keys 36 to 95, wrapping from 95 up to 36 and
 * from 36 down to 95. StaffStepOfNote falls by one for each natural climbed, from 33 at 36 to -1
 * at 95, and a sharp shares the step of the natural below it, as 65 and 66 share 16;
 * CursorShowsSharp marks the keys drawn with a sharp.
 */
#include "composer/model/StaffCursor.h"

#include <gtest/gtest.h>

namespace {

// The note moved from, the direction, and the note, staff step and sharp expected after the move.
struct CursorMove {
    int from;
    bool up;
    int note;
    int step;
    bool sharp;
};

class StaffCursorTest : public ::testing::TestWithParam<CursorMove> {};

TEST_P(StaffCursorTest, MovesASemitoneToItsStep)
{
    const CursorMove c = GetParam();
    const int note = c.up ? CursorNoteUp(c.from) : CursorNoteDown(c.from);
    EXPECT_EQ(note, c.note);
    EXPECT_EQ(StaffStepOfNote(note), c.step);
    EXPECT_EQ(CursorShowsSharp(note), c.sharp);
}

INSTANTIATE_TEST_SUITE_P(Table, StaffCursorTest,
    ::testing::Values(CursorMove{95, true, 36, 33, false}, CursorMove{36, false, 95, -1, false},
        CursorMove{64, true, 65, 16, false}, CursorMove{65, true, 66, 16, true},
        CursorMove{59, true, 60, 19, false}, CursorMove{60, true, 61, 19, true},
        CursorMove{60, false, 59, 20, false}, CursorMove{62, false, 61, 19, true},
        CursorMove{37, false, 36, 33, false}, CursorMove{94, true, 95, -1, false}));

// Sixty moves up cover every key once, so the walk ends on the start note; at the wrap to 36 the
// step jumps back to 33 instead of falling.
TEST(StaffCursorTest, WalkingTheWholeKeyboardClimbsOneStepPerNatural)
{
    int note = CursorStartNote;
    EXPECT_EQ(StaffStepOfNote(note), 19);
    for (int i = 0; i < 60; ++i) {
        const int next = CursorNoteUp(note);
        if (next == 36)
            EXPECT_EQ(StaffStepOfNote(next), 33);
        else
            EXPECT_EQ(StaffStepOfNote(next), StaffStepOfNote(note) - (CursorShowsSharp(next) ? 0 : 1)) << next;
        note = next;
    }
    EXPECT_EQ(note, CursorStartNote);
}

} // namespace
