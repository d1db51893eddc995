/*
 * Checks the table of 46 white-key notes on the grand staff against musical rules. The rules are
 * the answer number for each pitch class, the ruler bands, and which positions exist at all. It
 * also checks the ruler lookup at its band edges.
 */
#include "notation/StaffPositions.h"

#include <gtest/gtest.h>

#include <set>

namespace {

bool IsBlackKey(int midiNote)
{
    // These are the pitch classes of the black keys, counting C as 0.
    static const std::set<int> Black{1, 3, 6, 8, 10};
    return Black.count(midiNote % 12) != 0;
}

TEST(StaffPositionsTest, TableFollowsTheGrandStaff)
{
    const auto notes = StaffNotes();
    // Positions 11 to 31 give 21 notes and 40 to 64 give 25, for 46 in all.
    ASSERT_EQ(notes.size(), 46u);
    const std::set<int> coverPositions{11, 12, 13, 14, 15, 16, 28, 29, 30, 31, 40, 41, 42, 43, 44,
        56, 57, 58, 59, 60, 61, 62};
    // Indexed by pitch class: C = 1, D = 2 through B = 7, and black keys 0.
    const int answerOfPitchClass[12] = {1, 0, 2, 0, 3, 4, 0, 5, 0, 6, 0, 7};
    for (size_t i = 0; i < notes.size(); ++i) {
        const StaffNote& note = notes[i];
        SCOPED_TRACE(note.position);
        EXPECT_TRUE((note.position >= 11 && note.position <= 31) || (note.position >= 40 && note.position <= 64));
        EXPECT_FALSE(IsBlackKey(note.midiNote));
        EXPECT_EQ(note.answer, answerOfPitchClass[note.midiNote % 12]);
        EXPECT_EQ(note.playerCode, note.midiNote < 36 ? note.midiNote + 465 : note.midiNote - 36);
        EXPECT_EQ(note.coverLabel, coverPositions.count(note.position) == 1);
        EXPECT_LE(note.bandTop, note.bandBottom);
        // Neighbours are compared only when positions are consecutive, so the gap from 31 to 40 is
        // skipped here and checked separately at the end.
        if (i == 0 || notes[i - 1].position != note.position - 1)
            continue;
        const StaffNote& below = notes[i - 1];
        // the next white key up, one band higher on the ruler, not touching the one below
        EXPECT_EQ(note.midiNote - below.midiNote, IsBlackKey(below.midiNote + 1) ? 2 : 1);
        // Higher positions take smaller y, so the band above ends before the one below begins.
        EXPECT_LT(note.bandBottom, below.bandTop);
    }
    EXPECT_LT(FindStaffNote(40)->bandBottom, FindStaffNote(31)->bandTop);
}

TEST(StaffPositionsTest, OnlyTheTwoGroupsNameNotes)
{
    // The probe runs past both groups, to 0 and 69, and every position outside them must find no
    // note.
    for (int position = 0; position < 70; ++position) {
        const StaffNote* note = FindStaffNote(position);
        const bool expected = (position >= 11 && position <= 31) || (position >= 40 && position <= 64);
        ASSERT_EQ(note != nullptr, expected) << position;
        if (note)
            EXPECT_EQ(note->position, position);
    }
}

TEST(StaffPositionsTest, RulerBandsIncludeBothEnds)
{
    // 0 means no note; position 0 is not in the table. 90 and 180 both select 64, so band ends are
    // inclusive, while 89, 181 and the gap at 195 select nothing.
    const struct {
        double y;
        int position;
    } cases[] = {
        {90, 64}, {180, 64}, {89, 0}, {181, 0}, {195, 0}, {210, 63},
        {2655, 31}, {2311, 0}, {2400, 0}, {2220, 40},
        {4530, 12}, {4531, 0}, {4544, 0}, {4545, 11}, {4635, 11}, {4636, 0}, {-1, 0}, {6000, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StaffPositionAtRulerY(c.y), c.position) << c.y;
}

} // namespace
