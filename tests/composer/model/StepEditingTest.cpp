/*
 * Tests step editing of a voice's elements: naming each length, turning a name and multiplier into
 * a length, moving a position through the play range with wrapping, and changing, inserting and
 * deleting single elements. Lengths are compared as numbers, so text written with either separator
 * matches. Each edit keeps the three item lists the same length and adjusts the range.
 */
#include "composer/model/StepEditing.h"

#include "composer/model/DurationText.h"
#include "composer/model/ItemList.h"
#include "support/QStringPrinter.h"
#include "support/ScopedNumberLocale.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(StepEditingTest, DurationNamesCompareValuesWrittenEitherWay)
{
    // A length is named only if it equals a listed value: 1.5 is "(1/4)." whichever separator it
    // has, 6 is "(4/4).", and 2/3 or the unreadable "x" give "na".
    const Voice voice{"60;62;64;65;67;69;71;72;", "1,5;1.5;0,666666666666667;4;x;0.0625;0,5;6;",
        "n;n;n;n;n;n;n;n;", 0, 7};
    const char* names[] = {"(1/4).", "(1/4).", "na", "4/4", "na", "1/64", "1/8", "(4/4)."};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(GetDurationName(voice, i), names[i]) << i;
    EXPECT_EQ(GetDurationName(voice, 8), "na");
    EXPECT_EQ(GetDurationName(voice, -1), "na");
}

TEST(StepEditingTest, EditDurationIsTheNamedValueTimesTheMultiplier)
{
    // The named length in quarters times the multiplier: an eighth is 0.5, times 3 is 1.5; a
    // dotted sixteenth is 0.25 * 1.5 = 0.375.
    EXPECT_EQ(GetEditDuration("1/8", 3), 1.5);
    EXPECT_EQ(GetEditDuration("(1/16).", 1), 0.375);
    EXPECT_EQ(GetEditDuration("4/4", 12), 48);
    EXPECT_EQ(GetEditDuration("na", 2), 2) << "a name off the list counts as a quarter";
    EXPECT_EQ(GetEditDuration("", 1), 1);
}

TEST(StepEditingTest, EveryEditDurationIsNamedBackInEitherFormat)
{
    // Every listed name, written in either format, reads back to that name.
    for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
        for (const char* name : {"4/4", "(4/4).", "2/4", "(2/4).", "1/4", "(1/4).", "1/8", "(1/8).",
                 "1/16", "(1/16).", "1/32", "(1/32).", "1/64"}) {
            const Voice voice{"60;", DurationText(GetEditDuration(name, 1), locale) + u';', "n;", 0, 0};
            EXPECT_EQ(GetDurationName(voice, 0), name);
        }
    }
}

} // namespace

namespace {

// Five elements, including a rest stored as "00" with 'p', with lengths written with both
// separators.
Voice fiveElements(int start = 0, int end = 4)
{
    Voice voice{"60;62;00;65;67;", "1;0,5;1;1.5;0,666666666666667;", "n;s;p;a;n;", start, end};
    return voice;
}

// Applies StepPosition clicks times and records each result 1-based, as shown; nullopt means no
// position yet.
std::vector<int> walk(const Voice& voice, std::optional<int> from, int direction, int clicks)
{
    std::vector<int> shown;
    for (int i = 0; i < clicks; ++i) {
        from = StepPosition(voice, from, direction);
        shown.push_back(*from + 1);
    }
    return shown;
}

TEST(StepNavigationTest, WalksTheRangeAndWrapsAtItsEnds)
{
    // With no position, forward starts at the range start and back at the range end; past either
    // end the position wraps, as from 3 forward to 1 in the range 1..3.
    EXPECT_EQ(walk(fiveElements(), std::nullopt, 1, 6), (std::vector<int>{1, 2, 3, 4, 5, 1}));
    EXPECT_EQ(walk(fiveElements(), 0, -1, 2), (std::vector<int>{5, 4}));
    EXPECT_EQ(walk(fiveElements(1, 3), std::nullopt, -1, 1), (std::vector<int>{4}));
    EXPECT_EQ(walk(fiveElements(1, 3), 3, 1, 1), (std::vector<int>{2}));
    EXPECT_EQ(walk(fiveElements(1, 3), std::nullopt, 1, 4), (std::vector<int>{2, 3, 4, 2}));
}

TEST(StepNavigationTest, NeverLeavesTheVoice)
{
    // A range reaching past the voice, or a position left outside the range by an edit.
    EXPECT_EQ(walk(fiveElements(2, 9), std::nullopt, -1, 1), (std::vector<int>{5}));
    EXPECT_EQ(walk(fiveElements(7, 9), std::nullopt, 1, 2), (std::vector<int>{5, 5}));
    EXPECT_EQ(walk(fiveElements(0, 2), 4, 1, 1), (std::vector<int>{1}));
    EXPECT_EQ(walk(fiveElements(0, 2), 4, -1, 1), (std::vector<int>{3}));
    EXPECT_EQ(walk(fiveElements(-3, 2), -5, 1, 1), (std::vector<int>{1}));
    for (int from = -3; from < 8; ++from) {
        for (const int direction : {-1, 1}) {
            const int to = StepPosition(fiveElements(1, 3), from, direction);
            EXPECT_TRUE(to >= 1 && to <= 3) << from << " " << direction;
        }
    }
}

struct ModifyCase {
    const char* name;
    int index;
    EditedElement edit;
    bool changed;
    const char* notes;
    // written is a point-form text that the test converts to the locale's separator.
    const char* written; // the new length item, with a point; none when the length stays
    const char* letters;
};

class ModifyElementTest : public ::testing::TestWithParam<ModifyCase> {};

// Each case runs under both locales; only the item at index may change, so the expected lengths
// keep the other items as first written, and any change moves NoteEnd to the last index, 4.
TEST_P(ModifyElementTest, WritesWhatDiffers)
{
    const ModifyCase c = GetParam();
    for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
        ScopedNumberLocale numbers(locale);
        Voice voice = fiveElements(1, 2);
        const ModifyOutcome outcome = ModifyElement(voice, c.index, c.edit);
        EXPECT_EQ(outcome.changed, c.changed);
        EXPECT_EQ(outcome.lengthChanged, c.written != nullptr);
        EXPECT_EQ(voice.NoteString, c.notes);
        const QString durations = fiveElements().NoteRitString;
        EXPECT_EQ(voice.NoteRitString, c.written
                ? UpdateString(durations, c.index, QString::fromUtf8(c.written).replace(u'.', locale.decimalPoint()))
                : durations);
        EXPECT_EQ(voice.NoteAtValString, c.letters);
        if (c.changed)
            EXPECT_EQ(voice.NoteEnd, 4) << "a change ends the range at the last element";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ModifyElementTest,
    ::testing::Values(
        ModifyCase{"Nothing", 0, {60, 1, "n"}, false, "60;62;00;65;67;", nullptr, "n;s;p;a;n;"},
        ModifyCase{"EighthTimesThree", 0, {60, GetEditDuration("1/8", 3), "n"}, true, "60;62;00;65;67;", "1.5",
            "n;s;p;a;n;"},
        ModifyCase{"TripletOfEighthTimesThree", 0, {60, ModifiedLength(GetEditDuration("1/8", 3), true), "n"},
            false, "60;62;00;65;67;", nullptr, "n;s;p;a;n;"},
        ModifyCase{"EighthBecomesTripletEighth", 1, {62, ModifiedLength(0.5, true), "s"}, true, "60;62;00;65;67;",
            "0.333333333333333", "n;s;p;a;n;"},
        ModifyCase{"TripletQuarterAgain", 4, {67, ModifiedLength(1, true), "n"}, false, "60;62;00;65;67;",
            nullptr, "n;s;p;a;n;"},
        ModifyCase{"SameLengthOtherSeparator", 3, {65, 1.5, "a"}, false, "60;62;00;65;67;", nullptr,
            "n;s;p;a;n;"},
        ModifyCase{"NewNote", 3, {72, 1.5, "a"}, true, "60;62;00;72;67;", nullptr, "n;s;p;a;n;"},
        ModifyCase{"LetterPMakesARest", 0, {60, 1, "p"}, true, "00;62;00;65;67;", nullptr, "p;s;p;a;n;"},
        ModifyCase{"RestKeepsNoNoteThoughAKeyWasPressed", 2, {64, 1, "p"}, false, "60;62;00;65;67;", nullptr,
            "n;s;p;a;n;"},
        ModifyCase{"RestBecomesTheChosenNote", 2, {64, 1, "n"}, true, "60;62;64;65;67;", nullptr, "n;s;n;a;n;"},
        ModifyCase{"NoteLetterWithoutANoteWritesNothing", 2, {0, 2, "n"}, false, "60;62;00;65;67;", nullptr,
            "n;s;p;a;n;"},
        ModifyCase{"OutsideTheVoice", 5, {60, 2, "n"}, false, "60;62;00;65;67;", nullptr, "n;s;p;a;n;"}),
    [](const ::testing::TestParamInfo<ModifyCase>& info) { return std::string(info.param.name); });

TEST(StepEditingTest, InsertedLengthTakesTheEntryValueForATriplet)
{
    // For a triplet the result is 2/3 of the second argument, 1 giving 0.666..., while
    // ModifiedLength takes 2/3 of the first, 1.5 giving 1; without a triplet both return the first
    // argument.
    EXPECT_EQ(InsertedLength(GetEditDuration("1/8", 3), 1, false), 1.5);
    EXPECT_EQ(InsertedLength(GetEditDuration("1/8", 3), 1, true), 2.0 / 3);
    EXPECT_EQ(ModifiedLength(GetEditDuration("1/8", 3), true), 1);
    EXPECT_EQ(ModifiedLength(2, false), 2);
}

TEST(StepEditingTest, InsertPutsTheElementAfterThePosition)
{
    ScopedNumberLocale numbers(CommaLocale());
    Voice voice = fiveElements(1, 2);
    // Inserting after the last index appends; the new item alone uses the comma, NoteEnd grows to
    // 5 and NoteStart stays 1.
    ASSERT_TRUE(InsertStepElement(voice, 4, {70, 1.5, "t"}));
    EXPECT_EQ(voice.NoteString, "60;62;00;65;67;70;") << "after the last element: appended";
    EXPECT_EQ(voice.NoteRitString, "1;0,5;1;1.5;0,666666666666667;1,5;");
    EXPECT_EQ(voice.NoteAtValString, "n;s;p;a;n;t;");
    EXPECT_EQ(voice.NoteEnd, 5);
    EXPECT_EQ(voice.NoteStart, 1);

    ASSERT_TRUE(InsertStepElement(voice, 0, {70, InsertedLength(1, 1, true), "p"}));
    EXPECT_EQ(voice.NoteString, "60;00;62;00;65;67;70;") << "a rest has no note";
    EXPECT_EQ(voice.NoteRitString, "1;0,666666666666667;0,5;1;1.5;0,666666666666667;1,5;");

    // Refused: note 0 with 'n', position 7 (the count) and -1; the voice keeps its seven elements.
    EXPECT_FALSE(InsertStepElement(voice, 2, {0, 1, "n"})) << "a note letter needs a note";
    EXPECT_FALSE(InsertStepElement(voice, 7, {60, 1, "n"}));
    EXPECT_FALSE(InsertStepElement(voice, -1, {60, 1, "n"}));
    EXPECT_EQ(voice.NoteCount(), 7);

    Voice empty;
    // A voice with no elements has no position to insert after, so it stays empty.
    EXPECT_FALSE(InsertStepElement(empty, 0, {60, 1, "n"}));
    EXPECT_TRUE(empty.isEmpty());
}

// The range start before and after, the deleted index and the position returned.
struct DeleteCase {
    const char* name;
    int start;
    int index;
    int position;
    int newStart;
    const char* notes;
};

class DeleteStepElementTest : public ::testing::TestWithParam<DeleteCase> {};

// The range ended at 4, so NoteEnd falls to 3; the returned position is one before the deleted
// index but not below 0, and the start drops by one when the deleted element is at or before it,
// unless it is already 0.
TEST_P(DeleteStepElementTest, RemovesTheElementAndStepsBack)
{
    const DeleteCase c = GetParam();
    Voice voice = fiveElements(c.start, 4);
    EXPECT_EQ(DeleteStepElement(voice, c.index), c.position);
    EXPECT_EQ(voice.NoteStart, c.newStart);
    EXPECT_EQ(voice.NoteEnd, 3);
    EXPECT_EQ(voice.NoteString, c.notes);
    EXPECT_EQ(voice.NoteCount(), 4);
    EXPECT_EQ(ItemCount(voice.NoteRitString), 4);
    EXPECT_EQ(ItemCount(voice.NoteAtValString), 4);
}

INSTANTIATE_TEST_SUITE_P(Table, DeleteStepElementTest,
    ::testing::Values(DeleteCase{"First", 0, 0, 0, 0, "62;00;65;67;"},
        DeleteCase{"Middle", 0, 2, 1, 0, "60;62;65;67;"},
        DeleteCase{"Last", 1, 4, 3, 1, "60;62;00;65;"},
        DeleteCase{"RangeStartFollows", 2, 2, 1, 1, "60;62;65;67;"},
        DeleteCase{"StartAboveKept", 1, 3, 2, 1, "60;62;00;67;"}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

// Deleting the only element returns 0 and empties all three lists; deleting from an empty voice
// returns nullopt.
TEST(StepEditingTest, DeletingTheOnlyElementEmptiesTheVoice)
{
    Voice voice{"60;", "1;", "n;", 0, 0};
    EXPECT_EQ(DeleteStepElement(voice, 0), 0);
    EXPECT_TRUE(voice.isEmpty());
    EXPECT_EQ(voice.NoteRitString, "");
    EXPECT_EQ(voice.NoteAtValString, "");
    EXPECT_EQ(voice.NoteStart, 0);
    EXPECT_EQ(DeleteStepElement(voice, 0), std::nullopt);
}

} // namespace
