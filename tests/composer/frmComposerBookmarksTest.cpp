/*
 * Drives the composer window's bookmark list through its click handlers. Each test checks the list
 * items, the soprano's range, the dialog boxes shown and the modified mark. An item reads "first ÷
 * last ÷ name" with 1-based element numbers. Item 0 spans the whole soprano and appears together
 * with the first user bookmark. The fixture enters a ten-note soprano and sets Italian prompt
 * texts, so box and item checks compare exact strings. Parameterised suites cover typed names,
 * stale items and moves, and the last test reaches the handlers through real mouse events.
 */
#include "composer/ComposerFixture.h"

#include "composer/model/Bookmarks.h"

#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

using Shown = ScriptedDialogs::Shown;

// Builds expected strings from UTF-8 literals, which carry the ÷ separator and accented letters
// such as the one in "più".
QString item(const char* text)
{
    return QString::fromUtf8(text);
}

// A soprano of ten notes and the texts of the bookmark boxes.
struct ComposerBookmarksTest : ComposerFixture {
    // The texts are set before the notes are entered, so item 0 already uses the whole-piece name.
    // Ten notes give the soprano elements 1 to 10, which is why item 0 reads "1 ÷ 10". Hiding
    // lblModificato last means later modified() checks see only marks made by the test itself.
    ComposerBookmarksTest()
    {
        MessageTexts& texts = t.state.language.Texts;
        texts.WholePieceBookmarkName = QStringLiteral(" Intero brano");
        texts.BookmarkNamePrompt = QStringLiteral("Nome del riferimento");
        texts.MsgBadBookmarkName = QStringLiteral("Nome non valido");
        texts.MsgBadNewName = QStringLiteral("Nuovo nome non valido");
        texts.RenameBookmarkTitle = QStringLiteral("Rinomina");
        texts.RenamePrompt = QStringLiteral("Nuovo nome");
        // The question ends in a blank because the handler appends the item text and then " ?".
        // The delete test expects "Eliminare 3 ÷ 8 ÷ tema ?".
        texts.DeleteBookmarkQuestion = QStringLiteral("Eliminare ");
        enter({60, 62, 64, 65, 67, 69, 71, 72, 74, 76});
        control(QStringLiteral("lblModificato"))->hide();
    }

    QListWidget* list() const { return control<QListWidget>(QStringLiteral("lstBookMark")); }
    QStringList items() const
    {
        QStringList texts;
        // Reads every row in order, so one equality check catches a wrong order, a missing item or
        // an extra item.
        for (int row = 0; row < list()->count(); ++row)
            texts << list()->item(row)->text();
        return texts;
    }
    // Replaces the rows directly without going through Add. This lets a test plant items with
    // irregular spacing or with text that cannot be parsed.
    void setItems(const QStringList& texts)
    {
        list()->clear();
        list()->addItems(texts);
    }
    void select(int row) { list()->setCurrentRow(row); }
    // Returns -1 when nothing is selected, otherwise the row of the first selected item.
    int selected() const
    {
        const QList<QListWidgetItem*> rows = list()->selectedItems();
        return rows.isEmpty() ? -1 : list()->row(rows.first());
    }

    // The soprano's range, 1-based, as the boxes and the stepper set it.
    void setRange(int first, int last)
    {
        window->score.voices[Soprano].NoteStart = first - 1;
        window->score.voices[Soprano].NoteEnd = last - 1;
        setBox(QStringLiteral("lblNini"), QString::number(first));
        setBox(QStringLiteral("lblNfine"), QString::number(last));
    }
    void expectRange(int first, int last)
    {
        EXPECT_EQ(voice(Soprano).NoteStart, first - 1);
        EXPECT_EQ(voice(Soprano).NoteEnd, last - 1);
        EXPECT_EQ(text("lblNini"), QString::number(first));
        EXPECT_EQ(text("lblNfine"), QString::number(last));
    }

    // The name must be queued before the click, because Add asks for it at once through the
    // scripted dialogs.
    void add(int first, int last, const QString& name)
    {
        setRange(first, last);
        t.dialogs.answerInput(name);
        window->cmdAddBm_Click();
    }
    // Playback is signalled only by cmdPlay's caption. Play and Delete do nothing while it reads
    // "Stop", but Modify and Hide still act.
    void setPlaying(bool playing)
    {
        control<QPushButton>(QStringLiteral("cmdPlay"))->setText(playing ? "Stop" : "Play");
    }
    // Uses isHidden rather than isVisible, because the window itself is not shown in most tests
    // and isVisible would then be false.
    bool frameShown() const { return !control(QStringLiteral("frBookMark"))->isHidden(); }
    const std::deque<Shown>& boxes() const { return t.dialogs.shown(); }
};

// --- adding -------------------------------------------------------------------------------

TEST_F(ComposerBookmarksTest, AddStoresTheRangeBelowTheWholeMelody)
{
    ASSERT_FALSE(frameShown());
    // The blanks around "tema" are expected to be trimmed away in the stored item.
    add(3, 8, "  tema  ");

    EXPECT_EQ(items(), (QStringList{item("1 ÷ 10 ÷ Intero brano"), item("3 ÷ 8 ÷ tema")}));
    EXPECT_TRUE(frameShown());
    EXPECT_TRUE(modified());
    // Add shows exactly one input box, with an empty title and no proposed text.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].kind, Shown::Input);
    EXPECT_EQ(boxes()[0].text, "Nome del riferimento");
    EXPECT_EQ(boxes()[0].title, "");
    EXPECT_EQ(boxes()[0].proposed, "");

    // A duplicate name is accepted, and item 0 is not added a second time.
    add(1, 2, "tema");
    EXPECT_EQ(items(), (QStringList{item("1 ÷ 10 ÷ Intero brano"), item("3 ÷ 8 ÷ tema"), item("1 ÷ 2 ÷ tema")}))
        << "names need not be unique, and item 0 is added once";
}

struct NameCase {
    const char* name;
    const char* typed;
    const char* stored; // the name in the item; none when the name is refused or empty
    bool refused;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

struct ComposerBookmarkAddNameTest : ComposerBookmarksTest, testing::WithParamInterface<NameCase> {};

// The typed name is trimmed and then cut to twelve characters before it is checked. For example,
// "abcdefghijkl;x" loses its semicolon in the cut and is accepted as "abcdefghijkl". A name that
// is blank, cancelled or refused adds no item at all, not even item 0. The melody is still marked
// as modified in every one of these cases.
TEST_P(ComposerBookmarkAddNameTest, NameIsTrimmedCutAndChecked)
{
    const NameCase& c = GetParam();
    add(3, 8, item(c.typed));
    if (c.stored)
        EXPECT_EQ(items(), (QStringList{item("1 ÷ 10 ÷ Intero brano"), item("3 ÷ 8 ÷ ") + item(c.stored)}));
    else
        EXPECT_TRUE(items().isEmpty());
    // Only a refused name shows the "Nome non valido" message; a blank or cancelled answer shows
    // nothing.
    EXPECT_EQ(t.dialogs.messages(), c.refused ? QStringList{"Nome non valido"} : QStringList{});
    EXPECT_TRUE(modified()) << "asking for the name already marks the melody";
    EXPECT_TRUE(frameShown());
}

INSTANTIATE_TEST_SUITE_P(Names, ComposerBookmarkAddNameTest,
    testing::Values(NameCase{"CutTo12", "abcdefghijklmno", "abcdefghijkl", false},
        NameCase{"SemicolonAfterThe12th", "abcdefghijkl;x", "abcdefghijkl", false},
        NameCase{"AccentedLetter", "perché", "perché", false},
        NameCase{"Semicolon", "te;ma", nullptr, true},
        NameCase{"Separator", "a÷b", nullptr, true},
        NameCase{"OutsideTheFilesCodePage", "日", nullptr, true},
        NameCase{"Tab", "a\tb", nullptr, true},
        NameCase{"Blanks", "   ", nullptr, false},
        NameCase{"Cancelled", "", nullptr, false}));

TEST_F(ComposerBookmarksTest, AddNeedsASopranoToStore)
{
    // Reset empties the soprano, so Add returns before asking for a name and leaves the frame
    // hidden.
    window->cmdReset_Click();
    window->cmdAddBm_Click();
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(items().isEmpty());
    EXPECT_FALSE(frameShown());
}

// Item 0 tracks the soprano's length: one more note takes it from 10 to 11, and two deletions
// bring it to 9. The user bookmark "3 ÷ 8" keeps its numbers throughout.
TEST_F(ComposerBookmarksTest, WholeMelodyItemFollowsTheSoprano)
{
    add(3, 8, "tema");
    enter({77});
    EXPECT_EQ(items()[0], item("1 ÷ 11 ÷ Intero brano"));
    window->cmdCanc_Click();
    window->cmdCanc_Click();
    EXPECT_EQ(items()[0], item("1 ÷ 9 ÷ Intero brano"));
    EXPECT_EQ(items()[1], item("3 ÷ 8 ÷ tema")) << "user bookmarks keep their numbers";
}

TEST_F(ComposerBookmarksTest, ResetClearsTheList)
{
    add(3, 8, "tema");
    window->cmdReset_Click();
    EXPECT_TRUE(items().isEmpty());
}

// --- playing ------------------------------------------------------------------------------

TEST_F(ComposerBookmarksTest, DoubleClickMakesTheBookmarkTheRange)
{
    add(3, 8, "tema");
    setRange(1, 10);
    window->StepMode = true;
    select(1);
    window->lstBookMark_DblClick();
    expectRange(3, 8);
    EXPECT_FALSE(window->StepMode);

    select(0);
    window->cmdPlayBm_Click();
    expectRange(1, 10);
}

// The active voice is switched to contralto first, so this checks that the bookmark plays on the
// soprano and switches the active voice back to it. Elements 3 to 8 of the melody 60, 62, 64, 65,
// 67, 69, 71, 72, 74, 76 are 64, 65, 67, 69, 71 and 72.
TEST_F(ComposerBookmarksTest, PlayingABookmarkPlaysItsRangeOnTheSoprano)
{
    add(3, 8, "tema");
    selectVoice(Contralto);
    enter({48});
    setRange(1, 10);
    // Clearing the devices drops the notes sent while entering the contralto's note, so only the
    // playback is counted.
    t.midiDevices.clear();
    select(1);

    window->lstBookMark_DblClick();

    std::vector<int> played;
    // Note-offs are sent as velocity 0, so only events with a positive velocity are counted as
    // played notes.
    for (const auto& [time, note, velocity] : notes(1))
        if (velocity > 0)
            played.push_back(note);
    EXPECT_EQ(played, (std::vector<int>{64, 65, 67, 69, 71, 72}));
    EXPECT_EQ(window->VoceAtt(), "soprano");
    EXPECT_EQ(text("cmdPlay"), "Play") << "the call returns when the playback has ended";
    expectRange(3, 8);
    EXPECT_EQ(text("LblNoteString"), "Do;Re;Mi;Fa;Sol;La;Si;Do;");
}

TEST_F(ComposerBookmarksTest, PlayNeedsASelectionAndNoPlayback)
{
    add(3, 8, "tema");
    // A range of 2 to 4 that stays unchanged shows that the handler did nothing.
    setRange(2, 4);
    list()->clearSelection();
    window->cmdPlayBm_Click();
    expectRange(2, 4);

    select(1);
    // With the caption reading "Stop" the double click is ignored, and step mode is left as it
    // was.
    setPlaying(true);
    window->StepMode = true;
    window->lstBookMark_DblClick();
    expectRange(2, 4);
    EXPECT_TRUE(window->StepMode);
}

struct StaleCase {
    const char* name;
    const char* item;
    int first; // the range played; 0 when the item plays nothing
    int last;
};

void PrintTo(const StaleCase& c, std::ostream* os)
{
    *os << c.name;
}

struct ComposerStaleBookmarkTest : ComposerBookmarksTest, testing::WithParamInterface<StaleCase> {};

// Items may be stale or damaged. Against a ten-note soprano, "8 ÷ 14" is clipped to 8 to 10, while
// "11 ÷ 14" lies entirely past the end and is ignored. Items without separators or with a
// non-numeric part also leave the range at 2 to 4.
TEST_P(ComposerStaleBookmarkTest, PlaysOnlyElementsTheSopranoHas)
{
    const StaleCase& c = GetParam();
    setItems({item("1 ÷ 10 ÷ Intero brano"), item(c.item)});
    setRange(2, 4);
    select(1);
    window->lstBookMark_DblClick();
    if (c.first)
        expectRange(c.first, c.last);
    else
        expectRange(2, 4);
}

INSTANTIATE_TEST_SUITE_P(Items, ComposerStaleBookmarkTest,
    testing::Values(StaleCase{"PastTheShortenedEnd", "8 ÷ 14 ÷ accorciato", 8, 10},
        StaleCase{"WhollyBeyondTheEnd", "11 ÷ 14 ÷ oltre", 0, 0}, StaleCase{"NoSeparators", "rotto", 0, 0},
        StaleCase{"NoNumber", "3 ÷ x ÷ rotto", 0, 0}, StaleCase{"Empty", "", 0, 0}));

// --- deleting -----------------------------------------------------------------------------

TEST_F(ComposerBookmarksTest, DeleteAsksAndRemovesTheItem)
{
    // Two bookmarks make row 1 the older "tema", so this checks that the removed row is the
    // selected one.
    add(3, 8, "tema");
    add(1, 2, "inizio");
    control(QStringLiteral("lblModificato"))->hide();
    // Drops the input boxes left by the two adds, so boxes() holds only what Delete shows.
    t.dialogs.clear();
    select(1);

    // No Yes answer is queued, so the question is answered No and the item stays.
    window->cmdDelBm_Click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].kind, Shown::Question);
    EXPECT_EQ(boxes()[0].text, item("Eliminare 3 ÷ 8 ÷ tema ?"));
    EXPECT_EQ(items().size(), 3) << "No keeps it";
    EXPECT_FALSE(modified());

    t.dialogs.answerYesNo(true);
    window->cmdDelBm_Click();
    EXPECT_EQ(items(), (QStringList{item("1 ÷ 10 ÷ Intero brano"), item("1 ÷ 2 ÷ inizio")}));
    EXPECT_TRUE(modified());
}

TEST_F(ComposerBookmarksTest, DeletingTheOnlyBookmarkEmptiesTheList)
{
    // Removing the last user bookmark removes item 0 too, leaving the list empty.
    add(3, 8, "tema");
    select(1);
    t.dialogs.answerYesNo(true);
    window->cmdDelBm_Click();
    EXPECT_TRUE(items().isEmpty());
}

// Each of the three clicks is blocked for a different reason: no selection, item 0 selected, and
// playback running. The empty boxes() shows that none of them even asked the question.
TEST_F(ComposerBookmarksTest, DeleteLeavesItemZeroAndWaitsForPlaybackAndASelection)
{
    add(3, 8, "tema");
    t.dialogs.clear();
    list()->clearSelection();
    window->cmdDelBm_Click();
    select(0);
    window->cmdDelBm_Click();
    select(1);
    setPlaying(true);
    window->cmdDelBm_Click();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(items().size(), 2);
}

// --- modifying, moving, renaming, hiding --------------------------------------------------

TEST_F(ComposerBookmarksTest, ModifyStoresTheCurrentRangeUnderTheSameName)
{
    add(3, 8, "tema");
    add(1, 2, "inizio");
    control(QStringLiteral("lblModificato"))->hide();
    setRange(4, 9);
    setPlaying(true);
    select(1);
    window->cmdModBm_Click();
    EXPECT_EQ(items(), (QStringList{item("1 ÷ 10 ÷ Intero brano"), item("4 ÷ 9 ÷ tema"), item("1 ÷ 2 ÷ inizio")}));
    EXPECT_EQ(selected(), 1);
    EXPECT_TRUE(modified());

    control(QStringLiteral("lblModificato"))->hide();
    select(0);
    window->cmdModBm_Click();
    EXPECT_EQ(items()[0], item("1 ÷ 10 ÷ Intero brano"));
    EXPECT_FALSE(modified());
}

// An item that cannot be parsed stops both Modify and Rename before any box is shown or any mark
// is made.
TEST_F(ComposerBookmarksTest, ModifyAndRenameLeaveADamagedItem)
{
    setItems({item("1 ÷ 10 ÷ Intero brano"), item("rotto")});
    select(1);
    window->cmdModBm_Click();
    window->cmdRenameBm_Click();
    EXPECT_EQ(items()[1], "rotto");
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(modified());
}

struct MoveCase {
    const char* name;
    int userItems;
    int row;
    // Index 0 is the up button and index 1 is the down button.
    int index; // 0 up, 1 down
    std::vector<int> order; // the user items by their first number, after the click
    int selectedAfter;
    bool marked;
};

void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

struct ComposerBookmarkMoveTest : ComposerBookmarksTest, testing::WithParamInterface<MoveCase> {};

// Bookmark n is added with first number n, so parsing each row's first number recovers the order
// after the click.
TEST_P(ComposerBookmarkMoveTest, MovesUserItemsBelowItemZero)
{
    const MoveCase& c = GetParam();
    for (int n = 1; n <= c.userItems; ++n)
        add(n, 10, QStringLiteral("b%1").arg(n));
    control(QStringLiteral("lblModificato"))->hide();
    select(c.row);
    window->cmdMbUd_Click(c.index);

    std::vector<int> order;
    for (int row = 1; row < list()->count(); ++row)
        order.push_back(ParseBookmark(list()->item(row)->text())->first);
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(items()[0], item("1 ÷ 10 ÷ Intero brano"));
    EXPECT_EQ(selected(), c.selectedAfter);
    EXPECT_EQ(modified(), c.marked);
}

// A single bookmark never moves and never marks the melody. With two or more, any click marks it,
// even when the item is already at the edge and stays where it is. The selection follows the moved
// item, and item 0 never moves.
INSTANTIATE_TEST_SUITE_P(Moves, ComposerBookmarkMoveTest,
    testing::Values(MoveCase{"OneBookmarkNeverMoves", 1, 1, 0, {1}, 1, false},
        MoveCase{"OneBookmarkNeverMovesDown", 1, 1, 1, {1}, 1, false},
        MoveCase{"UpperCannotGoUp", 2, 1, 0, {1, 2}, 1, true},
        MoveCase{"LowerCannotGoDown", 2, 2, 1, {1, 2}, 2, true},
        MoveCase{"UpperGoesDown", 2, 1, 1, {2, 1}, 2, true},
        MoveCase{"LowerGoesUp", 2, 2, 0, {2, 1}, 1, true},
        MoveCase{"ItemZeroStays", 2, 0, 1, {1, 2}, 0, true},
        MoveCase{"MiddleGoesUp", 3, 2, 0, {2, 1, 3}, 1, true}));

TEST_F(ComposerBookmarksTest, RenameProposesTheOldNameAndKeepsTheNumbers)
{
    // The planted item has irregular spacing. The old name is still found as "tema", and the
    // number part is kept exactly as written.
    setItems({item("1 ÷ 10 ÷ Intero brano"), item(" 3 ÷  8 ÷tema")});
    select(1);
    t.dialogs.answerInput(QStringLiteral("  un nome più lungo  "));
    window->cmdRenameBm_Click();

    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Nuovo nome");
    EXPECT_EQ(boxes()[0].title, "Rinomina");
    EXPECT_EQ(boxes()[0].proposed, "tema");
    // The new name has more than twelve characters but is kept whole, because Rename only trims
    // while Add also cuts.
    EXPECT_EQ(items()[1], item(" 3 ÷  8 ÷ un nome più lungo")) << "trimmed, not cut";
    EXPECT_TRUE(modified());

    // Item 0 can be renamed, but any change to the soprano rebuilds it with the whole-piece name.
    select(0);
    t.dialogs.answerInput(QStringLiteral("Tutto"));
    window->cmdRenameBm_Click();
    EXPECT_EQ(items()[0], item("1 ÷ 10 ÷ Tutto"));
    enter({77});
    EXPECT_EQ(items()[0], item("1 ÷ 11 ÷ Intero brano")) << "until item 0 is rebuilt";
}

struct ComposerBookmarkRenameTest : ComposerBookmarksTest, testing::WithParamInterface<NameCase> {};

// Rename refuses more characters than Add does: the file separators, line breaks, points, brackets
// and percent signs. It shows its own message and leaves the item and the modified mark unchanged.
TEST_P(ComposerBookmarkRenameTest, RefusesNamesTheItemOrTheFileCannotCarry)
{
    add(3, 8, "tema");
    control(QStringLiteral("lblModificato"))->hide();
    select(1);
    t.dialogs.answerInput(item(GetParam().typed));
    window->cmdRenameBm_Click();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"Nuovo nome non valido"});
    EXPECT_EQ(items()[1], item("3 ÷ 8 ÷ tema"));
    EXPECT_FALSE(modified());
}

INSTANTIATE_TEST_SUITE_P(Names, ComposerBookmarkRenameTest,
    testing::Values(NameCase{"Separator", "a÷b", nullptr, true},
        NameCase{"OutsideTheFilesCodePage", "日", nullptr, true}, NameCase{"Tab", "a\tb", nullptr, true},
        NameCase{"LineBreak", "a\r\nb", nullptr, true}, NameCase{"Point", "a.b", nullptr, true},
        NameCase{"Brackets", "(x)", nullptr, true}, NameCase{"Percent", "50%", nullptr, true}));

TEST_F(ComposerBookmarksTest, RenameDoesNothingWithoutANameOrASelection)
{
    add(3, 8, "tema");
    control(QStringLiteral("lblModificato"))->hide();
    t.dialogs.clear();
    select(1);
    // A blank answer is treated like a cancel: the item is unchanged and no message is shown.
    t.dialogs.answerInput(QStringLiteral("   "));
    window->cmdRenameBm_Click();
    EXPECT_EQ(items()[1], item("3 ÷ 8 ÷ tema"));
    EXPECT_TRUE(t.dialogs.messages().isEmpty());

    list()->clearSelection();
    // With no selection, Rename returns before showing a box, so the count stays at the one box
    // from the blank answer.
    window->cmdRenameBm_Click();
    EXPECT_EQ(boxes().size(), 1u) << "no second box";
    EXPECT_FALSE(modified());
}

TEST_F(ComposerBookmarksTest, HideClosesTheFrame)
{
    add(3, 8, "tema");
    setPlaying(true);
    // Hide works during playback and keeps the list items.
    window->cmdHideBm_Click();
    EXPECT_FALSE(frameShown());
    EXPECT_EQ(items().size(), 2) << "the list stays";
}

// --- what step editing calls --------------------------------------------------------------

TEST_F(ComposerBookmarksTest, InsertMovesLaterBookmarksWithTheirMusic)
{
    // Inserting at position 4: "3 ÷ 8" spans it and grows to "3 ÷ 9", "1 ÷ 2" lies before it and
    // is unchanged, and "5 ÷ 9" moves whole to "6 ÷ 10". Item 0 is left as it was, and the
    // selection stays on row 2.
    setItems({item("1 ÷ 11 ÷ Intero brano"), item("3 ÷ 8 ÷ a"), item("1 ÷ 2 ÷ b"), item("5 ÷ 9 ÷ c")});
    select(2);
    window->RenumberBookmarksAfterInsert(4);
    EXPECT_EQ(items(), (QStringList{item("1 ÷ 11 ÷ Intero brano"), item("3 ÷ 9 ÷ a"), item("1 ÷ 2 ÷ b"),
                           item("6 ÷ 10 ÷ c")}));
    EXPECT_EQ(selected(), 2);

    window->ClearBookmarks();
    EXPECT_TRUE(items().isEmpty());
}

// --- the controls reach their callbacks ---------------------------------------------------

TEST_F(ComposerBookmarksTest, ButtonsAndDoubleClickReachTheirCallbacks)
{
    // The window must be exposed before mouse clicks and item geometry mean anything.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    setRange(3, 8);
    t.dialogs.answerInput(QStringLiteral("tema"));
    QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdAddBm")), Qt::LeftButton);
    ASSERT_EQ(items().size(), 2);

    setRange(1, 10);
    // Lets the list lay out its rows, so visualItemRect returns a non-empty rectangle.
    QApplication::processEvents();
    const QRect row = list()->visualItemRect(list()->item(1));
    ASSERT_FALSE(row.isEmpty());
    // A single click selects row 1 first, because the double-click handler acts on the selected
    // row.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, row.center());
    // Sends the double click straight to the viewport at the row's centre, with global coordinates
    // mapped from the viewport.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, row.center(), list()->viewport()->mapToGlobal(row.center()),
        Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(list()->viewport(), &doubleClick);
    expectRange(3, 8);

    setRange(2, 5);
    QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdModBm")), Qt::LeftButton);
    EXPECT_EQ(items()[1], item("2 ÷ 5 ÷ tema"));

    QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdHideBm")), Qt::LeftButton);
    EXPECT_FALSE(frameShown());
}

} // namespace
