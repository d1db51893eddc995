/*
 * Exercises the key-recognition exercise window, where a note sounds and the pupil clicks a
 * keyboard key of the same pitch class. KeyWindowTest opens it over a saved pitch set-up and
 * clears what activation sent. heldNote finds the sounding question note from the recorded events,
 * so tests answer right or wrong without knowing the random choice. The tests check the start/stop
 * lock, scoring, that clicking keys sounds nothing, the black-key choice without texts, and that
 * running the exercise leaves the saved pitch string unchanged.
 */
#include "support/EarTrainingFixture.h"

#include "music/KeySpellings.h"
#include "support/QStringPrinter.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <tuple>
#include <vector>

namespace {

using Notes = std::vector<std::tuple<double, int, int>>;

// The window opened for the key exercise, the pitch exercise saved as 30;33;67;1;True;16.
struct KeyWindowTest : EarTrainingFixture {
    void openKeys()
    {
        // Instrument 16 matches the program saved in the string, so the last test's saved value
        // can come back the same.
        t.state.instruments.CurrentInstrument = 16;
        t.state.windows.KeyExerciseSelected = true;
        load("30;33;67;1;True;16");
        window->Form_Activate();
        t.midiDevices.clear();
    }

    // The note held for the current question.
    int heldNote() const
    {
        // Walks from the newest event back and returns the first note with velocity above 0; it
        // gives 0 when nothing is sounding in the record.
        const Notes sent = channelOneNotes();
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (std::get<2>(*it) > 0)
                return std::get<1>(*it);
        return 0;
    }

    void clickKey(int key) { QTest::mouseClick(control(QStringLiteral("lb(%1)").arg(key)), Qt::LeftButton); }
};

TEST_F(KeyWindowTest, SwitchingInShowsTheFrameAndTheTitle)
{
    openKeys();
    EXPECT_EQ(shownExerciseParts(), QStringList{QStringLiteral("frmRicTasto")});
    EXPECT_TRUE(t.state.windows.KeyExerciseSelected);
    EXPECT_FALSE(t.state.windows.PitchExerciseSelected);
    EXPECT_EQ(window->HelpContextID, 20);
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "Riconoscimento tasti");
    EXPECT_EQ(caption(QStringLiteral("lblSceltaTasti")), "text 239");
    EXPECT_TRUE(control(QStringLiteral("lblOk"))->isHidden());
}

TEST_F(KeyWindowTest, AQuestionIsAnsweredByAnyKeyOfItsPitchClassAndKeysNeverSound)
{
    openKeys();
    auto* start = control<QPushButton>(QStringLiteral("cmdRicTasto"));
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(start->text(), "Stop");
    EXPECT_EQ(start->palette().color(QPalette::Button),
        control(QStringLiteral("lblStep"))->palette().color(QPalette::Window));
    EXPECT_FALSE(control<QMenu>(QStringLiteral("Esercizio"))->menuAction()->isEnabled());
    EXPECT_FALSE(control(QStringLiteral("cmdEsci"))->isEnabled());
    EXPECT_FALSE(window->close());

    const int note = heldNote();
    const QString prompt = caption(QStringLiteral("lblStep"));
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("text 241")) && prompt.endsWith(QStringLiteral("text 242")))
        << prompt.toStdString();
    t.midiDevices.clear();

    // (note + 2) % 12 is a key two semitones off in pitch class, so it is always wrong: for note
    // 67 it is key 9.
    clickKey((note + 2) % 12);
    EXPECT_EQ(caption(QStringLiteral("txtRerrate")), "1");
    EXPECT_FALSE(control(QStringLiteral("lblKo"))->isHidden());
    // A wrong answer leaves the prompt, and so the question, in place.
    EXPECT_EQ(caption(QStringLiteral("lblStep")), prompt);
    // Clicked keys never sound, so nothing at all was sent.
    EXPECT_TRUE(channelOneNotes().empty());

    // note % 12 + 48 keeps the pitch class in another octave, so it is right: for note 67 it is
    // key 55, and 55 % 12 equals 67 % 12.
    clickKey(note % 12 + 48);
    EXPECT_EQ(caption(QStringLiteral("txtResatte")), "1");
    EXPECT_EQ(caption(QStringLiteral("lblPerc")), "50.00%");
    EXPECT_FALSE(control(QStringLiteral("lblOk"))->isHidden());
    // Only the next question sounds: the old note goes, the new one comes.
    const Notes sent = channelOneNotes();
    // Exactly two events: the note-off for the answered note first, then the note-on of the next
    // question.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], std::make_tuple(0.0, note, 0));

    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(start->text(), "Start");
    // Stopping releases whatever heldNote reports as still sounding.
    EXPECT_EQ(channelOneNotes().back(), std::make_tuple(0.0, heldNote(), 0));
    EXPECT_TRUE(control<QMenu>(QStringLiteral("Esercizio"))->menuAction()->isEnabled());
}

TEST_F(KeyWindowTest, KeyClicksBeforeStartDoNothing)
{
    openKeys();
    // Before start a key click neither scores nor sounds.
    clickKey(24);
    EXPECT_EQ(caption(QStringLiteral("txtRerrate")), "0");
    EXPECT_EQ(caption(QStringLiteral("txtResatte")), "0");
    EXPECT_TRUE(channelOneNotes().empty());
}

// Without a language table both captions of the choice are empty; it still switches.
TEST_F(KeyWindowTest, TheKeyChoiceWorksWithoutTexts)
{
    t.state.language.Texts = MessageTexts();
    openKeys();
    // The click switches the key choice even though both of its captions are empty.
    QTest::mouseClick(control(QStringLiteral("lblSceltaTasti")), Qt::LeftButton);
    window->cmdRicTasto_Click();
    bool blackKeySounded = false;
    for (int question = 0; question < 40; ++question) {
        // At least one of the 40 questions must land on a note that one of the two IsKeyOfNote
        // checks accepts.
        blackKeySounded = blackKeySounded || IsKeyOfNote(1, heldNote()) || IsKeyOfNote(6, heldNote());
        // heldNote() - 36 is the key index of the sounding note itself, so every answer is right
        // and 40 are counted.
        window->lb_Click(heldNote() - 36);
    }
    EXPECT_TRUE(blackKeySounded);
    EXPECT_EQ(caption(QStringLiteral("txtResatte")), "40");
}

TEST_F(KeyWindowTest, KeyQuestionsLeaveTheSavedPitchSetUpAsItWas)
{
    openKeys();
    window->cmdRicTasto_Click();
    for (int question = 0; question < 10; ++question)
        window->lb_Click(heldNote() - 36);
    window->cmdRicTasto_Click();
    ASSERT_TRUE(window->close());
    // Ten answered questions must not change the pitch exercise's stored range, reference, flags
    // or program.
    EXPECT_EQ(savedPitchSettings(), "30;33;67;1;True;16");
}

} // namespace
