/*
 * Drives the chord exercise through the real window with simulated clicks and checks visibility,
 * captions, colours, lit keys and MIDI. The pupil marks two keyboard keys as a span, starts, and
 * names the chord type with one of four answer boxes. chordKeys turns the chord's root, third and
 * fifth notes back into keyboard indices by subtracting 36, so they compare directly with litKeys.
 * With the fixture's texts, prompts read "text N", so the checks follow message numbers.
 */
#include "support/EarTrainingFixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// The background every answer box gets back once a run stops.
const QColor AnswerColour(192, 255, 255);

// Reads the Window role of the control's palette, where the exercise's background colours show.
QColor Back(const QWidget* control)
{
    return control->palette().color(QPalette::Window);
}

struct ChordWindowTest : EarTrainingFixture {
    // Opens the window with the chord exercise already selected, given these saved pitch settings.
    void openChords(const char* savedPitchSettings = "24;36;69;0;False;0")
    {
        openExercise(&WindowState::ChordExerciseSelected, savedPitchSettings);
    }
    void click(const QString& name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    // Keyboard keys are named "lb(n)", and n is the MIDI note minus 36, as chordKeys assumes.
    void clickKey(int key) { click(QStringLiteral("lb(%1)").arg(key)); }
    // The four chord types have answer boxes TipoAcc(0) to TipoAcc(3).
    QWidget* answer(int type) const { return control(QStringLiteral("TipoAcc(%1)").arg(type)); }
    std::vector<int> chordKeys() const
    {
        const ExerciseState& s = t.state.exercises;
        return {s.ChordRootNote - 36, s.ChordThirdNote - 36, s.ChordFifthNote - 36};
    }
    // Uses isHidden rather than isVisible, so the check holds whether or not the window itself is
    // on screen.
    bool visible(const char* name) const { return !control(QString::fromLatin1(name))->isHidden(); }
};

TEST_F(ChordWindowTest, TheSwitchInClearsTheOtherExercisesAndAsksForTheFirstKey)
{
    // The pitch exercise is set up from these settings, started, answered wrongly and stopped
    // before the switch.
    open("30;33;67;1;True;16");
    window->IntoStart_Click();
    window->lb_Click(t.state.exercises.RandomNoteIndex + 1);
    window->IntoStart_Click();
    t.midiDevices.clear();

    // Switches in through the menu action.
    control<QAction>(QStringLiteral("mnuRicTa"))->trigger();

    EXPECT_EQ(window->HelpContextID, 7);
    EXPECT_TRUE(visible("frmRacc"));
    // The other exercises' frames and the pitch controls are all hidden.
    for (const char* hidden :
        {"frmInto2", "FrmIntervalli", "frmRicTasto", "frmTo", "ComdRacStart", "cmdRes", "frInto", "IntoStart"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    EXPECT_TRUE(visible("cmdEsci"));
    EXPECT_TRUE(t.state.windows.ChordExerciseSelected);
    EXPECT_FALSE(t.state.windows.PitchExerciseSelected);
    // The wrong count starts at 0, and the step asks for the first key.
    EXPECT_EQ(caption(QStringLiteral("txtRerrate")), "0");
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "text 180");
    EXPECT_TRUE(markedKeys().empty());
    // The pitch range is cleared to -1.
    EXPECT_EQ(t.state.exercises.PitchRangeLow, -1);
    // The pitch exercise's note goes quiet.
    ASSERT_FALSE(channelOneNotes().empty());
    EXPECT_EQ(std::get<2>(channelOneNotes().front()), 0);

    // What the pupil set up for the pitch exercise is still there for the next time.
    EXPECT_TRUE(window->close());
    // The pitch settings saved on close are still the ones loaded; the chord exercise leaves them
    // alone.
    EXPECT_EQ(savedPitchSettings(), "30;33;67;1;True;16");
}

TEST_F(ChordWindowTest, TheToolbarSwitchesInTheExerciseToo)
{
    open();
    // The third toolbar button does what the menu action does.
    QTest::mouseClick(control(QStringLiteral("ToolButton3")), Qt::LeftButton);
    EXPECT_TRUE(visible("frmRacc"));
    EXPECT_EQ(window->HelpContextID, 7);
}

TEST_F(ChordWindowTest, ARunFromTwoKeysToStop)
{
    openChords();
    // After one key, the step asks for the second and the exit button is hidden.
    clickKey(30);
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "text 181");
    EXPECT_FALSE(visible("cmdEsci"));
    clickKey(10);
    // Both keys are marked and listed low to high, though the higher one was clicked first.
    EXPECT_EQ(markedKeys(), (std::vector<int>{10, 30}));
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "text 217");
    EXPECT_TRUE(visible("ComdRacStart"));
    clickKey(20);
    // A third key is refused with a message that repeats the step prompt.
    EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("text 217")});

    click(QStringLiteral("ComdRacStart"));
    EXPECT_EQ(caption(QStringLiteral("ComdRacStart")), "Stop");
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "text 216");
    EXPECT_FALSE(control<QMenu>(QStringLiteral("Esercizio"))->menuAction()->isEnabled());
    EXPECT_FALSE(visible("cmdRes"));
    // The sounding chord is lit on the keyboard, as the answer is shown by default.
    EXPECT_EQ(litKeys(), chordKeys());
    const int asked = t.state.exercises.ChordType;
    // The asked type's box turns white.
    EXPECT_EQ(Back(answer(asked)), QColor(Qt::white));
    // The window refuses to close while running.
    EXPECT_FALSE(window->close());

    // (asked + 2) % 4 is always a different type; for example, 3 gives 1.
    QTest::mouseClick(answer((asked + 2) % 4), Qt::LeftButton);
    EXPECT_EQ(caption(QStringLiteral("txtRerrate")), "1");
    EXPECT_TRUE(visible("lblKo"));
    QTest::mouseClick(answer(asked), Qt::LeftButton);
    EXPECT_EQ(caption(QStringLiteral("txtResatte")), "1");
    // One right out of two answers gives 50.00%.
    EXPECT_EQ(caption(QStringLiteral("lblPerc")), "50.00%");
    EXPECT_TRUE(visible("lblOk"));
    // The lit keys follow the chord now asked.
    EXPECT_EQ(litKeys(), chordKeys());

    click(QStringLiteral("ComdRacStart"));
    EXPECT_EQ(caption(QStringLiteral("ComdRacStart")), "Start");
    // Stopping clears the step, gives every box its colour back, puts the lights out, and unlocks
    // exit, reset and the menu.
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "");
    for (int type = 0; type < 4; ++type)
        EXPECT_EQ(Back(answer(type)), AnswerColour) << type;
    EXPECT_TRUE(litKeys().empty());
    EXPECT_TRUE(visible("cmdEsci"));
    EXPECT_TRUE(visible("cmdRes"));
    EXPECT_TRUE(control<QMenu>(QStringLiteral("Esercizio"))->menuAction()->isEnabled());
}

TEST_F(ChordWindowTest, TheTogglesAndTheEnableBarShowTheirSide)
{
    openChords();
    // Both labels flip the same side: after lblModoVt the caption and tooltip are 225/227, and
    // after lblVt they are back to 224/226.
    click(QStringLiteral("lblModoVt"));
    EXPECT_EQ(caption(QStringLiteral("lblVt")), "text 225");
    EXPECT_EQ(control(QStringLiteral("lblVt"))->toolTip(), "text 227");
    click(QStringLiteral("lblVt"));
    EXPECT_EQ(caption(QStringLiteral("lblVt")), "text 224");
    EXPECT_EQ(control(QStringLiteral("lblVt"))->toolTip(), "text 226");

    // EsclTa(2) toggles between red with text 221 and light green with text 220.
    click(QStringLiteral("EsclTa(2)"));
    EXPECT_EQ(Back(control(QStringLiteral("EsclTa(2)"))), QColor(255, 0, 0));
    EXPECT_EQ(control(QStringLiteral("EsclTa(2)"))->toolTip(), "text 221");
    click(QStringLiteral("EsclTa(2)"));
    EXPECT_EQ(Back(control(QStringLiteral("EsclTa(2)"))), QColor(128, 255, 128));
    EXPECT_EQ(control(QStringLiteral("EsclTa(2)"))->toolTip(), "text 220");
}

// Without a language table every prompt and caption is empty; the exercise still knows its
// steps and its toggle's side.
TEST_F(ChordWindowTest, WithoutLanguageTextsStartAndTheKeysToggleStillWork)
{
    // Replaces the fixture's texts with an empty table.
    t.state.language.Texts = MessageTexts();
    openChords();
    // The toggle is flipped before any key, so the chord starts unlit.
    window->lblVt_Click();
    window->lb_Click(10);
    window->lb_Click(30);
    window->ComdRacStart_Click();
    EXPECT_EQ(caption(QStringLiteral("ComdRacStart")), "Stop");
    // The three chord notes are still struck at velocity 90.
    EXPECT_EQ(std::ranges::count_if(channelOneNotes(), [](const auto& note) { return std::get<2>(note) == 90; }), 3);
    EXPECT_TRUE(litKeys().empty());
}

// Closing the instrument chooser activates the window again, which switches the exercise in
// afresh while it runs.
TEST_F(ChordWindowTest, AnActivationWhileRunningLeavesTheChordSoundingUntilANewSpanIsSet)
{
    openChords();
    // Keys 10 and 30 set the span.
    window->lb_Click(10);
    window->lb_Click(30);
    window->ComdRacStart_Click();
    const int asked = t.state.exercises.ChordType;
    const std::vector<int> sounding = chordKeys();
    t.midiDevices.clear();

    // Activating switches the exercise in again mid-run. Start is hidden but still reads Stop, and
    // the window still refuses to close.
    window->Form_Activate();
    EXPECT_FALSE(visible("ComdRacStart"));
    EXPECT_EQ(caption(QStringLiteral("ComdRacStart")), "Stop");
    EXPECT_FALSE(window->close());
    // In this state an answer counts nothing, and repeat touches none of the chord's notes, which
    // stay lit.
    window->TipoAcc_Click(asked);
    window->lblRipta_Click();
    EXPECT_EQ(caption(QStringLiteral("txtResatte")), "0");
    for (const auto& [time, note, velocity] : channelOneNotes())
        EXPECT_EQ(std::ranges::count(sounding, note - 36), 0) << "the chord was touched: " << note;
    EXPECT_EQ(litKeys(), sounding);

    // A new span, keys 40 and 45, brings start back and lets the next answer count.
    window->lb_Click(40);
    window->lb_Click(45);
    EXPECT_TRUE(visible("ComdRacStart"));
    window->TipoAcc_Click(asked);
    EXPECT_EQ(caption(QStringLiteral("txtResatte")), "1");
    // The new root lies inside the new span, since keys 40..45 are notes 76..81.
    EXPECT_GE(t.state.exercises.ChordRootNote, 76);
    EXPECT_LE(t.state.exercises.ChordRootNote, 81);
}

} // namespace
