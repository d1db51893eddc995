/*
 * Tests the composer window's transpose control and its range paste through ComposerFixture. The
 * transpose fixture fills the soprano, contralto and basso, leaves the tenore empty, sets the
 * soprano range both in the model and in the boxes, and adds a bookmark. It then snapshots the
 * score in before, so a test can prove that a refused or empty transposition changed nothing.
 * Arrow clicks (lblIDs_Click) step window->Semitoni, and lblSemitoni_Click applies that amount to
 * every voice or refuses it as a whole. Paste needs two cmdPaste_Click calls: the first arms it
 * and shows the green lblIncolla, and the second appends the active voice's boxed range.
 */
#include "composer/ComposerFixture.h"

#include "ui/BackColour.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// A melody whose lowest note is 40 and highest 90, with rests, a rests-only basso and an
// empty tenore; the soprano's range is 2..3.
struct ComposerTransposeTest : ComposerFixture {
    ComposerTransposeTest()
    {
        t.state.language.Texts.MsgTransposeRange1 = QStringLiteral("Fuori estensione");
        t.state.language.Texts.MsgTransposeRange2 = QStringLiteral("Trasposizione annullata");
        // A 0 is a rest: it stays "00" in the note string and shows as "P" in the name line, so
        // only 40 and 90 bound the range a transposition must respect.
        enter({40, 0, 90, 60});
        selectVoice(Contralto);
        enter({50, 0, 55});
        selectVoice(Basso);
        enter({0, 0});
        selectVoice(Soprano);
        // NoteStart and NoteEnd are zero-based, so 1 and 2 are elements 2..3, the same range the
        // boxes show one-based.
        window->score.voices[Soprano].NoteStart = 1;
        window->score.voices[Soprano].NoteEnd = 2;
        setBox(QStringLiteral("lblNini"), QStringLiteral("2"));
        setBox(QStringLiteral("lblNfine"), QStringLiteral("3"));
        // The second item is checked after a transposition to prove that bookmarks keep their
        // numbers.
        control<QListWidget>(QStringLiteral("lstBookMark"))->addItems({"1 \u00f7 4 \u00f7 Intero", "2 \u00f7 3 \u00f7 a"});
        // Hidden after the notes are entered so each test starts unmodified and modified() reports
        // only what the action under test did.
        control(QStringLiteral("lblModificato"))->hide();
        before = window->score;
    }

    // Arrow 0 lowers the amount by one semitone and arrow 1 raises it; each call is one click.
    void click(int arrow, int times)
    {
        for (int i = 0; i < times; ++i)
            window->lblIDs_Click(arrow);
    }
    // The play button's caption is what these tests flip to put the window into or out of
    // playback.
    void setPlaying(bool playing)
    {
        control<QPushButton>(QStringLiteral("cmdPlay"))->setText(playing ? "Stop" : "Play");
    }
    // Compares each voice with the snapshot and also requires the piece to remain unmodified.
    void expectUnchanged()
    {
        for (int v = 0; v < VoiceCount; ++v)
            EXPECT_EQ(voice(VoiceIndex(v)), before.voices[v]) << v;
        EXPECT_FALSE(modified());
    }

    VoiceScore before;
};

// --- the amount ---------------------------------------------------------------------------

TEST_F(ComposerTransposeTest, ArrowsStepTheAmountWithinAnOctave)
{
    click(0, 3);
    EXPECT_EQ(window->Semitoni, -3);
    EXPECT_EQ(text("lblSemitoni"), "-3");
    // From -3, twenty more downward clicks would reach -23, but the amount stops at -12.
    click(0, 20);
    EXPECT_EQ(text("lblSemitoni"), "-12");
    click(1, 30);
    EXPECT_EQ(text("lblSemitoni"), "12");
    // An arrow index other than 0 or 1 leaves the amount where it was.
    window->lblIDs_Click(2);
    EXPECT_EQ(window->Semitoni, 12);
}

TEST_F(ComposerTransposeTest, ArrowsAreInertWithAnEmptySoprano)
{
    // After the reset only the contralto has a note. The arrows look at the soprano, so they stay
    // at 0.
    window->cmdReset_Click();
    selectVoice(Contralto);
    enter({50});
    click(1, 2);
    EXPECT_EQ(window->Semitoni, 0);
    EXPECT_EQ(text("lblSemitoni"), "0");
}

// --- applying -----------------------------------------------------------------------------

TEST_F(ComposerTransposeTest, AppliedToEveryNoteOfEveryVoice)
{
    // +5 takes 40 to 45 and 90 to 95, while rests stay "00". Durations, attributes and range
    // bounds are expected to be untouched.
    click(1, 5);
    window->lblSemitoni_Click();

    EXPECT_EQ(voice(Soprano).NoteString, "45;00;95;65;");
    EXPECT_EQ(voice(Contralto).NoteString, "55;00;60;");
    EXPECT_EQ(voice(Basso).NoteString, "00;00;");
    EXPECT_TRUE(voice(Tenore).isEmpty());
    for (int v = 0; v < VoiceCount; ++v) {
        EXPECT_EQ(voice(VoiceIndex(v)).NoteRitString, before.voices[v].NoteRitString);
        EXPECT_EQ(voice(VoiceIndex(v)).NoteAtValString, before.voices[v].NoteAtValString);
        EXPECT_EQ(voice(VoiceIndex(v)).NoteStart, before.voices[v].NoteStart);
        EXPECT_EQ(voice(VoiceIndex(v)).NoteEnd, before.voices[v].NoteEnd);
    }
    // the line names every element, past the end of the range too
    EXPECT_EQ(text("LblNoteString"), "La;P;Si;Fa;");
    EXPECT_EQ(text("LblNoteStringC"), "Sol;P;Do;");
    EXPECT_EQ(text("LblNoteStringB"), "P;P;");
    EXPECT_EQ(text("lblNini"), "2");
    EXPECT_EQ(text("lblNfine"), "3");
    EXPECT_EQ(control<QListWidget>(QStringLiteral("lstBookMark"))->item(1)->text(), "2 \u00f7 3 \u00f7 a");
    EXPECT_TRUE(modified());
    EXPECT_TRUE(t.dialogs.shown().empty());
    // After a transposition the amount returns to 0 and focus goes to cmdPlay.
    EXPECT_EQ(text("lblSemitoni"), "0");
    EXPECT_EQ(window->Semitoni, 0);
    EXPECT_EQ(window->focusWidget(), control(QStringLiteral("cmdPlay")));
}

TEST_F(ComposerTransposeTest, RefusedAsAWholeWithTheTwoLineMessage)
{
    // The amount returns to 0 after each refusal. So the first pass tries +6, which would take 90
    // to 96, and the second tries -5, which would take 40 to 35. Both are refused.
    for (const int arrow : {1, 0}) {
        click(arrow, arrow == 1 ? 6 : 5);
        window->lblSemitoni_Click();
        expectUnchanged();
        EXPECT_EQ(text("lblSemitoni"), "0");
        EXPECT_EQ(window->focusWidget(), control(QStringLiteral("cmdPlay")));
    }
    // One dialog per refusal, each joining the two language texts with CRLF.
    EXPECT_EQ(t.dialogs.messages(),
        QStringList(2, QStringLiteral("Fuori estensione\r\nTrasposizione annullata")));
}

TEST_F(ComposerTransposeTest, ALowerVoiceAloneCanRefuse)
{
    // The tenore's 94 would reach 96 at +2 even though the soprano's 90 would only reach 92. The
    // snapshot is retaken because entering the note changed the score.
    selectVoice(Tenore);
    enter({94});
    control(QStringLiteral("lblModificato"))->hide();
    before = window->score;
    click(1, 2);
    window->lblSemitoni_Click();
    expectUnchanged();
    EXPECT_EQ(t.dialogs.messages().size(), 1);
}

TEST_F(ComposerTransposeTest, ZeroAppliesNothing)
{
    // Applying at 0, or after +1 and -1 cancel out, changes nothing and shows no dialog.
    window->lblSemitoni_Click();
    click(1, 1);
    click(0, 1);
    window->lblSemitoni_Click();
    expectUnchanged();
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(ComposerTransposeTest, DuringPlaybackTheArrowsWorkButTheAmountDoesNotApply)
{
    setPlaying(true);
    click(1, 2);
    EXPECT_EQ(text("lblSemitoni"), "2");
    window->lblSemitoni_Click();
    expectUnchanged();
    EXPECT_EQ(text("lblSemitoni"), "2") << "kept for after the playback";

    setPlaying(false);
    window->lblSemitoni_Click();
    // The amount of 2 kept through playback is applied once it stops: 40 becomes 42.
    EXPECT_EQ(voice(Soprano).NoteString, "42;00;92;62;");
}

// --- range paste --------------------------------------------------------------------------

struct ComposerPasteTest : ComposerFixture {
    ComposerPasteTest()
    {
        // Voice fields in order: notes, durations with decimal commas, attributes, then zero-based
        // start 1 and end 2, which match boxes 2..3.
        window->score.voices[Soprano] = Voice{"60;62;64;", "1;0,5;2;", "n;s;a;", 1, 2};
        setBox(QStringLiteral("lblNini"), QStringLiteral("2"));
        setBox(QStringLiteral("lblNfine"), QStringLiteral("3"));
    }
    // Paste counts as armed while the lblIncolla label is visible.
    bool armed() const { return !control(QStringLiteral("lblIncolla"))->isHidden(); }
};

TEST_F(ComposerPasteTest, SecondClickAppendsTheRangeAsItStood)
{
    window->cmdPaste_Click();
    EXPECT_TRUE(armed());
    EXPECT_EQ(BackColour(control(QStringLiteral("lblIncolla"))), QColor(0, 255, 0));
    EXPECT_EQ(voice(Soprano).NoteString, "60;62;64;") << "arming copies nothing";
    EXPECT_FALSE(modified());

    window->cmdPaste_Click();
    EXPECT_FALSE(armed());
    // Elements 2..3 (62;64) are appended with their durations and attributes. The range end moves
    // to the new last element, zero-based 4 or boxed 5, while the start box keeps 2.
    EXPECT_EQ(voice(Soprano).NoteString, "60;62;64;62;64;");
    EXPECT_EQ(voice(Soprano).NoteRitString, "1;0,5;2;0,5;2;");
    EXPECT_EQ(voice(Soprano).NoteAtValString, "n;s;a;s;a;");
    EXPECT_EQ(voice(Soprano).NoteCount(), 5);
    EXPECT_EQ(voice(Soprano).NoteEnd, 4);
    EXPECT_EQ(text("lblNfine"), "5");
    EXPECT_EQ(text("lblNini"), "2");
    EXPECT_EQ(text("lblNt"), "5");
    EXPECT_EQ(text("LblNoteString"), "Do;Re;Mi;Re;Mi;");
    EXPECT_TRUE(modified());
}

TEST_F(ComposerPasteTest, ClickOnTheGreenLabelDisarms)
{
    window->cmdPaste_Click();
    // Clicking the armed label cancels the paste, so the next cmdPaste_Click only arms again.
    window->lblIncolla_Click();
    EXPECT_FALSE(armed());
    window->cmdPaste_Click();
    EXPECT_EQ(voice(Soprano).NoteString, "60;62;64;") << "armed again, not copied";
}

struct BoxCase {
    const char* name;
    const char* start;
    const char* end;
    const char* notes;
};

// Gives gtest each case's name for test names and failure output.
void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

struct ComposerPasteBoxTest : ComposerPasteTest, testing::WithParamInterface<BoxCase> {};

TEST_P(ComposerPasteBoxTest, CopiesOnlyElementsTheVoiceHas)
{
    const BoxCase& c = GetParam();
    setBox(QStringLiteral("lblNini"), QString::fromLatin1(c.start));
    setBox(QStringLiteral("lblNfine"), QString::fromLatin1(c.end));
    window->cmdPaste_Click();
    window->cmdPaste_Click();
    EXPECT_EQ(voice(Soprano).NoteString, QString::fromLatin1(c.notes));
    EXPECT_TRUE(modified());
    EXPECT_FALSE(armed());
}

// The end box is clipped to the voice: 2..9 of three elements copies 62;64. A start past the end
// or past the voice, or a box that is not a number, appends nothing.
INSTANTIATE_TEST_SUITE_P(Boxes, ComposerPasteBoxTest,
    testing::Values(BoxCase{"StartAboveEnd", "3", "2", "60;62;64;"},
        BoxCase{"EndBeyondTheVoice", "2", "9", "60;62;64;62;64;"},
        BoxCase{"StartBeyondTheVoice", "7", "9", "60;62;64;"},
        BoxCase{"BoxThatIsNoNumber", "x", "3", "60;62;64;"}));

TEST_F(ComposerPasteTest, AnEmptyVoiceNeverArms)
{
    selectVoice(Tenore);
    // The tenore is empty, so neither click arms the paste or changes anything.
    window->cmdPaste_Click();
    window->cmdPaste_Click();
    EXPECT_FALSE(armed());
    EXPECT_FALSE(modified());
    EXPECT_TRUE(voice(Tenore).isEmpty());
}

TEST_F(ComposerPasteTest, CopiesTheVoiceActiveAtTheSecondClick)
{
    // Armed on the soprano, but the second click copies the contralto's boxes 1..2 (50;52) into
    // the contralto and leaves the soprano alone.
    window->cmdPaste_Click();
    selectVoice(Contralto);
    enter({50, 52, 53});
    setBox(QStringLiteral("lblNiniC"), QStringLiteral("1"));
    setBox(QStringLiteral("lblNfineC"), QStringLiteral("2"));
    window->cmdPaste_Click();
    EXPECT_EQ(voice(Contralto).NoteString, "50;52;53;50;52;");
    EXPECT_EQ(text("lblNfineC"), "5");
    EXPECT_EQ(voice(Soprano).NoteString, "60;62;64;");
}

// --- the controls reach their callbacks ---------------------------------------------------

TEST_F(ComposerPasteTest, LabelsAndButtonReachTheirCallbacks)
{
    // Real mouse clicks need the window to be shown and exposed first.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const auto clickOn = [this](const char* name) {
        QTest::mouseClick(control(QString::fromLatin1(name)), Qt::LeftButton);
    };
    clickOn("cmdPaste");
    EXPECT_TRUE(armed());
    clickOn("lblIncolla");
    EXPECT_FALSE(armed());

    // The range is reset to the whole soprano. Two ups and one down give +1, which then lifts
    // every note by one.
    window->score.voices[Soprano] = Voice{"60;62;64;", "1;1;1;", "n;n;n;", 0, 2};
    clickOn("lblIDs(1)");
    clickOn("lblIDs(1)");
    clickOn("lblIDs(0)");
    EXPECT_EQ(text("lblSemitoni"), "1");
    clickOn("lblSemitoni");
    EXPECT_EQ(voice(Soprano).NoteString, "61;63;65;");
}

} // namespace
