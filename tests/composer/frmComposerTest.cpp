/*
 * Tests for the composer window as a whole: what loading sets up, taking the melody folder from
 * settings, closing, the note-name menu, toolbar hover and help, keyboard and mouse handling, what
 * the chooser reads, and opening from the main window. Most tests use the window the fixture has
 * already opened and inspect controls by object name. Recorded MIDI messages, dialogs, help
 * requests and settings come from the fixture's `t`. Playback is simulated by setting the Play
 * button's caption to "Stop".
 */
#include "composer/ComposerFixture.h"

#include "reading/TRmainF.h"
#include "ui/BackColour.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>
#include <ostream>

namespace {

constexpr std::uint32_t ProgramChange(int program, int channel)
{
    // Builds a short MIDI message in one 32-bit word: status 0xC0 plus channel in the low byte,
    // program in the next. For program 16 on channel 1: 0xC1 + 16 × 256 = 0x10C1.
    return 0xC0u + std::uint32_t(channel) + std::uint32_t(program) * 256u;
}

struct ComposerWindowTest : ComposerFixture {
    QAction* item(const char* name) const { return control<QAction>(QString::fromLatin1(name)); }
    QWidget* toolButton(int n) const { return control(QStringLiteral("ToolButton%1").arg(n)); }
    // The window treats a "Stop" caption as a playback in progress.
    void setPlaying() { control<QPushButton>(QStringLiteral("cmdPlay"))->setText("Stop"); }
};

// --- loading ------------------------------------------------------------------------------------

TEST_F(ComposerWindowTest, LoadGivesEveryVoiceTheMainInstrument)
{
    // Set before `open` so that loading sends this instrument.
    t.state.instruments.CurrentInstrument = 16;
    open();

    std::vector<std::uint32_t> sent;
    for (const auto& e : loadMessages)
        sent.push_back(e.value);
    // One program change per channel 0 to 3, in channel order.
    EXPECT_EQ(sent, (std::vector<std::uint32_t>{ProgramChange(16, 0), ProgramChange(16, 1), ProgramChange(16, 2),
                        ProgramChange(16, 3)}));
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(text(QStringLiteral("lblInstr(%1)").arg(v)), "16-Hammond Organ");
    EXPECT_EQ(window->StrumS(), 16);
    EXPECT_EQ(window->StrumB(), 16);
}

TEST_F(ComposerWindowTest, LoadSetsTheEntryPanelAndTheWindowsState)
{
    EXPECT_EQ(text("lblActNote"), "Do");
    EXPECT_EQ(text("Velocit\u00e0"), "60");
    EXPECT_EQ(text("lblSemitoni"), "0");
    EXPECT_EQ(text("PausaPer"), "1");
    EXPECT_EQ(control<QComboBox>(QStringLiteral("Pulsazioni"))->currentText(), "2");
    EXPECT_EQ(control<QComboBox>(QStringLiteral("DurataPulsazioni"))->currentText(), "4");
    EXPECT_EQ(window->BarAccents, "ab");
    EXPECT_EQ(BackColour(control(QStringLiteral("cmdSimbNote(2)"))), QColor(10, 254, 10));
    EXPECT_EQ(window->NormalButtonColor, BackColour(control(QStringLiteral("cmdSimbNote(0)"))));
    EXPECT_EQ(window->entry.BaseDuration, 1);
    EXPECT_EQ(window->entry.AttributeIndex, AttributeNone);
    EXPECT_EQ(window->VoceAtt(), "soprano");
    EXPECT_EQ(window->VoceAttivaCaption(1), "C");
    EXPECT_EQ(window->CloseButtonColor, BackColour(control(QStringLiteral("cmdCm"))));
    EXPECT_TRUE(t.state.windows.ComposerOpen);
    EXPECT_EQ(t.ctx.chooserComposer, window.get());
    // The names of all of these must start hidden.
    for (const char* hidden : {"lblModificato", "lblAt", "lblIncolla", "frBookMark", "Fr2", "frmModifica", "frMetro",
             "lblDebug", "lblAccidente", "Secondo(0)"})
        EXPECT_TRUE(control(QString::fromLatin1(hidden))->isHidden()) << hidden;
}

TEST_F(ComposerWindowTest, LoadCopiesCaptionsAndTooltipsOfTheMainWindow)
{
    // The main window exists before the composer opens, so the composer copies captions from it.
    // Each caption goes to both the plain item and its "Cont" twin.
    TRmainF main(t.ctx);
    main.findChild<QAction*>(QStringLiteral("mnuPiano"))->setText("Piano!");
    main.findChild<QAction*>(QStringLiteral("mnuOrgano"))->setText("Organ!");
    main.findChild<QWidget*>(QStringLiteral("ToolButton5"))->setToolTip("Instrument tip");
    main.findChild<QWidget*>(QStringLiteral("ToolButton7"))->setToolTip("Help tip");
    open();

    EXPECT_EQ(item("mnuPiano")->text(), "Piano!");
    EXPECT_EQ(item("mnuPianoCont")->text(), "Piano!");
    EXPECT_EQ(item("mnuOrgano")->text(), "Organ!");
    EXPECT_EQ(item("mnuOrganoCont")->text(), "Organ!");
    // The main window's ToolButton5 and ToolButton7 tips go to the composer's ToolButton2 and
    // ToolButton6.
    EXPECT_EQ(toolButton(2)->toolTip(), "Instrument tip");
    EXPECT_EQ(toolButton(6)->toolTip(), "Help tip");
    EXPECT_EQ(text("cmdDelete"), text("cmdDelBm"));
}

struct FolderCase {
    std::optional<const char*> lastDir; // none: no value stored
    const char* folder;                 // below the program folder when it starts without "/"
};

void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << (c.lastDir ? *c.lastDir : "(none)");
}

struct ComposerFolderTest : ComposerFixture, testing::WithParamInterface<FolderCase> {};

TEST_P(ComposerFolderTest, MelodyFolderComesFromLastDir)
{
    const FolderCase c = GetParam();
    QMap<QString, QString> values{{"Language", "it"}};
    if (c.lastDir)
        values["LastDir"] = QString::fromUtf8(*c.lastDir);
    // Settings are written before `open`, and `dialogs` is cleared so that only messages raised by
    // loading are counted.
    t.writeSettings(values);
    t.dialogs.clear();
    open();
    const QString folder = QString::fromUtf8(c.folder);
    // A relative folder is resolved against the program path.
    EXPECT_EQ(t.state.folders.MelodyFolder, folder.startsWith('/') ? folder : t.ctx.programPath(folder));
    // a missing value is the settings store's to report
    EXPECT_EQ(t.dialogs.messages().size(), c.lastDir ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ComposerFolderTest, testing::Values(
    FolderCase{std::nullopt, "Melodie/Demo/"},
    FolderCase{"", "Melodie/Demo/"},
    FolderCase{"/home/pupil/Melodie/", "/home/pupil/Melodie/"},
    // a folder written without its final "/" still gets one
    FolderCase{"/home/pupil/Melodie", "/home/pupil/Melodie/"}));

// --- closing --------------------------------------------------------------------------------------

struct CloseCase {
    // Whether the voice was changed before closing.
    bool modified;
    // The scripted reply to the discard question.
    bool answerYes;
    bool playing;
    // Whether the discard question is expected.
    bool asked;
    // Whether `close()` is expected to succeed.
    bool closes;
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << (c.modified ? "modified" : "unmodified") << (c.answerYes ? ", Yes" : ", No")
        << (c.playing ? ", playing" : "");
}

struct ComposerCloseTest : ComposerWindowTest, testing::WithParamInterface<CloseCase> {};

TEST_P(ComposerCloseTest, ClosesOnlyWhenIdleAndNotDiscardingUnasked)
{
    const CloseCase c = GetParam();
    // On a successful close, instrument 5 is sent on channel 0 and the melody folder is stored as
    // LastDir.
    t.state.instruments.CurrentInstrument = 5;
    t.state.folders.MelodyFolder = "/home/pupil/Melodie/";
    t.state.hover.HoverControlName = "cmdcm";
    if (c.modified)
        window->cmdInsNota_Click();
    if (c.playing)
        setPlaying();
    t.dialogs.answerYesNo(c.answerYes);
    window->show();
    // Drops the load's messages, so `sent` holds only what the close sends.
    t.midiDevices.clear();

    EXPECT_EQ(window->close(), c.closes);

    ASSERT_EQ(t.dialogs.shown().size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(t.dialogs.shown()[0].kind, ScriptedDialogs::Shown::Question);
        EXPECT_EQ(t.dialogs.shown()[0].text, "Discard?");
    }
    // A refused close leaves LastDir at the demo path written at load.
    EXPECT_EQ(t.settings.ReadRegString("LastDir"), c.closes ? "/home/pupil/Melodie/" : t.ctx.programPath("Melodie/Demo/"));
    const std::vector<Event> sent = messages();
    if (c.closes) {
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].value, ProgramChange(5, 0));
    } else {
        EXPECT_TRUE(sent.empty());
    }
    EXPECT_EQ(t.state.windows.ComposerOpen, !c.closes);
    EXPECT_EQ(t.ctx.chooserComposer == nullptr, c.closes);
    EXPECT_EQ(t.state.hover.HoverControlName.isEmpty(), c.closes);
}

INSTANTIATE_TEST_SUITE_P(Matrix, ComposerCloseTest, testing::Values(
    CloseCase{false, false, false, false, true},
    CloseCase{true, false, false, true, false},
    CloseCase{true, true, false, true, true},
    // a playback keeps the window open: no question is asked for nothing
    CloseCase{false, true, true, false, false},
    CloseCase{true, true, true, false, false}));

TEST_F(ComposerWindowTest, CloseButtonAndFileMenuClose)
{
    window->show();
    window->cmdCm_Click();
    EXPECT_FALSE(window->isVisible());
    window->show();
    item("mnuChiudi")->trigger();
    EXPECT_FALSE(window->isVisible());
}

// --- note names ------------------------------------------------------------------------------------

TEST_F(ComposerWindowTest, NoteNameItemsSetTheProgramsStyleAndAreTicked)
{
    // The two items act as a ticked pair, and each sets the program-wide note-name style.
    item("mnuNotAnglo")->trigger();
    EXPECT_TRUE(t.state.language.EnglishNoteNames);
    EXPECT_TRUE(item("mnuNotAnglo")->isChecked());
    EXPECT_FALSE(item("mnuNotLat")->isChecked());

    item("mnuNotLat")->trigger();
    EXPECT_FALSE(t.state.language.EnglishNoteNames);
    EXPECT_TRUE(item("mnuNotLat")->isChecked());
    EXPECT_FALSE(item("mnuNotAnglo")->isChecked());

    // another window changed the style meanwhile
    t.state.language.EnglishNoteNames = true;
    // Activating the window re-reads the style, so the ticks follow changes made by other windows.
    window->Form_Activate();
    EXPECT_TRUE(item("mnuNotAnglo")->isChecked());
    EXPECT_FALSE(item("mnuNotLat")->isChecked());
}

// --- toolbar, help and hover looks ------------------------------------------------------------

TEST_F(ComposerWindowTest, HoverRaisesOneToolbarImageAtATime)
{
    // Returns the raised image, or null when no image is raised.
    const auto raised = [this] { return t.state.hover.HoverActive ? t.state.hover.HoverImage.data() : nullptr; };
    window->ShToolbar_MouseMove();
    EXPECT_EQ(t.state.hover.HoverControlName, "ShToolbar");
    window->ToolButton1_MouseMove();
    EXPECT_EQ(raised(), toolButton(1));
    window->ToolButton2_MouseMove();
    EXPECT_EQ(raised(), toolButton(2));
    window->ToolButton3_MouseMove();
    EXPECT_EQ(raised(), toolButton(3));
    EXPECT_EQ(t.state.hover.HoverControlName, "toolbutton3");

    // straight from 3 to 1, skipping 2: 3 stays up
    window->ToolButton1_MouseMove();
    EXPECT_EQ(raised(), toolButton(3));
    EXPECT_EQ(t.state.hover.HoverControlName, "toolbutton1");

    window->Form_MouseMove();
    EXPECT_EQ(raised(), nullptr);
    EXPECT_TRUE(t.state.hover.HoverControlName.isEmpty());
}

TEST_F(ComposerWindowTest, ToolbarWorksOnlyWhileNothingPlays)
{
    window->ToolButton6_MouseMove();
    setPlaying();
    // While playing, the click does nothing at all, not even lowering the image.
    window->ToolButton6_Click();
    EXPECT_TRUE(t.help.requests.empty());
    EXPECT_TRUE(t.state.hover.HoverActive) << "the image stays up";

    control<QPushButton>(QStringLiteral("cmdPlay"))->setText("Play");
    window->ToolButton6_Click();
    // Help opens topic 9 of the language's help file.
    EXPECT_EQ(t.help.requests, (std::vector<RecordingHelpViewer::Request>{{t.state.language.HelpFile, 9}}));
    EXPECT_FALSE(t.state.hover.HoverActive);
}

TEST_F(ComposerWindowTest, F1OpensTheComposersHelpTopic)
{
    window->show();
    window->activateWindow();
    // F1 reaches the window only once it is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(t.help.requests, (std::vector<RecordingHelpViewer::Request>{{t.state.language.HelpFile, 9}}));
}

TEST_F(ComposerWindowTest, ClosingPutsBackARaisedToolbarImage)
{
    window->show();
    window->ToolButton4_MouseMove();
    ASSERT_TRUE(t.state.hover.HoverActive);
    window->close();
    EXPECT_FALSE(t.state.hover.HoverActive);
    EXPECT_TRUE(t.state.hover.HoverControlName.isEmpty());
}

TEST_F(ComposerWindowTest, ToolbarHandleShowsAndHidesTheToolbar)
{
    window->ShToolbar_Click();
    EXPECT_TRUE(control(QStringLiteral("frToolBar"))->isHidden());
    window->ShToolbar_Click();
    EXPECT_FALSE(control(QStringLiteral("frToolBar"))->isHidden());
}

TEST_F(ComposerWindowTest, CloseButtonTakesTheInsertButtonsColourUnderThePointer)
{
    auto* close = control(QStringLiteral("cmdCm"));
    window->cmdCm_MouseMove();
    EXPECT_EQ(t.state.hover.HoverControlName, "cmdcm");
    // Under the pointer, the close button borrows the insert button's colour; leaving restores the
    // colour saved at load.
    EXPECT_EQ(BackColour(close), BackColour(control(QStringLiteral("cmdInsNota"))));
    window->Form_MouseMove();
    EXPECT_EQ(BackColour(close), window->CloseButtonColor);
}

TEST_F(ComposerWindowTest, RightClickOnTheBackgroundOpensTheContextMenu)
{
    window->show();
    auto* menu = control<QMenu>(QStringLiteral("mnuContestuale2"));
    // This direct call with these arguments opens no menu. The real right click on "Img" below
    // does.
    window->Form_MouseDown(1, 0, 20, 20);
    EXPECT_FALSE(menu->isVisible());
    QTest::mouseClick(control(QStringLiteral("Img")), Qt::RightButton, {}, QPoint(600, 620));
    EXPECT_TRUE(menu->isVisible());
    // Closed so that the popup does not carry over into later tests.
    menu->close();
}

// Enter typed into a box is no click on a button Qt picked as the dialog's default; on the
// focused "Ins. Nota" it still inserts.
TEST_F(ComposerWindowTest, EnterInABoxPressesNoButton)
{
    window->show();
    QApplication::setActiveWindow(window.get());
    std::vector<QString> clicked;
    // Records every push button click, including one by a default button Qt might choose.
    for (QPushButton* button : window->findChildren<QPushButton*>())
        QObject::connect(button, &QPushButton::clicked, [&clicked, button] { clicked.push_back(button->objectName()); });
    for (const QString& name : {QStringLiteral("lblNini"), QStringLiteral("lblNfineT")}) {
        auto* box = control<QLineEdit>(name);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter);
    }
    EXPECT_EQ(clicked, std::vector<QString>());
    // The chosen note value is still 2 after the key presses.
    EXPECT_EQ(window->NoteValueIndex, 2);

    auto* insert = control<QPushButton>(QStringLiteral("cmdInsNota"));
    insert->setFocus();
    QTest::keyClick(insert, Qt::Key_Return);
    // Return on the focused insert button still inserts a note.
    EXPECT_EQ(window->score.voices[Soprano].NoteString, "60;");
}

// --- what the chooser sees -----------------------------------------------------------------------

TEST_F(ComposerWindowTest, ChooserSeesTheSopranosLettersAndTheActiveVoice)
{
    EXPECT_TRUE(window->NoteAtValString().isEmpty());
    window->cmdInsNota_Click();
    EXPECT_EQ(window->NoteAtValString(), "n;");
    window->setVoceAtt("tenore");
    EXPECT_EQ(window->VoceAtt(), "tenore");
    // An unknown voice name is ignored and the active voice stays the tenor.
    window->setVoceAtt("nessuna");
    EXPECT_EQ(window->VoceAtt(), "tenore");
}

// --- opened from the main window ---------------------------------------------------------------

struct ComposerFromMainWindowTest : ComposerFixture {
    // Opens through `open` and reports whether a composer was up, then closes it.
    bool opensComposer(const std::function<void()>& open)
    {
        bool seen = false;
        // Runs once the modal composer's event loop starts. It checks that a composer is the modal
        // widget and is registered as open and as the chooser's composer, then closes it so that
        // `open` returns.
        QTimer::singleShot(0, [&] {
            if (auto* composer = qobject_cast<frmComposer*>(QApplication::activeModalWidget())) {
                seen = t.state.windows.ComposerOpen && t.ctx.chooserComposer == composer;
                composer->close();
            }
        });
        open();
        // If no composer opened, this flushes the pending timer so it cannot fire during a later
        // test.
        QCoreApplication::processEvents();
        return seen;
    }
};

TEST_F(ComposerFromMainWindowTest, MenuAndToolbarOpenANewModalComposer)
{
    // The fixture's composer is dropped so that the only composer is the one the main window
    // opens.
    window.reset();
    TRmainF main(t.ctx);
    EXPECT_TRUE(opensComposer([&] { main.findChild<QAction*>(QStringLiteral("mnuComposer"))->trigger(); }));
    // Closing the modal composer clears the open flag and the chooser's pointer.
    EXPECT_FALSE(t.state.windows.ComposerOpen);
    EXPECT_EQ(t.ctx.chooserComposer, nullptr);
    EXPECT_TRUE(opensComposer([&] { main.ToolButton2_Click(); }));

    // With menus locked for the metronome, the toolbar button opens no composer.
    main.LockMenusForMetronome(true);
    EXPECT_FALSE(opensComposer([&] { main.ToolButton2_Click(); }));
}

} // namespace
