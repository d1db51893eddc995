#include "composer/ComposerFixture.h"

#include "composer/model/Bookmarks.h"
#include "support/ScopedNumberLocale.h"
#include "ui/BackColour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <map>

namespace {

struct ComposerStepTest : ComposerFixture {
    // Puts lists into `voice` as a melody file would, and shows them.
    void load(VoiceIndex v, const QString& notes, const QString& durations, const QString& letters)
    {
        // Made active first, so that the insert and delete below act on voice `v` rather than on
        // whichever voice was active before.
        window->score.VoceAtt = v;
        Voice& target = window->score.voices[v];
        target.NoteString = notes;
        target.NoteRitString = durations;
        target.NoteAtValString = letters;
        target.NoteStart = 0;
        // An insert and a delete of the last element bring boxes and names in line.
        window->cmdInsNota_Click();
        window->cmdCanc_Click();
        // Drops whatever those two clicks sent, so that later checks of `notes()` see only the
        // sounds caused by the test itself.
        t.midiDevices.clear();
    }
    // Duration 1 shows as "1/4", so this gives five quarter notes rising from 60 to 67, all with
    // letter "n".
    void fiveQuarters(VoiceIndex v = Soprano) { load(v, "60;62;64;65;67;", "1;1;1;1;1;", "n;n;n;n;n;"); }
    // Index 1 steps forward and index 0 steps back; both wrap at the ends of the range being
    // walked.
    void step(int index) { window->lblStep_Click(index); }
    QString shown() const { return text("lblNe"); }
    // Returns the element number shown in "lblNe" after each of `clicks` steps in one direction.
    std::vector<QString> walk(int index, int clicks)
    {
        std::vector<QString> seen;
        for (int i = 0; i < clicks; ++i) {
            step(index);
            seen.push_back(shown());
        }
        return seen;
    }
    QComboBox* combo(const char* name) const { return control<QComboBox>(QString::fromLatin1(name)); }
    void edit(const char* duration, const char* times, const char* letter)
    {
        combo("cmbDurata")->setCurrentText(QString::fromLatin1(duration));
        combo("cmbPer")->setCurrentText(QString::fromLatin1(times));
        combo("cmbAttributi")->setCurrentText(QString::fromLatin1(letter));
    }
    bool modifyEnabled() const { return control(QStringLiteral("cmdModifica(0)"))->isEnabled(); }
};

// --- walking ---------------------------------------------------------------------------------

TEST_F(ComposerStepTest, WalksTheWholeRangeAndWraps)
{
    fiveQuarters();
    // Forward from the start shows 1 to 5, and the sixth step wraps to 1. Stepping back from 1
    // then wraps to 5 and goes on to 4.
    EXPECT_EQ(walk(1, 6), (std::vector<QString>{"1", "2", "3", "4", "5", "1"}));
    EXPECT_EQ(walk(0, 2), (std::vector<QString>{"5", "4"}));
    // Stepping also opens the edit frame, and "lblNt" holds the voice's element count.
    EXPECT_FALSE(control("frmModifica")->isHidden());
    EXPECT_EQ(text("lblNt"), "5");
}

TEST_F(ComposerStepTest, WalksTheBoxesRange)
{
    fiveQuarters();
    // Range set to 2..4. Stepping back from the start lands on the range's end (4), and stepping
    // forward from there wraps to its start (2).
    control<QLineEdit>("lblNini")->setText("2");
    window->lblNini_Validate(Soprano);
    control<QLineEdit>("lblNfine")->setText("4");
    window->lblNfine_Validate(Soprano);
    EXPECT_EQ(walk(0, 1), (std::vector<QString>{"4"}));
    EXPECT_EQ(walk(1, 1), (std::vector<QString>{"2"}));
}

// A range box holding the focus must not swallow or hold up the step clicks.
TEST_F(ComposerStepTest, StepsGoOnWhileARangeBoxKeepsTheFocus)
{
    fiveQuarters();
    control<QLineEdit>("lblNfine")->setFocus();
    EXPECT_EQ(walk(1, 3), (std::vector<QString>{"1", "2", "3"}));
}

TEST_F(ComposerStepTest, EndBeingTypedIsTakenBeforeTheStep)
{
    fiveQuarters();
    QLineEdit* end = control<QLineEdit>("lblNfine");
    end->setFocus();
    // The 9 is past the voice's five elements. The step validates it first, bringing it down to 5
    // with no dialog, and then walks back from the start to that end.
    end->setText("9");
    step(0);
    EXPECT_EQ(end->text(), "5");
    EXPECT_EQ(shown(), "5");
    EXPECT_TRUE(t.dialogs.shown().empty()) << "no step reaches past the voice";
}

TEST_F(ComposerStepTest, ShowsTheElementAndMakesItsNoteCurrent)
{
    // A note, a rest ("00", letter p) and an element whose duration has no name, written with a
    // comma separator.
    load(Soprano, "60;00;64;", "1;1.5;0,666666666666667;", "n;p;a;");
    step(1);
    EXPECT_EQ(window->CurrentNote, 60);
    EXPECT_EQ(text("lblActualNote"), "Do");
    EXPECT_EQ(combo("cmbDurata")->currentText(), "1/4");
    step(1);
    EXPECT_EQ(window->CurrentNote, 0);
    EXPECT_EQ(text("lblActNote"), "P");
    EXPECT_EQ(combo("cmbAttributi")->currentText(), "p");
    // 1.5 is a dotted quarter, so its name gets parentheses and a dot.
    EXPECT_EQ(combo("cmbDurata")->currentText(), "(1/4).");
    EXPECT_TRUE(modifyEnabled());
    step(1);
    // 0,666666666666667 matches no name, so the combo shows "na" and M stays disabled until a real
    // duration is chosen and confirmed with `cmbDurata_Click`.
    EXPECT_EQ(combo("cmbDurata")->currentText(), "na");
    EXPECT_FALSE(modifyEnabled());
    combo("cmbDurata")->setCurrentText("1/8");
    window->cmbDurata_Click();
    EXPECT_TRUE(modifyEnabled());
}

TEST_F(ComposerStepTest, DurationNamesReadEitherSeparatorUnderEitherFormat)
{
    for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
        ScopedNumberLocale numbers(locale);
        open();
        // Each separator must be read under each locale. 0,5 names "1/8", and 0.75 (0.5 × 1.5)
        // names the dotted eighth.
        load(Soprano, "60;62;", "0,5;0.75;", "n;n;");
        step(1);
        EXPECT_EQ(combo("cmbDurata")->currentText(), "1/8");
        step(1);
        EXPECT_EQ(combo("cmbDurata")->currentText(), "(1/8).");
    }
}

TEST_F(ComposerStepTest, StepClickSetsUpStepMode)
{
    fiveQuarters();
    // Loop and metronome are switched on beforehand so the test can see that the first step turns
    // both off.
    control<QCheckBox>("chekLoop")->setChecked(true);
    window->MetroOn = true;
    step(1);
    EXPECT_TRUE(window->StepMode);
    EXPECT_FALSE(control<QCheckBox>("chekLoop")->isChecked());
    EXPECT_FALSE(control("cmdCanc")->isEnabled());
    // The repeat count goes back to 1 on entering step mode.
    EXPECT_EQ(combo("cmbPer")->currentText(), "1");
    // `cmdNpp_Click` leaves step mode: the edit frame is hidden and delete is enabled again.
    window->cmdNpp_Click();
    EXPECT_FALSE(window->StepMode);
    EXPECT_TRUE(control("frmModifica")->isHidden());
    EXPECT_TRUE(control("cmdCanc")->isEnabled());
}

TEST_F(ComposerStepTest, StepClickSwitchesTheMetronomeOffInItsOffLook)
{
    // No voice is loaded here. The step still switches the metronome off and sets its look, and
    // only then stops for lack of elements.
    window->MetroOn = true;
    control("frMetro")->show();
    control<QLabel>("lblTs")->setText("On");
    SetBackColour(control("lblTs"), QColor(0, 255, 0));
    step(1);
    EXPECT_FALSE(window->MetroOn);
    EXPECT_TRUE(control("frMetro")->isHidden());
    EXPECT_EQ(text("lblTs"), "Off");
    EXPECT_EQ(BackColour(control("lblTs")), QColor(255, 0, 0));
    EXPECT_FALSE(window->StepMode) << "an empty voice stops there";
}

// The notes sounded on one channel, in order.
std::vector<int> soundedNotes(const std::vector<std::tuple<double, int, int>>& sent)
{
    std::vector<int> sounded;
    // Only note-ons (velocity above 0) are kept. For example, on 60, off 60, on 62 gives {60, 62}.
    for (const auto& [time, note, velocity] : sent)
        if (velocity > 0)
            sounded.push_back(note);
    return sounded;
}

TEST_F(ComposerStepTest, StepModifyAndInsertPlayTheElementAlone)
{
    // The tenor is loaded last and so stays the active voice. Its sounds are read from channel 3
    // and the soprano's from channel 1.
    fiveQuarters(Soprano);
    fiveQuarters(Tenore);
    step(1);
    step(1);
    edit("1/8", "1", "n");
    window->cmdModifica_Click(0);
    window->cmdInsertNote_Click();
    EXPECT_EQ(soundedNotes(notes(3)), (std::vector<int>{60, 62, 62, 62}));
    EXPECT_TRUE(notes(1).empty()) << "the soprano keeps still";
    EXPECT_EQ(text("cmdPlay"), "Play");
}

// A box of another voice being typed into is taken first: it chooses its voice, and the walk
// runs in that voice's new range.
TEST_F(ComposerStepTest, BoxBeingTypedInAnotherVoiceIsTakenBeforeTheStep)
{
    // The soprano is loaded second and is therefore active while the contralto's end box is typed
    // into.
    load(Contralto, "48;50;52;53;55;", "1;1;1;1;1;", "n;n;n;n;n;");
    fiveQuarters(Soprano);
    QLineEdit* end = control<QLineEdit>("lblNfineC");
    end->setFocus();
    end->setText("3");
    // Stepping back from the start lands on the new end, element 3 (note 52), which sounds on the
    // contralto's channel alone.
    step(0);
    EXPECT_EQ(window->score.VoceAtt, Contralto);
    EXPECT_EQ(shown(), "3");
    EXPECT_EQ(window->CurrentNote, 52);
    EXPECT_EQ(soundedNotes(notes(2)), std::vector<int>{52});
    EXPECT_TRUE(notes(1).empty());
}

// Whether every note sounded was released again.
bool allReleased(const std::vector<std::tuple<double, int, int>>& sent)
{
    // Adds 1 per note-on and subtracts 1 per note-off for each pitch. For example, on 60, on 62,
    // off 60 leaves 62 at 1, so the result is false.
    std::map<int, int> sounding;
    for (const auto& [time, note, velocity] : sent)
        sounding[note] += velocity > 0 ? 1 : -1;
    return std::all_of(sounding.begin(), sounding.end(), [](const auto& n) { return n.second <= 0; });
}

// An edit made while the element still sounds is made; the element's play ends with no note
// left hanging, also when the element it plays is the one deleted.
TEST_F(ComposerStepTest, EditWhileTheElementSoundsIsMadeAndEndsItsPlay)
{
    // One button pressed mid-note, with the voice's note and duration strings expected afterwards.
    struct EditCase {
        void (frmComposer::*press)();
        const char* notes;
        const char* durations;
    };
    const EditCase cases[] = {
        {&frmComposer::cmdCancNota_Click, "60;", "4;"},
        {&frmComposer::cmdInsertNote_Click, "60;62;62;", "4;4;4;"},
    };
    for (const EditCase& c : cases) {
        open();
        load(Soprano, "60;62;", "4;4;", "n;n;");
        // The press is scheduled one clock unit ahead. `step(0)` wraps to the last element (62,
        // duration 4) and starts playing it, and `pumpEvents` runs the clock so the press lands
        // while 62 still sounds.
        t.clock.at(t.clock.now() + 1.0, [this, &c] { (window.get()->*c.press)(); });
        step(0);
        t.clock.pumpEvents();
        EXPECT_EQ(voice(Soprano).NoteString, c.notes);
        EXPECT_EQ(voice(Soprano).NoteRitString, c.durations);
        EXPECT_EQ(text("cmdPlay"), "Play");
        EXPECT_TRUE(allReleased(notes(1)));
    }

    open();
    // The same setup again, for M.
    load(Soprano, "60;62;", "4;4;", "n;n;");
    const double t0 = t.clock.now();
    t.clock.at(t0 + 1.0, [this] {
        edit("2/4", "1", "n");
        window->cmdModifica_Click(0);
    });
    step(0);
    t.clock.pumpEvents();
    // 2/4 times 1 is written as 2 in place of the 4.
    EXPECT_EQ(voice(Soprano).NoteRitString, "4;2;");
    EXPECT_EQ(soundedNotes(notes(1)), std::vector<int>{62}) << "the running play is stopped, not restarted";
    // The last message goes out within 1.5 units of the start, well before the original duration
    // of 4 would end.
    EXPECT_LT(std::get<0>(notes(1).back()) - t0, 1.5);
    EXPECT_TRUE(allReleased(notes(1)));
    EXPECT_EQ(text("cmdPlay"), "Play");
}

TEST_F(ComposerStepTest, NothingWhilePlaying)
{
    fiveQuarters();
    // A "Stop" caption marks a playback in progress, and a step click is then ignored.
    control<QPushButton>("cmdPlay")->setText("Stop");
    step(1);
    EXPECT_FALSE(window->StepMode);
}

// --- M ---------------------------------------------------------------------------------------

struct ModifyCase {
    // Case name, also printed by `PrintTo` when a case fails.
    const char* name;
    // When set, the triplet attribute is chosen before M.
    bool triplet;
    const char* duration;
    const char* times;
    const char* letter;
    const char* notes;
    const char* durations; // "#" where the user's separator is written
    const char* letters;
};

// gtest calls this to print a parameter, so failures name the row instead of dumping bytes.
void PrintTo(const ModifyCase& c, std::ostream* os)
{
    *os << c.name;
}

struct ComposerModifyTest : ComposerStepTest, testing::WithParamInterface<ModifyCase> {};

TEST_P(ComposerModifyTest, ChangesTheShownElement)
{
    const ModifyCase c = GetParam();
    for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
        ScopedNumberLocale numbers(locale);
        open();
        // Element 2 has duration 0,5, and both steps below land on it.
        load(Soprano, "60;62;64;65;67;", "1;0,5;1;1;1;", "n;n;n;n;n;");
        step(1);
        step(1);
        if (c.triplet)
            window->cmdAttrNota_Click(AttributeTriplet);
        edit(c.duration, c.times, c.letter);
        window->cmdModifica_Click(0);
        EXPECT_EQ(voice(Soprano).NoteString, c.notes);
        // '#' becomes the locale's separator, so one table row checks both formats.
        EXPECT_EQ(voice(Soprano).NoteRitString, QString::fromLatin1(c.durations).replace(u'#', locale.decimalPoint()));
        EXPECT_EQ(voice(Soprano).NoteAtValString, c.letters);
        EXPECT_TRUE(modified());
        // M clears the triplet choice and its counter once it has used them.
        if (c.triplet) {
            EXPECT_EQ(window->entry.AttributeIndex, AttributeNone);
            EXPECT_EQ(window->entry.ContaTerz, 0);
        }
    }
}

// Worked from 1/8 = 0.5: times 3 gives 1.5; as a triplet, times 3 gives 0.5 × 2/3 × 3 = 1, and
// alone 0.333…. With letter p the note becomes "00" and the duration text is kept as it was.
INSTANTIATE_TEST_SUITE_P(Table, ComposerModifyTest,
    testing::Values(
        ModifyCase{"EighthTimesThree", false, "1/8", "3", "n", "60;62;64;65;67;", "1;1#5;1;1;1;", "n;n;n;n;n;"},
        ModifyCase{"TripletEighthTimesThree", true, "1/8", "3", "n", "60;62;64;65;67;", "1;1;1;1;1;",
            "n;n;n;n;n;"},
        ModifyCase{"TripletEighth", true, "1/8", "1", "n", "60;62;64;65;67;", "1;0#333333333333333;1;1;1;",
            "n;n;n;n;n;"},
        ModifyCase{"LetterPMakesARest", false, "1/8", "1", "p", "60;00;64;65;67;", "1;0,5;1;1;1;",
            "n;p;n;n;n;"}));

TEST_F(ComposerStepTest, ModifyTakesTheNoteJustPlayed)
{
    fiveQuarters();
    step(1);
    // The key press makes 52 the current note, and M writes it over element 1.
    window->Form_KeyDown('C', 0);
    window->Form_KeyUp('C', 0);
    window->cmdModifica_Click(0);
    EXPECT_EQ(voice(Soprano).NoteString, "52;62;64;65;67;");
    EXPECT_EQ(text("lblActualNote"), "Mi");
}

TEST_F(ComposerStepTest, ModifyWithANoteLetterNeedsANote)
{
    // Element 2 is a rest, so there is no current note to write.
    load(Soprano, "60;00;64;", "1;1;1;", "n;p;n;");
    step(1);
    step(1); // the rest: no current note
    combo("cmbAttributi")->setCurrentText("n");
    window->cmdModifica_Click(0);
    // Letter "n" with no current note leaves every string unchanged.
    EXPECT_EQ(voice(Soprano).NoteString, "60;00;64;");
    EXPECT_EQ(voice(Soprano).NoteAtValString, "n;p;n;");
}

TEST_F(ComposerStepTest, RestStaysARestAfterAKeyPress)
{
    load(Soprano, "60;00;64;", "1;1;1;", "n;p;n;");
    step(1);
    step(1);
    // A key press on a rest does not turn it into a note, but M still takes the new duration.
    window->Form_KeyDown('Q', 0);
    window->Form_KeyUp('Q', 0);
    combo("cmbDurata")->setCurrentText("2/4");
    window->cmdModifica_Click(0);
    EXPECT_EQ(voice(Soprano).NoteString, "60;00;64;");
    EXPECT_EQ(voice(Soprano).NoteRitString, "1;2;1;");
}

TEST_F(ComposerStepTest, EditButtonsActOnlyInStepModeOnTheActiveVoice)
{
    fiveQuarters();
    // The contralto is loaded last and so is active when stepping starts; the test then switches
    // to the soprano outside step mode.
    load(Contralto, "50;", "1;", "n;");
    step(1);
    window->score.VoceAtt = Soprano;
    window->StepMode = false; // another voice was chosen
    edit("2/4", "1", "n");
    control("lblAt")->show();
    window->cmdModifica_Click(0);
    EXPECT_TRUE(control("lblAt")->isHidden()) << "M still hides the triplet accent label";
    window->cmdCancNota_Click();
    window->cmdInsertNote_Click();
    EXPECT_EQ(voice(Soprano).NoteString, "60;62;64;65;67;");
    EXPECT_EQ(voice(Soprano).NoteRitString, "1;1;1;1;1;");
    EXPECT_EQ(voice(Contralto).NoteString, "50;");
}

// --- C ---------------------------------------------------------------------------------------

TEST_F(ComposerStepTest, DeleteShowsTheElementBeforeInFull)
{
    // Stepping three times lands on element 3, which is the one deleted.
    load(Soprano, "60;62;64;", "1;0,5;2;", "n;s;a;");
    step(1);
    step(1);
    step(1);
    window->cmdCancNota_Click();
    EXPECT_EQ(voice(Soprano).NoteString, "60;62;");
    EXPECT_EQ(shown(), "2");
    EXPECT_EQ(window->CurrentNote, 62);
    EXPECT_EQ(text("lblActualNote"), "Re");
    EXPECT_EQ(combo("cmbAttributi")->currentText(), "s");
    // The neighbour's 0,5 shows as "1/8" and its letter as "s", as if it had been stepped onto.
    EXPECT_EQ(combo("cmbDurata")->currentText(), "1/8");
    EXPECT_EQ(text("lblNt"), "2");

    // M right after keeps the neighbour as it is.
    window->cmdModifica_Click(0);
    EXPECT_EQ(voice(Soprano).NoteString, "60;62;");
    // The stored "0,5" text is kept as written.
    EXPECT_EQ(voice(Soprano).NoteRitString, "1;0,5;");
}

TEST_F(ComposerStepTest, DeletingTheFirstElementStaysOnTheNewFirst)
{
    fiveQuarters();
    // A bookmark covering elements 2..3 is added before deleting element 1.
    window->findChild<QListWidget*>("lstBookMark")->addItem(BookmarkItem(2, 3, "tema"));
    step(1);
    // The step's own sound is dropped, so the check below covers only the delete.
    t.midiDevices.clear();
    window->cmdCancNota_Click();
    EXPECT_EQ(voice(Soprano).NoteString, "62;64;65;67;");
    EXPECT_EQ(window->StepIndex, 0);
    EXPECT_EQ(window->CurrentNote, 62);
    EXPECT_EQ(text("lblNini"), "1");
    // Deleting the first element removes the bookmark.
    EXPECT_EQ(window->findChild<QListWidget*>("lstBookMark")->count(), 0);
    EXPECT_TRUE(notes(1).empty()) << "nothing is played";
}

TEST_F(ComposerStepTest, DeletingTheOnlyElementEmptiesTheVoice)
{
    // Boxes and labels whose names end in "T" belong to the tenor.
    load(Tenore, "55;", "1;", "n;");
    step(1);
    window->cmdCancNota_Click();
    EXPECT_TRUE(voice(Tenore).isEmpty());
    EXPECT_EQ(voice(Tenore).NoteRitString, "");
    EXPECT_EQ(text("lblNe"), "");
    EXPECT_EQ(text("lblNt"), "");
    EXPECT_EQ(text("lblNiniT"), "");
    EXPECT_EQ(text("LblNoteStringT"), "");
}

// --- I ---------------------------------------------------------------------------------------

TEST_F(ComposerStepTest, InsertAfterTheLastAppendsAndStepsOntoIt)
{
    for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
        ScopedNumberLocale numbers(locale);
        open();
        // `step(0)` from the start goes to the last element, so the insert appends after it.
        fiveQuarters(Basso);
        step(0);
        window->Form_KeyDown('B', 0);
        window->Form_KeyUp('B', 0);
        // 1/8 times 3 gives 1.5, written with the locale's separator; key 'B' gives note 55, shown
        // as "Sol".
        edit("1/8", "3", "t");
        window->cmdInsertNote_Click();
        EXPECT_EQ(voice(Basso).NoteString, "60;62;64;65;67;55;");
        EXPECT_EQ(voice(Basso).NoteRitString, QStringLiteral("1;1;1;1;1;1") + locale.decimalPoint() + QStringLiteral("5;"));
        EXPECT_EQ(voice(Basso).NoteAtValString, "n;n;n;n;n;t;");
        // `StepIndex` counts from 0 while the label counts from 1, so the new sixth element is
        // index 5 and shows "6".
        EXPECT_EQ(window->StepIndex, 5);
        EXPECT_EQ(shown(), "6");
        EXPECT_EQ(text("lblNt"), "6");
        EXPECT_EQ(text("lblActualNote"), "Sol");
    }
}

TEST_F(ComposerStepTest, InsertWithTheTripletTakesTheEntryValue)
{
    ScopedNumberLocale numbers(PointLocale());
    fiveQuarters();
    step(1);
    window->cmdAttrNota_Click(AttributeTriplet);
    // Letter "p" makes the new element a rest after element 1.
    edit("4/4", "2", "p");
    window->cmdInsertNote_Click();
    EXPECT_EQ(voice(Soprano).NoteString, "60;00;62;64;65;67;");
    // Despite the 4/4 and 2 in the combos, the stored duration starts with 0.666, taken from the
    // entry value.
    EXPECT_EQ(voice(Soprano).NoteRitString.section(u';', 1, 1).left(5), "0.666");
    EXPECT_EQ(window->entry.AttributeIndex, AttributeTriplet) << "insert leaves the triplet chosen";
    EXPECT_EQ(text("lblActualNote"), "P");
}

TEST_F(ComposerStepTest, InsertInTheSopranoMovesLaterBookmarksUp)
{
    fiveQuarters();
    auto* list = window->findChild<QListWidget*>("lstBookMark");
    // The whole-piece item takes row 0, and the two bookmarks take rows 1 and 2.
    list->addItem(WholePieceItem(5, " Intero brano"));
    list->addItem(BookmarkItem(2, 3, "prima"));
    list->addItem(BookmarkItem(3, 4, "tema"));
    step(1);
    step(1);
    // Inserts after element 2. A bookmark end at 3 or beyond moves up by one, and so does a start
    // at 3: 2..3 becomes 2..4 and 3..4 becomes 4..5.
    window->cmdInsertNote_Click();
    EXPECT_EQ(list->item(1)->text(), BookmarkItem(2, 4, "prima"));
    EXPECT_EQ(list->item(2)->text(), BookmarkItem(4, 5, "tema"));
}

} // namespace
