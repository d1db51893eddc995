/*
 * Tests the start and end boxes that bound the range each voice plays, and the stepper buttons
 * that move them. The boxes show one-based positions, while Voice::NoteStart and NoteEnd hold
 * zero-based ones, so a box reading 5 pairs with an index of 4. The fixture fills a voice by
 * entering notes with that voice active. Typing sets a box's text, then calls the matching
 * validate handler, the way leaving the box does. A held stepper is simulated by advancing the
 * virtual clock in 10 ms steps and firing the stepper timer at each step. As these tests use them,
 * stepper 4v lowers and 4v+1 raises voice v's start, and 4v+2 lowers and 4v+3 raises its end.
 */
#include "composer/ComposerFixture.h"

#include "ui/ClickLabel.h"

#include <QPushButton>
#include <QTest>

namespace {

struct ComposerRangesTest : ComposerFixture {
    // Enters `count` quarter notes into `voice`.
    void fill(VoiceIndex v, int count)
    {
        // The active voice is restored afterwards, so filling never changes the selection a test
        // depends on.
        const VoiceIndex active = window->score.VoceAtt;
        window->score.VoceAtt = v;
        for (int i = 0; i < count; ++i)
            window->cmdInsNota_Click();
        window->score.VoceAtt = active;
    }
    QLineEdit* box(bool end, VoiceIndex v) const
    {
        // Both tables are indexed by VoiceIndex, soprano first.
        static const char* starts[] = {"lblNini", "lblNiniC", "lblNiniT", "lblNiniB"};
        static const char* ends[] = {"lblNfine", "lblNfineC", "lblNfineT", "lblNfineB"};
        return control<QLineEdit>(QString::fromLatin1(end ? ends[v] : starts[v]));
    }
    // Types into a box and leaves it.
    void type(bool end, VoiceIndex v, const QString& typed)
    {
        box(end, v)->setText(typed);
        if (end)
            window->lblNfine_Validate(v);
        else
            window->lblNini_Validate(v);
    }
    // Holds stepper `index` for `seconds` while its timer fires every 10 ms, then lets go.
    void hold(int index, double seconds)
    {
        window->lblid_MouseDown(index);
        const double end = t.clock.now() + seconds;
        // The 1e-9 margin keeps rounding in the summed 0.01 steps from dropping the last one, so
        // hold(…, 0.05) fires the timer five times.
        while (t.clock.now() + 0.01 <= end + 1e-9) {
            t.clock.advance(0.01);
            window->tmrStepper_Timer();
        }
        window->lblid_MouseUp(index);
    }
};

struct BoxCase {
    const char* name;
    VoiceIndex voice;
    bool end;
    int start; // the start box before, in a voice of 8 ending at its last element
    const char* typed;
    const char* shown;
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

struct ComposerRangeBoxTest : ComposerRangesTest, testing::WithParamInterface<BoxCase> {};

TEST_P(ComposerRangeBoxTest, BoxShowsWhatTheRangeHolds)
{
    // The start is typed first, so the case's own box is checked against a known start.
    const BoxCase c = GetParam();
    fill(c.voice, 8);
    type(false, c.voice, QString::number(c.start));
    type(c.end, c.voice, QString::fromLatin1(c.typed));
    EXPECT_EQ(box(c.end, c.voice)->text(), c.shown);
    const Voice& range = voice(c.voice);
    // Whatever is typed, the box always ends up one above the stored zero-based index.
    EXPECT_EQ((c.end ? range.NoteEnd : range.NoteStart) + 1, box(c.end, c.voice)->text().toInt());
}

INSTANTIATE_TEST_SUITE_P(Table, ComposerRangeBoxTest,
    testing::Values(BoxCase{"SopranoEndAtStart", Soprano, true, 3, "3", "3"},
        BoxCase{"SopranoEndAtCount", Soprano, true, 3, "8", "8"},
        BoxCase{"SopranoEndBelowStart", Soprano, true, 3, "2", "8"},
        BoxCase{"SopranoEndPastCount", Soprano, true, 3, "9", "8"},
        BoxCase{"SopranoStartLetters", Soprano, false, 3, "abc", "3"},
        BoxCase{"SopranoStartCleared", Soprano, false, 3, "", "3"},
        BoxCase{"ContraltoStartBelowEnd", Contralto, false, 1, "7", "7"},
        BoxCase{"ContraltoStartAtEnd", Contralto, false, 2, "8", "2"},
        BoxCase{"ContraltoEndTwoAboveStart", Contralto, true, 3, "5", "5"},
        BoxCase{"ContraltoEndOneAboveStart", Contralto, true, 3, "4", "8"},
        BoxCase{"TenoreEndRounded", Tenore, true, 1, "2.6", "3"},
        BoxCase{"BassoEndNotANumber", Basso, true, 1, "nan", "8"},
        BoxCase{"BassoEndInfinite", Basso, true, 1, "inf", "8"},
        BoxCase{"BassoStartPastSixteenBits", Basso, false, 2, "65537", "2"}));

TEST_F(ComposerRangesTest, RefusedLowerVoiceEndShowsItsEndAgain)
{
    fill(Contralto, 8);
    // End 6, start 3, then end 4: the refused 4 shows the previous end, 6 (index 5). A refused
    // soprano end would show the count instead.
    type(true, Contralto, "6");
    type(false, Contralto, "3");
    type(true, Contralto, "4");
    EXPECT_EQ(box(true, Contralto)->text(), "6") << "not the element count";
    EXPECT_EQ(voice(Contralto).NoteEnd, 5);
}

TEST_F(ComposerRangesTest, TypingOrSteppingInTheTenoreBoxesMakesItActive)
{
    fill(Tenore, 5);
    // Typing into a tenore box makes the tenore active.
    type(true, Tenore, "9");
    EXPECT_EQ(window->score.VoceAtt, Tenore);
    window->VoceAttiva_Click(Soprano);
    // Stepper 8 would lower the tenore's start, which is already at 1, so nothing moves and the
    // soprano stays active.
    hold(8, 0.05);
    EXPECT_EQ(window->score.VoceAtt, Soprano) << "a step that moves nothing changes nothing";
    window->VoceAttiva_Click(Soprano);
    // Stepper 9 raises the tenore's start to 2 and makes the tenore active.
    hold(9, 0.05);
    EXPECT_EQ(window->score.VoceAtt, Tenore);
    EXPECT_EQ(text("lblNiniT"), "2");
}

TEST_F(ComposerRangesTest, EmptyVoiceBoxStaysEmpty)
{
    type(false, Tenore, "2");
    // A box of an empty voice rejects any text and stays blank.
    EXPECT_EQ(box(false, Tenore)->text(), "");
}

TEST_F(ComposerRangesTest, LeavingABoxValidatesIt)
{
    fill(Soprano, 5);
    box(false, Soprano)->setText("4");
    // editingFinished alone triggers validation: box 4 becomes start index 3.
    emit box(false, Soprano)->editingFinished();
    EXPECT_EQ(voice(Soprano).NoteStart, 3);
}

TEST_F(ComposerRangesTest, EndChangesRebuildTheNameLine)
{
    fill(Soprano, 5);
    // The name line holds as many names as the soprano's end box allows: 2 here, then 3 after one
    // step of its end.
    type(true, Soprano, "2");
    EXPECT_EQ(text("LblNoteString"), "Do;Do;");
    hold(3, 0.05);
    EXPECT_EQ(text("LblNoteString"), "Do;Do;Do;");
}

// --- steppers --------------------------------------------------------------------------------

TEST_F(ComposerRangesTest, ShortPressStepsOnce)
{
    fill(Soprano, 8);
    type(true, Soprano, "4");
    // A 0.05 s hold steps the end once, from box 4 to 5. It also clears MouseD and returns the
    // focus to cmdPlay.
    hold(3, 0.05);
    EXPECT_EQ(voice(Soprano).NoteEnd, 4);
    EXPECT_EQ(box(true, Soprano)->text(), "5");
    EXPECT_FALSE(window->MouseD);
    EXPECT_EQ(window->focusWidget(), control("cmdPlay"));
}

TEST_F(ComposerRangesTest, HeldOneSecondStepsFiveTimes)
{
    fill(Contralto, 20);
    type(false, Contralto, "2");
    // One second of holding steps the contralto's start five times, from 2 to 7.
    hold(5, 1.0);
    EXPECT_EQ(box(false, Contralto)->text(), "7");
    EXPECT_EQ(voice(Contralto).NoteStart, 6) << "box and range move together";
}

TEST_F(ComposerRangesTest, HeldSteppersStopAtTheirBounds)
{
    fill(Soprano, 8);
    type(true, Soprano, "3");
    // The end rises no further than the count, 8. The start rises only to 7, one below the end. It
    // falls to 1. The end then falls only to 2, one above the start.
    hold(3, 3.0);
    EXPECT_EQ(box(true, Soprano)->text(), "8");
    hold(1, 3.0);
    EXPECT_EQ(box(false, Soprano)->text(), "7");
    hold(0, 3.0);
    EXPECT_EQ(box(false, Soprano)->text(), "1");
    hold(2, 3.0);
    EXPECT_EQ(box(true, Soprano)->text(), "2");
}

TEST_F(ComposerRangesTest, LosingTheKeyboardStopsAHeldStepper)
{
    fill(Soprano, 8);
    type(true, Soprano, "2");
    // One step (end 2 to index 2, box 3) happens before the deactivation. The second of further
    // timer calls after it moves nothing.
    window->lblid_MouseDown(3);
    t.clock.advance(0.1);
    window->tmrStepper_Timer();
    window->Form_Deactivate();
    t.clock.advance(1);
    window->tmrStepper_Timer();
    window->lblid_MouseUp(3);
    EXPECT_EQ(voice(Soprano).NoteEnd, 2);
    EXPECT_FALSE(window->MouseD);
}

// The steppers pay no heed to a playback; closing the window ends a hold as releasing does.
TEST_F(ComposerRangesTest, SteppersWorkWhilePlayingAndStopWhenTheWindowCloses)
{
    fill(Soprano, 8);
    auto* play = control<QPushButton>("cmdPlay");
    // The button's caption alone is set to Stop. The stepper still moves the start to index 1.
    play->setText("Stop");
    hold(1, 0.05);
    EXPECT_EQ(voice(Soprano).NoteStart, 1);
    play->setText("Play");

    window->lblid_MouseDown(1);
    t.clock.advance(0.1);
    window->tmrStepper_Timer();
    // The dialog question during close is answered yes, so the close goes through and ends the
    // hold. The one step taken before it leaves the start at index 2, and the later timer call
    // adds none.
    t.dialogs.answerYesNo(true);
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->MouseD);
    t.clock.advance(1);
    window->tmrStepper_Timer();
    EXPECT_EQ(voice(Soprano).NoteStart, 2);
}

TEST_F(ComposerRangesTest, MouseOnAStepperStepsIt)
{
    fill(Soprano, 8);
    type(true, Soprano, "4");
    QWidget* stepper = control(QStringLiteral("lblid(3)"));
    // A real press on the stepper widget sets MouseD, and the release completes a single step,
    // from 4 to 5.
    QTest::mousePress(stepper, Qt::LeftButton);
    EXPECT_TRUE(window->MouseD);
    QTest::mouseRelease(stepper, Qt::LeftButton);
    EXPECT_EQ(box(true, Soprano)->text(), "5");
}

TEST_F(ComposerRangesTest, PressValidatesTheBoxBeingTyped)
{
    fill(Soprano, 8);
    // The typed 5 is validated into NoteEnd 4 before the stepper raises the start from index 0 to
    // 1.
    box(true, Soprano)->setFocus();
    box(true, Soprano)->setText("5");
    hold(1, 0.05);
    EXPECT_EQ(voice(Soprano).NoteEnd, 4);
    EXPECT_EQ(voice(Soprano).NoteStart, 1);
}

} // namespace
