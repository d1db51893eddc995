/*
 * Drives the reading window in normal mode by calling its handlers directly. Start_Click starts
 * and stops a run, JudgeAnswer takes an answer number, and Mostranota draws a new note within
 * Limiteinf..Limitesup. The tests check the counters and percent bar after answers, which controls
 * a run locks, when results and the time taken appear, and which keys count as answers. They also
 * check how a range limits the draw and how the note-name switch behaves, with the fixture's MIDI
 * and sound logs showing which notes sounded or were released and which answer sounds played.
 */
#include "support/MainWindowFixture.h"

#include "notation/StaffPositions.h"
#include "platform/WavePlayer.h"
#include "services/ExerciseScore.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <set>

namespace {

using ExerciseTest = MainWindowFixture;

int WrongAnswerFor(int position)
{
    // Moves the right answer one step on, wrapping 7 to 1, so the result never equals a right
    // answer in 1..7; for example, 3 gives 4.
    return FindStaffNote(position)->answer % 7 + 1;
}

QString Text(QWidget* control)
{
    // Counters are line edits and captions are labels, so the helper reads whichever the named
    // control is.
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    return qobject_cast<QLabel*>(control)->text();
}

TEST_F(ExerciseTest, ThreeWrongAnswersThenTheRightOne)
{
    window->Form_Activate();
    choosePreset(0);
    window->Start_Click();
    const int shown = window->I;
    t.midiDevices.clear();

    // A wrong answer leaves the same note on show and does not sound it again.
    for (int wrong = 0; wrong < 3; ++wrong) {
        window->JudgeAnswer(WrongAnswerFor(shown));
        EXPECT_EQ(window->I, shown);
        EXPECT_EQ(notesOnShow(), std::vector<int>{shown});
    }
    EXPECT_TRUE(t.midiDevices.messages().empty()); // the note is not sounded again
    window->JudgeAnswer(FindStaffNote(shown)->answer);

    // Three wrong answers and one right give a score of 1 in 4 given, which is 25%. The bar is a
    // quarter of its background's height and sits on the same bottom edge.
    EXPECT_EQ(Text(control(QStringLiteral("er"))), QStringLiteral("3"));
    EXPECT_EQ(Text(control(QStringLiteral("conta"))), QStringLiteral("1"));
    EXPECT_EQ(Text(control(QStringLiteral("Ridate"))), QStringLiteral("Given: 4"));
    const QString quarter = QLocale::system().decimalPoint() == QStringLiteral(",") ? "25,00%" : "25.00%";
    EXPECT_EQ(Text(control(QStringLiteral("PercEs"))), quarter);
    EXPECT_EQ(Text(control(QStringLiteral("Lnmostrate"))), "Percent: " + quarter);
    const QRectF bar = designRect(QStringLiteral("PercMet"));
    const QRectF full = designRect(QStringLiteral("PercBg"));
    EXPECT_DOUBLE_EQ(bar.height(), full.height() / 4);
    EXPECT_DOUBLE_EQ(bar.bottom(), full.bottom());
    ASSERT_EQ(t.wave.sounds.size(), 3u);
    // Each of the three wrong answers played the wrong-answer sound once, and it was actually
    // played.
    for (const auto& sound : t.wave.sounds)
        EXPECT_EQ(sound, (RecordingWavePlayer::Played{t.state.folders.SoundFolder + "rko.wav", WavePlayer::AnswerSound,
                             WavePlayer::Outcome::Played}));
    // the right answer brings the next note
    ASSERT_EQ(notesOnShow().size(), 1u);
    EXPECT_EQ(notesOnShow()[0], window->I);
    EXPECT_FALSE(channelOneNotes().empty());
}

TEST_F(ExerciseTest, StartLocksTheWindowAndStopUnlocksIt)
{
    choosePreset(0);
    auto* start = control<QPushButton>(QStringLiteral("Start"));
    const QColor idleColour = start->palette().color(QPalette::Button);
    // Gathers 14 flags: four menus, the exit action and button, the ruler's visibility and seven
    // answer buttons. Each flag is true in the running state.
    const auto locked = [&] {
        std::vector<bool> states;
        for (const char* menu : {"f1", "es", "Risorse", "Opzioni"})
            states.push_back(!control<QMenu>(QString::fromLatin1(menu))->menuAction()->isEnabled());
        states.push_back(!control<QAction>(QStringLiteral("Esci"))->isEnabled());
        states.push_back(!control(QStringLiteral("cmdEsci"))->isEnabled());
        states.push_back(control(QStringLiteral("Regolo"))->isHidden());
        for (const char* answer : {"pdo", "pre", "pmi", "pfa", "psol", "pla", "psi"})
            states.push_back(control(QString::fromLatin1(answer))->isEnabled());
        return states;
    };

    // While running, the button reads Stop and takes the answer buttons' colour; stopping restores
    // both its text and its idle colour.
    window->Start_Click();
    EXPECT_EQ(start->text(), QStringLiteral("Stop"));
    EXPECT_EQ(start->palette().color(QPalette::Button), control(QStringLiteral("pdo"))->palette().color(QPalette::Button));
    EXPECT_EQ(locked(), std::vector<bool>(14, true));

    window->Start_Click();
    EXPECT_EQ(start->text(), QStringLiteral("Start"));
    EXPECT_EQ(start->palette().color(QPalette::Button), idleColour);
    EXPECT_EQ(locked(), std::vector<bool>(14, false));
}

TEST_F(ExerciseTest, StopWithoutAnswersKeepsTheResultsHidden)
{
    window->Form_Activate();
    choosePreset(0);
    window->Start_Click();
    t.midiDevices.clear();

    // Stopping with no answer given leaves the results hidden and every counter at 0. It also
    // clears the staff and releases the note once on channel one.
    window->Start_Click();

    EXPECT_TRUE(control(QStringLiteral("frmRisultati"))->isHidden());
    for (const char* counter : {"conta", "er", "PercEs"})
        EXPECT_EQ(Text(control(QString::fromLatin1(counter))), QStringLiteral("0")) << counter;
    EXPECT_TRUE(notesOnShow().empty());
    EXPECT_EQ(channelOneNotes().size(), 1u); // the note released once
}

TEST_F(ExerciseTest, StopAfterAnswersShowsTheResultsWithTheTimeTaken)
{
    window->Form_Activate();
    choosePreset(0);
    window->lblMn_Click();
    window->Start_Click();
    const int last = window->I;
    window->JudgeAnswer(WrongAnswerFor(last));
    // One hour, two minutes and seven seconds shows as "2:7", since hours are dropped.
    t.clock.advance(3600 + 2 * 60 + 7);
    t.midiDevices.clear();

    window->Start_Click();

    EXPECT_FALSE(control(QStringLiteral("frmRisultati"))->isHidden());
    EXPECT_EQ(Text(control(QStringLiteral("Lresatte"))), QStringLiteral("Right: 0"));
    EXPECT_EQ(Text(control(QStringLiteral("Lrerrate"))), QStringLiteral("Wrong: 1"));
    EXPECT_EQ(Text(control(QStringLiteral("Tempoimp"))), QStringLiteral("Time: 2:7 mm:ss"));
    EXPECT_EQ(Text(control(QStringLiteral("lblnn"))), QString());
    const int released = FindStaffNote(last)->midiNote;
    // The last note shown is released twice at the stop time, both times with velocity 0.
    EXPECT_EQ(channelOneNotes(), (std::vector<std::tuple<double, int, int>>{
                                     {t.clock.now(), released, 0}, {t.clock.now(), released, 0}}));
}

TEST_F(ExerciseTest, AnswerKeysCountOnReleaseAndOnlyDuringARun)
{
    // D4: "Re" is right
    window->Limiteinf = window->Limitesup = 45;
    // Each key is pressed and then released: nothing counts on press, and the release counts.
    // Keypad 1 is right here. Keypad 4 and the digit row count nothing, while letters, shifted or
    // not, and keypad 2 and 3 count as wrong.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int right, wrong;
    } cases[] = {
        {Qt::Key_D, Qt::NoModifier, 0, 1},
        {Qt::Key_1, Qt::KeypadModifier, 1, 0},
        {Qt::Key_1, Qt::NoModifier, 0, 0},
        {Qt::Key_F, Qt::NoModifier, 0, 1},
        {Qt::Key_2, Qt::KeypadModifier, 0, 1},
        {Qt::Key_2, Qt::NoModifier, 0, 0},
        {Qt::Key_G, Qt::ShiftModifier, 0, 1},
        {Qt::Key_3, Qt::KeypadModifier, 0, 1},
        {Qt::Key_3, Qt::NoModifier, 0, 0},
        {Qt::Key_H, Qt::NoModifier, 0, 1},
        {Qt::Key_4, Qt::KeypadModifier, 0, 0},
    };
    auto* right = control<QLineEdit>(QStringLiteral("conta"));
    auto* wrong = control<QLineEdit>(QStringLiteral("er"));

    // Before Start, releasing D counts nothing.
    QTest::keyRelease(window.get(), Qt::Key_D);
    EXPECT_EQ(wrong->text(), QStringLiteral("0")); // idle: no answer

    window->Start_Click();
    for (const auto& c : cases) {
        const int rightBefore = right->text().toInt();
        const int wrongBefore = wrong->text().toInt();
        QTest::keyPress(window.get(), Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(wrong->text().toInt(), wrongBefore) << c.key << " counted on press";
        QTest::keyRelease(window.get(), Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(right->text().toInt() - rightBefore, c.right) << c.key;
        EXPECT_EQ(wrong->text().toInt() - wrongBefore, c.wrong) << c.key;
    }
}

TEST_F(ExerciseTest, OneNoteRangeAlwaysShowsThatNote)
{
    window->Form_Activate();
    // Covers both ends, 11 and 64, and the neighbours 44 and 45. Each draw must show that position
    // and sound its MIDI note at velocity 100.
    for (const int position : {11, 44, 45, 64}) {
        window->Limiteinf = window->Limitesup = position;
        for (int draw = 0; draw < 5; ++draw) {
            t.midiDevices.clear();
            window->Mostranota();
            EXPECT_EQ(notesOnShow(), std::vector<int>{position});
            ASSERT_FALSE(channelOneNotes().empty());
            EXPECT_EQ(channelOneNotes().back(), std::make_tuple(t.clock.now(), FindStaffNote(position)->midiNote, 100));
        }
    }
}

TEST_F(ExerciseTest, LedgerLineRangeDrawsEachOfItsNotesAndNothingElse)
{
    window->Limiteinf = 40;
    window->Limitesup = 44;
    std::set<int> drawn;
    // A hundred draws from 40..44 must keep exactly one note on show and, between them, cover all
    // five positions.
    for (int draw = 0; draw < 100; ++draw) {
        window->Mostranota();
        const std::vector<int> shown = notesOnShow();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], window->I);
        drawn.insert(window->I);
    }
    EXPECT_EQ(drawn, (std::set<int>{40, 41, 42, 43, 44}));
}

TEST_F(ExerciseTest, NameSwitchShowsTheNameOfTheNoteOnShow)
{
    auto* name = control<QLabel>(QStringLiteral("lblnn"));
    auto* nameSwitch = control<QLabel>(QStringLiteral("lblMn"));
    // Position 11 is named "Sol" in the default naming and "G" after Nominote2_Click. The name
    // stays hidden until the switch is clicked, which blanks the switch's caption; clicking again
    // hides the name and restores "?".
    window->Limiteinf = window->Limitesup = 11;
    window->Mostranota();
    EXPECT_TRUE(name->isHidden());
    EXPECT_EQ(name->text(), QStringLiteral("Sol"));

    QTest::mouseClick(nameSwitch, Qt::LeftButton);
    EXPECT_FALSE(name->isHidden());
    EXPECT_EQ(nameSwitch->text(), QString());

    window->Nominote2_Click();
    window->Mostranota();
    EXPECT_EQ(name->text(), QStringLiteral("G"));

    QTest::mouseClick(nameSwitch, Qt::LeftButton);
    EXPECT_TRUE(name->isHidden());
    EXPECT_EQ(nameSwitch->text(), QStringLiteral("?"));
}

TEST_F(ExerciseTest, AutomaticModeShowsItsControlsAndTakesNoButtonAnswers)
{
    // Six controls exist only for automatic mode; switching modes shows or hides all of them
    // together.
    const QStringList automaticOnly{"Slider1", "Velocit\u00e0", "lblAuto1", "lblAuto2", "Shape5", "Shape6"};
    const auto hidden = [&] {
        std::vector<bool> states;
        for (const QString& name : automaticOnly)
            states.push_back(control(name)->isHidden());
        return states;
    };
    EXPECT_EQ(hidden(), std::vector<bool>(6, true));

    control<QAction>(QStringLiteral("mnuAutomatico"))->trigger();
    EXPECT_EQ(hidden(), std::vector<bool>(6, false));
    EXPECT_EQ(Text(control(QStringLiteral("Velocit\u00e0"))), QStringLiteral("Speed: 30"));
    EXPECT_TRUE(control<QAction>(QStringLiteral("mnuAutomatico"))->isChecked());
    EXPECT_FALSE(control<QAction>(QStringLiteral("mnuNormale"))->isChecked());

    choosePreset(0);
    // The run loops inside Start until it is stopped; the buttons are tried while it runs.
    t.clock.at(0.5, [&] {
        EXPECT_FALSE(control(QStringLiteral("pdo"))->isEnabled());
        for (int answer = 1; answer <= 7; ++answer)
            window->JudgeAnswer(answer);
        window->Start_Click();
    });
    window->Start_Click();
    EXPECT_EQ(Text(control(QStringLiteral("er"))), QStringLiteral("0"));
    EXPECT_EQ(Text(control(QStringLiteral("conta"))), QStringLiteral("1")); // the notes shown

    control<QAction>(QStringLiteral("mnuNormale"))->trigger();
    EXPECT_EQ(hidden(), std::vector<bool>(6, true));
    EXPECT_FALSE(control(QStringLiteral("pdo"))->isEnabled()); // enabled only by a start
}

} // namespace
