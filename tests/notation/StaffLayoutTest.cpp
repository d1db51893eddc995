/*
 * Checks that the staff drawing geometry agrees with the table of staff notes. Each note's drawn y
 * must map back to its position through the ruler, and each note must sit between the clef and the
 * staff end. Both clefs need evenly spaced lines, ledger lines must run from the staff out to the
 * note, and the clickable regions must neither overlap nor hide a staff line.
 */
#include "notation/StaffLayout.h"
#include "notation/StaffPositions.h"

#include <gtest/gtest.h>

namespace {

using namespace staff_layout;

TEST(StaffLayoutTest, EveryNoteLiesInTheRulerBandThatSelectsIt)
{
    for (const StaffNote& note : StaffNotes()) {
        // NoteY and StaffPositionAtRulerY must round-trip. Otherwise a note would be drawn outside
        // the band that selects it.
        const double y = NoteY(note.position);
        EXPECT_EQ(StaffPositionAtRulerY(y), note.position) << note.position << " drawn at " << y;
        EXPECT_GT(NoteX(note.position), ClefWidth);
        EXPECT_LT(NoteX(note.position), StaffWidth);
    }
}

TEST(StaffLayoutTest, StaffLinesAreEvenlySpaced)
{
    for (Clef clef : {Clef::Treble, Clef::Bass}) {
        // Lines are listed from the bottom line up, so each earlier line has the larger y and the
        // difference is positive.
        const std::vector<int> lines = StaffLinePositions(clef);
        ASSERT_EQ(lines.size(), 5u);
        for (size_t i = 1; i < lines.size(); ++i)
            EXPECT_NEAR(NoteY(lines[i - 1]) - NoteY(lines[i]), LineSpacing(clef), 1.0);
    }
    EXPECT_EQ(StaffLinePositions(Clef::Treble).front(), 46); // E4
    EXPECT_EQ(StaffLinePositions(Clef::Bass).back(), 26);    // A3
}

TEST(StaffLayoutTest, LedgerLinesRunFromTheStaffToTheNote)
{
    // Lines fall on even positions. Each list runs outward from the staff and includes the note's
    // own position when it is a line: 40 gives 44, 42, 40, and the odd 43 gets only 44. The spaces
    // just outside either staff (45, 55, 17, 27) need none.
    const struct {
        int position;
        std::vector<int> ledgers;
    } cases[] = {
        {45, {}}, {55, {}}, {17, {}}, {27, {}},
        {44, {44}}, {43, {44}}, {40, {44, 42, 40}},
        {56, {56}}, {57, {56}}, {64, {56, 58, 60, 62, 64}},
        {28, {28}}, {31, {28, 30}},
        {16, {16}}, {11, {16, 14, 12}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LedgerLinePositions(c.position), c.ledgers) << c.position;
}

TEST(StaffLayoutTest, NoteControlsNeitherOverlapNorCoverStaffLines)
{
    for (const StaffNote& note : StaffNotes()) {
        // Each region must contain its own note point and touch no other note's region.
        const QRectF region = NoteRegion(note.position);
        EXPECT_TRUE(region.contains(NoteX(note.position), NoteY(note.position))) << note.position;
        for (const StaffNote& other : StaffNotes())
            if (other.position != note.position)
                EXPECT_FALSE(region.intersects(NoteRegion(other.position))) << note.position << " and " << other.position;
        // a cover hides what lies under it: never a line of the staff
        if (!note.coverLabel)
            continue;
        // A line lying exactly on a region's edge is allowed, because the comparison is strict.
        for (const Clef clef : {Clef::Treble, Clef::Bass})
            for (const int line : StaffLinePositions(clef))
                EXPECT_FALSE(region.top() < NoteY(line) && NoteY(line) < region.bottom()) << note.position;
    }
}

} // namespace
