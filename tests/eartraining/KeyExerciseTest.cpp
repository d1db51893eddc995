/*
 * Drives the key-finding ear exercise through its view and checks the prompts, held MIDI notes and
 * scores it produces. RecordingKeyView keeps what the four KeyView calls report, beside what
 * RecordingIntoScreen records. The fixture leaves each test with the exercise prepared, switched
 * in and the MIDI log empty. Each test starts questions with cmdRicTasto_Click, reads the asked
 * name from the prompt and the sounding note from the channel-one log, then answers with
 * keyClicked. A key index there is the MIDI note minus 36, as the right answers show.
 */
#include "eartraining/KeyExercise.h"

#include "core/MessageTexts.h"
#include "music/KeySpellings.h"
#include "support/RecordingIntoScreen.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace {

using Notes = std::vector<std::tuple<double, int, int>>;

// Keeps the last prompt, stop state and key choice reported to the view; the scores and the menu
// and close flags the tests read come from the bases.
struct RecordingKeyView : RecordingIntoScreen, KeyView {
    using RecordingIntoScreen::RecordingIntoScreen;

    // The title puts a fixed marker in the prompt, so a test can tell it apart from a real
    // "<name>" prompt.
    void showKeyExerciseTitle() override { prompt = QStringLiteral("<title>"); }
    void showKeyPrompt(const QString& text) override { prompt = text; }
    void showKeyStop(bool isStop) override { stop = isStop; }
    void showWhiteKeysChoice(bool only) override { whiteKeysOnly = only; }

    QString prompt;
    bool stop = false;
    bool whiteKeysOnly = false;
};

// A loaded key exercise with the prompt texts "<" and ">".
struct KeyExerciseTest : ::testing::Test {
    KeyExerciseTest()
    {
        // A one-character head and tail let askedName strip exactly one character from each end of
        // the prompt.
        t.state.language.Texts.KeyPromptHead = QStringLiteral("<");
        t.state.language.Texts.KeyPromptTail = QStringLiteral(">");
        // The output is opened before prepare and enter, and the log is cleared after them, so
        // each test sees only the notes its own calls send.
        t.midi.OpenMidiOut(-1);
        exercise.prepare();
        exercise.enter();
        t.midiDevices.clear();
    }

    // The note held for the current question.
    int heldNote() const
    {
        // Walks the log from the newest event back and takes the first note-on, meaning a positive
        // velocity. For the log {(0,60,90),(0,60,0),(0,62,90)} it returns 62, and 0 means no note
        // was ever struck.
        const Notes sent = t.channelOneNotes();
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (std::get<2>(*it) > 0)
                return std::get<1>(*it);
        return 0;
    }
    // For the prompt "<Sol>" this gives "Sol"; for the title marker it gives "title".
    QString askedName() const { return view.prompt.mid(1, view.prompt.size() - 2); }

    TestContext t;
    RecordingKeyView view{t.clock};
    KeyExercise exercise{t.ctx, view};
};

TEST_F(KeyExerciseTest, WhiteKeysOnlyAsksTheNaturalsAndHoldsTheirNote)
{
    // Right after switching in, only white keys are asked, and the title shows until a question
    // starts.
    EXPECT_TRUE(view.whiteKeysOnly);
    EXPECT_EQ(view.prompt, "<title>");
    // Starting a run locks both the menu and the close button.
    exercise.cmdRicTasto_Click();
    EXPECT_TRUE(view.stop);
    EXPECT_FALSE(view.menuEnabled);
    EXPECT_FALSE(view.closeEnabled);

    const std::set<QString> naturals{"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
    std::set<int> sounded;
    for (int question = 0; question < 60; ++question) {
        const int note = heldNote();
        EXPECT_EQ(naturals.count(askedName()), 1u) << askedName().toStdString();
        sounded.insert(note);
        // A key two octaves above the held note is accepted, as all 60 right answers show.
        exercise.keyClicked(note - 36 + 24); // two octaves up
    }
    EXPECT_EQ(view.right, 60);
    // The naturals all sound in the octave from middle C, 60 to 71.
    EXPECT_EQ(sounded, (std::set<int>{60, 62, 64, 65, 67, 69, 71}));
}

TEST_F(KeyExerciseTest, EveryKeyAsksAllSpellingsAndEachQuestionReleasesTheNoteBefore)
{
    // Switches to every key before starting, so altered names are asked too.
    exercise.lblSceltaTasti_Click();
    EXPECT_FALSE(view.whiteKeysOnly);
    exercise.cmdRicTasto_Click();

    std::set<QString> asked;
    for (int question = 0; question < 400; ++question) {
        asked.insert(askedName());
        const int note = heldNote();
        // Clearing before each answer leaves only the events that answer sends.
        t.midiDevices.clear();
        // The answer brings on the next question, so exactly two events follow: the old note
        // released at time 0, then the new one struck at velocity 90.
        exercise.keyClicked(note % 12);
        const Notes sent = t.channelOneNotes();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0], std::make_tuple(0.0, note, 0));
        EXPECT_EQ(std::get<2>(sent[1]), 90);
    }
    // Over 400 questions, 21 distinct spellings are asked, enharmonic ones such as Si# among them.
    EXPECT_EQ(asked.size(), 21u);
    EXPECT_EQ(asked.count(QStringLiteral("Si#")), 1u);
}

TEST_F(KeyExerciseTest, AWrongKeyCountsAndKeepsTheQuestionSounding)
{
    exercise.cmdRicTasto_Click();
    const QString prompt = view.prompt;
    const int note = heldNote();
    t.midiDevices.clear();

    // Three misses: a neighbouring pitch, a negative index and 60. None of them moves the question
    // on or sends any MIDI.
    exercise.keyClicked((note + 1) % 12);
    exercise.keyClicked(-1);
    exercise.keyClicked(60);
    EXPECT_EQ(view.wrong, 3);
    EXPECT_EQ(view.prompt, prompt);
    EXPECT_TRUE(t.channelOneNotes().empty());

    // The held note's own key still counts after the misses.
    exercise.keyClicked(note - 36);
    EXPECT_EQ(view.right, 1);
}

// The names are only what the pupil reads: the question is the key that sounds.
TEST_F(KeyExerciseTest, SwitchingNoteNamesMidQuestionStillJudgesTheKey)
{
    exercise.lblSceltaTasti_Click();
    exercise.cmdRicTasto_Click();
    // The flag is read when the next prompt is written, as the English check below shows.
    t.state.language.EnglishNoteNames = true;
    exercise.keyClicked(heldNote() - 36);
    EXPECT_EQ(view.right, 1);

    // The next question is spelt in English.
    std::set<QString> english;
    // Gathers the English spelling of every entry from 1 to KeySpellingCount(false).
    for (int number = 1; number <= KeySpellingCount(false); ++number)
        english.insert(QString::fromLatin1(KeySpellingOf(number, false).english));
    EXPECT_EQ(english.count(askedName()), 1u) << askedName().toStdString();
}

TEST_F(KeyExerciseTest, StopReleasesTheNoteAndClicksThenCountNothing)
{
    exercise.cmdRicTasto_Click();
    const int note = heldNote();
    t.midiDevices.clear();

    // A second click on the start button stops the run.
    exercise.cmdRicTasto_Click();
    EXPECT_FALSE(view.stop);
    EXPECT_TRUE(view.menuEnabled);
    EXPECT_TRUE(view.closeEnabled);
    // Stopping sends a single event, the held note released at time 0.
    EXPECT_EQ(t.channelOneNotes(), (Notes{{0, note, 0}}));

    exercise.keyClicked(note - 36);
    EXPECT_EQ(view.right + view.wrong, 0);
}

TEST_F(KeyExerciseTest, TheChoiceTakesEffectAtTheNextQuestion)
{
    exercise.cmdRicTasto_Click();
    // The choice is switched to every key while a question is already sounding.
    exercise.lblSceltaTasti_Click();
    const std::set<QString> naturals{"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
    bool altered = false;
    // Forty right answers give the new choice room to produce an altered name at least once.
    for (int question = 0; question < 40; ++question) {
        exercise.keyClicked(heldNote() - 36);
        altered = altered || naturals.count(askedName()) == 0;
    }
    EXPECT_TRUE(altered);
}

TEST_F(KeyExerciseTest, SwitchingInResetsTheScoresAndKeepsTheQuestion)
{
    exercise.cmdRicTasto_Click();
    const int note = heldNote();
    // One wrong answer, so that the reset of the wrong count can be seen.
    exercise.keyClicked((note + 1) % 12);
    t.midiDevices.clear();

    // Switching in again mid-run zeroes the scores, restores the title and sends no MIDI, yet the
    // held note stays the question.
    exercise.enter();
    EXPECT_EQ(view.wrong, 0);
    EXPECT_EQ(view.prompt, "<title>");
    EXPECT_TRUE(t.channelOneNotes().empty());
    exercise.keyClicked(note - 36);
    EXPECT_EQ(view.right, 1);
}

} // namespace
