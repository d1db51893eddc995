/*
 * Tests the play range of each voice, held as 0-based NoteStart and NoteEnd and shown to the user
 * 1-based. CheckRangeBox reads typed text, rounds it half to even and stores it only if it meets
 * the rule for that voice and end, and RangeBoxText shows the stored value again. Four steppers
 * per voice move one end by one element, and StepperRepeat decides when a held stepper steps
 * again.
 */
#include "composer/model/PlayRanges.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// Builds count identical elements and sets the range directly, without checks, so a test can start
// from any range.
Voice voiceOf(int count, int start, int end)
{
    Voice voice;
    for (int i = 0; i < count; ++i)
        AppendElement(voice, "60", "1", "n");
    voice.NoteStart = start;
    voice.NoteEnd = end;
    return voice;
}

struct BoxCase {
    const char* name;
    VoiceIndex voice;
    RangeEnd end;
    // typed and shown are 1-based, as in the box.
    int start; // 0-based range before, in a voice of 8
    int last;
    const char* typed;
    bool accepted;
    const char* shown; // the box afterwards
};

class RangeBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(RangeBoxTest, TakesOnlyWhatTheVoiceAdmits)
{
    const BoxCase c = GetParam();
    Voice voice = voiceOf(8, c.start, c.last);
    const RangeBoxCheck check = CheckRangeBox(c.voice, c.end, voice, QString::fromUtf8(c.typed));
    EXPECT_EQ(check.accepted, c.accepted);
    EXPECT_EQ(RangeBoxText(voice, c.end), c.shown);
    if (!c.accepted) {
        EXPECT_EQ(voice.NoteStart, c.start);
        EXPECT_EQ(voice.NoteEnd, c.last);
    }
}

// For Soprano the end may equal the start (start 2 is shown 3, and "3" is accepted) and the start
// may equal the end; for Contralto the end must be at least two above the start and the start
// below the end. Every end must stay from 1 to the count; "2.6" rounds to 3 and " 4,5 " to 4. A
// refused value leaves the range as it was and the box shows the old value again.
INSTANTIATE_TEST_SUITE_P(Table, RangeBoxTest,
    ::testing::Values(
        BoxCase{"SopranoEndAtStart", Soprano, RangeEnd::End, 2, 7, "3", true, "3"},
        BoxCase{"SopranoEndAtCount", Soprano, RangeEnd::End, 2, 5, "8", true, "8"},
        BoxCase{"SopranoEndBelowStart", Soprano, RangeEnd::End, 2, 5, "2", false, "6"},
        BoxCase{"SopranoEndPastCount", Soprano, RangeEnd::End, 2, 5, "9", false, "6"},
        BoxCase{"SopranoStartAtEnd", Soprano, RangeEnd::Start, 0, 4, "5", true, "5"},
        BoxCase{"SopranoStartPastEnd", Soprano, RangeEnd::Start, 0, 4, "6", false, "1"},
        BoxCase{"SopranoStartZero", Soprano, RangeEnd::Start, 1, 4, "0", false, "2"},
        BoxCase{"ContraltoStartOne", Contralto, RangeEnd::Start, 2, 4, "1", true, "1"},
        BoxCase{"ContraltoStartBelowEnd", Contralto, RangeEnd::Start, 0, 4, "4", true, "4"},
        BoxCase{"ContraltoStartAtEnd", Contralto, RangeEnd::Start, 0, 4, "5", false, "1"},
        BoxCase{"ContraltoEndTwoAbove", Contralto, RangeEnd::End, 2, 7, "5", true, "5"},
        BoxCase{"ContraltoEndAtCount", Contralto, RangeEnd::End, 2, 5, "8", true, "8"},
        BoxCase{"ContraltoEndOneAbove", Contralto, RangeEnd::End, 2, 6, "4", false, "7"},
        BoxCase{"ContraltoEndPastCount", Contralto, RangeEnd::End, 2, 6, "9", false, "7"},
        BoxCase{"BassoEndRounded", Basso, RangeEnd::End, 0, 7, "2.6", true, "3"},
        BoxCase{"TenoreEndCommaRounded", Tenore, RangeEnd::End, 0, 7, " 4,5 ", true, "4"},
        BoxCase{"Letters", Soprano, RangeEnd::Start, 1, 4, "abc", false, "2"},
        BoxCase{"Cleared", Tenore, RangeEnd::End, 1, 4, "", false, "5"},
        BoxCase{"PastSixteenBits", Soprano, RangeEnd::End, 0, 4, "70000", false, "5"},
        BoxCase{"NotANumber", Soprano, RangeEnd::End, 0, 4, "nan", false, "5"},
        BoxCase{"Infinite", Contralto, RangeEnd::End, 0, 4, "inf", false, "5"}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// numberTyped is set for any number, even the refused 99, and not for letters; rebuildsNames is
// set for an end edit and not for a start edit.
TEST(PlayRangesTest, TypedNumbersActivateTheVoiceAndEndsRebuildItsNames)
{
    Voice voice = voiceOf(8, 2, 6);
    EXPECT_EQ(CheckRangeBox(Tenore, RangeEnd::End, voice, u"4").numberTyped, true);
    EXPECT_EQ(CheckRangeBox(Tenore, RangeEnd::End, voice, u"4").rebuildsNames, true);
    EXPECT_EQ(CheckRangeBox(Tenore, RangeEnd::Start, voice, u"99").numberTyped, true);
    EXPECT_EQ(CheckRangeBox(Tenore, RangeEnd::Start, voice, u"2").rebuildsNames, false);
    EXPECT_EQ(CheckRangeBox(Tenore, RangeEnd::Start, voice, u"x").numberTyped, false);
}

// A voice with no elements shows empty boxes, treats typing as no number and refuses a step.
TEST(PlayRangesTest, EmptyVoiceShowsAndTakesNothing)
{
    Voice voice;
    const RangeBoxCheck check = CheckRangeBox(Soprano, RangeEnd::Start, voice, u"1");
    EXPECT_FALSE(check.numberTyped);
    EXPECT_EQ(RangeBoxText(voice, RangeEnd::Start), "");
    EXPECT_EQ(RangeBoxText(voice, RangeEnd::End), "");
    EXPECT_FALSE(StepRange(voice, RangeStepperOf(1)));
}

// Stepper i acts on voice i / 4, and i % 4 picks start down, start up, end down or end up; 9 is
// the Tenore start and 14 the Basso end.
TEST(PlayRangesTest, SteppersAreFourPerVoice)
{
    EXPECT_EQ(RangeStepperOf(0).voice, Soprano);
    EXPECT_EQ(RangeStepperOf(0).end, RangeEnd::Start);
    EXPECT_EQ(RangeStepperOf(0).direction, -1);
    EXPECT_EQ(RangeStepperOf(3).end, RangeEnd::End);
    EXPECT_EQ(RangeStepperOf(3).direction, 1);
    EXPECT_EQ(RangeStepperOf(9).voice, Tenore);
    EXPECT_EQ(RangeStepperOf(9).end, RangeEnd::Start);
    EXPECT_EQ(RangeStepperOf(14).voice, Basso);
    EXPECT_EQ(RangeStepperOf(14).end, RangeEnd::End);
}

// Ranges before and after, 0-based, in a voice of eight elements.
struct HoldCase {
    int stepper;
    int start;
    int end;
    int expectedStart;
    int expectedEnd;
};

class RangeStepperTest : public ::testing::TestWithParam<HoldCase> {};

// Holding a stepper long enough walks it to the end of what its rule allows, for every voice.
TEST_P(RangeStepperTest, HeldStepperStopsAtItsBound)
{
    const HoldCase c = GetParam();
    for (const int voiceOffset : {0, 4, 8, 12}) {
        Voice voice = voiceOf(8, c.start, c.end);
        for (int i = 0; i < 20; ++i)
            StepRange(voice, RangeStepperOf(c.stepper + voiceOffset));
        EXPECT_EQ(voice.NoteStart, c.expectedStart) << voiceOffset;
        EXPECT_EQ(voice.NoteEnd, c.expectedEnd) << voiceOffset;
    }
}

// Holding start down stops at 0 and start up at one below the end; end down stops one above the
// start and end up at the last index, 7.
INSTANTIATE_TEST_SUITE_P(Table, RangeStepperTest,
    ::testing::Values(HoldCase{0, 5, 6, 0, 6}, HoldCase{1, 0, 6, 5, 6}, HoldCase{2, 2, 7, 2, 3},
        HoldCase{3, 2, 3, 2, 7}));

// Steppers keep at least two elements in the range, so with 3..4 neither end can move closer.
TEST(PlayRangesTest, OneStepMovesOneElement)
{
    Voice voice = voiceOf(8, 2, 5);
    EXPECT_TRUE(StepRange(voice, RangeStepperOf(1)));
    EXPECT_EQ(voice.NoteStart, 3);
    EXPECT_TRUE(StepRange(voice, RangeStepperOf(2)));
    EXPECT_EQ(voice.NoteEnd, 4);
    EXPECT_FALSE(StepRange(voice, RangeStepperOf(1))) << "two elements at least";
    EXPECT_FALSE(StepRange(voice, RangeStepperOf(2)));
}

// Polls stepsDue every tick from from to to; the 1e-9 slack keeps accumulated rounding from
// skipping the last tick.
int stepsWhileHeld(StepperRepeat& repeat, double from, double to, double tick)
{
    int steps = 0;
    for (double t = from; t <= to + 1e-9; t += tick)
        steps += repeat.stepsDue(t);
    return steps;
}

// Pressed at 10.0, the first step is due at 10.1 and then every 0.2 s, so 10.3, 10.5, 10.7 and
// 10.9 follow: five steps in the first second. release returns 0 because steps were already taken.
TEST(StepperRepeatTest, FirstStepAfterATenthThenEveryFifth)
{
    StepperRepeat repeat;
    repeat.press(10.0);
    EXPECT_DOUBLE_EQ(repeat.nextStepTime(), 10.1);
    EXPECT_EQ(repeat.stepsDue(10.05), 0);
    EXPECT_EQ(repeat.stepsDue(10.1001), 1);
    EXPECT_DOUBLE_EQ(repeat.nextStepTime(), 10.3);
    EXPECT_EQ(stepsWhileHeld(repeat, 10.11, 11.0, 0.01), 4) << "five steps in the first second";
    EXPECT_EQ(repeat.release(), 0);
    EXPECT_EQ(repeat.stepsDue(20.0), 0);
}

// Released before the first repeat, release returns 1 so the click still steps once; a second
// release returns 0 because nothing is held.
TEST(StepperRepeatTest, ShortClickStepsOnce)
{
    StepperRepeat repeat;
    repeat.press(0.0);
    EXPECT_EQ(repeat.stepsDue(0.05), 0);
    EXPECT_EQ(repeat.release(), 1);
    EXPECT_FALSE(repeat.isHeld());
    EXPECT_EQ(repeat.release(), 0);
}

// A poll long after several due times yields one step only, and the next is scheduled 0.2 s after
// that poll, 2.2, not caught up.
TEST(StepperRepeatTest, AStallTakesOneStepAndStartsAfresh)
{
    StepperRepeat repeat;
    repeat.press(0.0);
    EXPECT_EQ(repeat.stepsDue(0.1), 1);
    EXPECT_EQ(repeat.stepsDue(2.0), 1);
    EXPECT_DOUBLE_EQ(repeat.nextStepTime(), 2.2);
    EXPECT_EQ(repeat.stepsDue(2.1), 0);
}

} // namespace
