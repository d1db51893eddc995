/*
 * Drives the main exercise window through its fixture by calling its handlers directly, clicking
 * its widgets with QTest and triggering its menu actions. It then checks what reaches the
 * recording MIDI devices, wave player, help viewer, dialogs, settings file and shared application
 * state. Widgets and actions are found by object name through the fixture's control helper, so
 * renaming one in the window breaks these tests. Several tests call Form_Activate first because
 * the first activation opens the MIDI output and plays the start-up phrase; one test opens the
 * output directly instead. Time passes on a virtual clock, so note times and scheduled callbacks
 * are exact.
 */
#include "support/MainWindowFixture.h"

#include "core/WindowOpeners.h"
#include "notation/StaffPositions.h"
#include "platform/WavePlayer.h"
#include "services/QtTranslations.h"
#include "support/BoxButtons.h"
#include "support/CaptionInk.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {

using Event = MidiRecorder::Event;
using MainWindowTest = MainWindowFixture;

// Builds a short MIDI message as one word, with the status in the low byte and then the two data
// bytes; Packed(0x90, 71, 127) gives 0x7F4790.
std::uint32_t Packed(int status, int data1, int data2)
{
    return std::uint32_t(status) | std::uint32_t(data1) << 8 | std::uint32_t(data2) << 16;
}

// Compares recorded events field by field so that a failure names its index; times are compared
// within 1e-9 because they are sums of doubles such as 0.5 + 0.35.
void ExpectEvents(const std::vector<Event>& actual, const std::vector<Event>& expected)
{
    // Asserting the sizes first keeps the indexing of both vectors below in range.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].kind, expected[i].kind) << i;
        EXPECT_EQ(actual[i].device, expected[i].device) << i;
        EXPECT_EQ(actual[i].value, expected[i].value) << i;
        EXPECT_NEAR(actual[i].time, expected[i].time, 1e-9) << i;
    }
}

TEST_F(MainWindowTest, FirstActivationOpensTheMapperAndPlaysTheStartUpPhrase)
{
    // A non-zero instrument shows that the program changes below take their value from the shared
    // state.
    t.state.instruments.CurrentInstrument = 16;

    window->Form_Activate();

    // Open comes first, at time 0 on device -1, followed by one program change (status 0xC0 with
    // the channel in the low bits) on each of channels 0 to 3.
    std::vector<Event> expected{{Event::Open, 0, -1, 0}};
    for (int channel = 0; channel <= 3; ++channel)
        expected.push_back({Event::Message, 0, -1, Packed(0xC0 | channel, 16, 0)});
    // The phrase starts half a second in, and each note is on for 0.35 s. Each next note starts at
    // the moment the previous one is released with velocity 0, so the fifth release falls at 0.5 +
    // 5 × 0.35 = 2.25.
    double time = 0.5;
    for (const int note : {71, 72, 69, 64, 69}) {
        expected.push_back({Event::Message, time, -1, Packed(0x90, note, 127)});
        time += 0.35;
        expected.push_back({Event::Message, time, -1, Packed(0x90, note, 0)});
    }
    ExpectEvents(t.midiDevices.events(), expected);
    // After activation the Start button is both enabled and holds the focus, so the keyboard
    // reaches it at once.
    auto* start = control<QPushButton>(QStringLiteral("Start"));
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(window->focusWidget(), start);
    EXPECT_TRUE(control<QLabel>(QStringLiteral("cmdEsci"))->isEnabled());
    for (const char* item : {"mnuRint", "Intonazione"})
        EXPECT_TRUE(control<QAction>(QString::fromLatin1(item))->isEnabled()) << item;
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(MainWindowTest, LaterActivationsNeitherReopenNorReplay)
{
    window->Form_Activate();
    // Clearing the recorder between the two activations shows that the second one opens nothing
    // and plays nothing.
    t.midiDevices.clear();

    window->Form_Activate();

    EXPECT_TRUE(t.midiDevices.events().empty());
}

TEST_F(MainWindowTest, OutputThatWillNotOpenLeavesTheWindowWorkingWithoutSound)
{
    // Once the recorder refuses to open the output, two activations must leave no events, a zero
    // handle and a single error message, while Start stays usable.
    t.midiDevices.refuseOpen(2);

    window->Form_Activate();
    window->Form_Activate();

    EXPECT_TRUE(t.midiDevices.events().empty());
    EXPECT_EQ(t.state.midi.MidiOutHandle, 0);
    ASSERT_EQ(t.dialogs.messages().size(), 1); // not tried again
    EXPECT_TRUE(t.dialogs.messages()[0].startsWith(QStringLiteral("Operation:Open")));
    EXPECT_TRUE(control(QStringLiteral("Start"))->isEnabled());
}

TEST_F(MainWindowTest, ActivationTicksTheNoteNamesChosenElsewhereButKeepsTheButtons)
{
    // Note-name state set before activation ticks the English menu item, yet the answer buttons
    // keep the DO captions they already had.
    t.state.language.EnglishNoteNames = true;

    window->Form_Activate();

    EXPECT_TRUE(control<QAction>(QStringLiteral("Nominote2"))->isChecked());
    EXPECT_FALSE(control<QAction>(QStringLiteral("Nominote1"))->isChecked());
    EXPECT_EQ(control<QPushButton>(QStringLiteral("pdo"))->text(), QStringLiteral("DO"));
}

TEST_F(MainWindowTest, ClosingIsRefusedWhileTheMetronomeRuns)
{
    window->Form_Activate();
    // While the metronome runs, close() returns false and the output stays open, with a message
    // still the last event. Once it stops, close() succeeds and Close is the last event.
    t.state.metronome.MetronomeRunning = true;

    EXPECT_FALSE(window->close());
    EXPECT_NE(t.state.midi.MidiOutHandle, 0);
    EXPECT_EQ(t.midiDevices.events().back().kind, Event::Message);

    t.state.metronome.MetronomeRunning = false;
    EXPECT_TRUE(window->close());
    EXPECT_EQ(t.state.midi.MidiOutHandle, 0);
    EXPECT_EQ(t.midiDevices.events().back().kind, Event::Close);
}

// The exit label does nothing while the metronome runs, and looks it.
TEST_F(MainWindowTest, TheExitLabelIsGreyedWhileTheMetronomeRuns)
{
    // Opens the output directly, without activation and its start-up phrase.
    ASSERT_TRUE(t.midi.OpenMidiOut(-1));
    QLabel* exit = control<QLabel>(QStringLiteral("cmdEsci"));
    const QColor idle = CaptionInk(exit);
    ASSERT_EQ(idle, QColor(0, 0, 255));

    auto* metronome = control<QPushButton>(QStringLiteral("cmdSSmetro"));
    QColor running;
    // Both callbacks fire on the virtual clock while the metronome runs. The one 1.5 s ahead
    // records the label's state mid-run, and the one 2.5 s ahead clicks the button again to stop
    // it.
    t.clock.at(t.clock.now() + 1.5, [&] {
        EXPECT_FALSE(exit->isEnabled());
        running = CaptionInk(exit);
    });
    t.clock.at(t.clock.now() + 2.5, [metronome] { metronome->click(); });
    metronome->click();

    EXPECT_TRUE(IsGrey(running)) << running.name().toStdString();
    // After the stop the label is enabled again and drawn in its idle blue.
    EXPECT_TRUE(exit->isEnabled());
    EXPECT_EQ(CaptionInk(exit), idle);
}

TEST_F(MainWindowTest, ClosingDuringAnExerciseShowsItsResultsFirst)
{
    window->Form_Activate();
    choosePreset(0);
    window->Start_Click();
    // Answering the current staff note correctly leaves an exercise in progress, which the close
    // has to end.
    window->JudgeAnswer(FindStaffNote(window->I)->answer);

    // Closing ends the exercise before the output is shut: the Start caption comes back, the
    // results frame shows, and Close is the last event.
    EXPECT_TRUE(window->close());

    EXPECT_EQ(control<QPushButton>(QStringLiteral("Start"))->text(), QStringLiteral("Start"));
    EXPECT_FALSE(control(QStringLiteral("frmRisultati"))->isHidden());
    EXPECT_EQ(t.midiDevices.events().back().kind, Event::Close);
}

TEST_F(MainWindowTest, ExitLabelAndMenuCloseTheWindowThroughItsUnload)
{
    // Runs the same checks for the label click and for the menu item.
    for (const auto& exit : {std::function<void()>([&] { QTest::mouseClick(control(QStringLiteral("cmdEsci")), Qt::LeftButton); }),
             std::function<void()>([&] { control<QAction>(QStringLiteral("Esci"))->trigger(); })}) {
        // A fresh window is built for each path because the previous exit left the old one hidden
        // with its output closed.
        window = std::make_unique<TRmainF>(t.ctx);
        window->show();
        window->Form_Activate();
        exit();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(t.state.midi.MidiOutHandle, 0);
    }
}

// Expected layout of one menu, found by its object name; a submenu entry is named by its menu's
// object name, matching the lookup further down.
struct MenuCase {
    const char* menu;
    const char* caption;
    // item names in order, "-" for a separator, with their shortcut keys
    std::vector<std::pair<const char*, const char*>> items;
};

TEST_F(MainWindowTest, MenuBarHoldsTheItemsInOrderWithTheirShortcuts)
{
    const MenuCase menus[] = {
        {"f1", "&File", {{"Esci", "Ctrl+Q"}}},
        {"es", "&Esercizi",
            {{"mnuLettura", ""}, {"-", ""}, {"Intonazione", "Ctrl+O"}, {"-", ""}, {"mnuRint", "Ctrl+I"}, {"-", ""},
                {"mnuRac", "Ctrl+T"}, {"-", ""}, {"mnuRicTo", "Ctrl+F"}, {"-", ""}, {"mnuRicTasto", "Ctrl+K"}}},
        {"Risorse", "&Risorse",
            {{"mnuComposer", "Ctrl+S"}, {"-", ""}, {"mnuMetro", ""}, {"-", ""}, {"mnuPromemoria", "Ctrl+R"}, {"-", ""},
                {"mnuMidiTest", ""}}},
        {"Opzioni", "&Opzioni",
            {{"Nominote1", "Ctrl+D"}, {"Nominote2", "Ctrl+C"}, {"-", ""}, {"Suono1", "Ctrl+N"}, {"Suono2", ""},
                {"-", ""}, {"mnuNormale", "Ctrl+P"}, {"mnuAutomatico", "Ctrl+A"}, {"-", ""}, {"mnuLingua", ""}}},
        {"Suono2", "Suono Nota", {{"mnuOrgano", ""}, {"mnuPiano", ""}, {"mnuSs", ""}}},
        {"mnuLingua", "Lingua", {{"mnuIt", ""}, {"mnuEn", ""}}},
        {"Help", "&?", {{"mnuAiuto", ""}, {"mnuVersione", ""}}},
    };
    // The menu bar holds only five top-level menus. Suono2 and mnuLingua are submenus, reached as
    // items of Opzioni and checked in the loop below.
    QStringList topMenus;
    for (QAction* top : window->menuBar()->actions())
        topMenus << top->menu()->objectName();
    EXPECT_EQ(topMenus, QStringList({"f1", "es", "Risorse", "Opzioni", "Help"}));
    for (const MenuCase& expected : menus) {
        const QMenu* menu = control<QMenu>(QString::fromLatin1(expected.menu));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), QString::fromLatin1(expected.caption));
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), qsizetype(expected.items.size())) << expected.menu;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto& [name, shortcut] = expected.items[size_t(i)];
            // Separators read as "-", submenu entries as their menu's object name and other items
            // as their action's name, which is how the table is written.
            const QString actual = items[i]->isSeparator() ? QStringLiteral("-")
                : items[i]->menu()                        ? items[i]->menu()->objectName()
                                                          : items[i]->objectName();
            EXPECT_EQ(actual, QString::fromLatin1(name)) << expected.menu << " item " << i;
            // An empty string in the table means no shortcut, since an empty QKeySequence prints
            // as an empty string.
            EXPECT_EQ(items[i]->shortcut().toString(), QString::fromLatin1(shortcut)) << name;
        }
    }
    // Normal mode is the one ticked when the window starts.
    EXPECT_TRUE(control<QAction>(QStringLiteral("mnuNormale"))->isChecked());
}

// One language choice: the slot to call, whether it is English, and the expected table file, help
// file, stored setting value, first answer caption, window title and standard button texts joined
// by |.
struct LanguageCase {
    void (TRmainF::*choose)();
    bool english;
    const char* table;
    const char* help;
    const char* value;
    const char* firstAnswer;
    const char* title;
    const char* boxButtons; // a question box's, then an input box's
};

// Lets gtest print a case as its setting value in failure messages.
void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.value;
}

class MainWindowLanguageTest : public MainWindowFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(MainWindowLanguageTest, LanguageMenuSwitchesTableHelpNamesAndSetting)
{
    const LanguageCase c = GetParam();
    // Starts from the opposite of each expected value, with a foreign setting, the other note
    // names and the other Qt translations, so the checks below see a change and not a leftover.
    t.writeSettings({{"Language", "xx"}});
    t.state.language.EnglishNoteNames = !c.english;
    UseQtTranslations(!c.english);
    // Plays one question to the end; the second Start_Click ends the exercise, which shows the
    // results frame that the language switch must then hide.
    choosePreset(0);
    window->Start_Click();
    window->JudgeAnswer(FindStaffNote(window->I)->answer);
    window->Start_Click();
    ASSERT_FALSE(control(QStringLiteral("frmRisultati"))->isHidden());

    (window.get()->*c.choose)();

    // The switch sets both the note-name and table flags, rewrites the stored Language value and
    // retitles the window.
    EXPECT_EQ(t.state.language.EnglishNoteNames, c.english);
    EXPECT_EQ(t.state.language.EnglishTable, c.english);
    EXPECT_EQ(BoxButtons(), QString::fromUtf8(c.boxButtons));
    EXPECT_EQ(t.state.language.LanguageFilePath, t.ctx.programPath(QString::fromLatin1(c.table)));
    EXPECT_EQ(t.state.language.HelpFile, t.ctx.programPath(QString::fromLatin1(c.help)));
    EXPECT_EQ(QSettings(t.settingsPath(), QSettings::IniFormat).value("Language").toString(), c.value);
    EXPECT_EQ(control<QPushButton>(QStringLiteral("pdo"))->text(), QString::fromLatin1(c.firstAnswer));
    EXPECT_EQ(control<QAction>(QStringLiteral("Nominote2"))->isChecked(), c.english);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
    EXPECT_TRUE(control(QStringLiteral("frmRisultati"))->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowLanguageTest,
    ::testing::Values(LanguageCase{&TRmainF::mnuEn_Click, true, "langen.csv", "varimboen.html", "en", "C",
                          "Varimbo - Note reading exercises", "Yes|No|OK|Cancel"},
        LanguageCase{&TRmainF::mnuIt_Click, false, "langit.csv", "varimbo.html", "it", "DO",
            "Varimbo - Esercizi di lettura delle note", "Sì|No|OK|Annulla"}));

TEST_F(MainWindowTest, NoteNameMenusSetCaptionsTicksAndTheFlag)
{
    // Switching to English renames all seven answer buttons to letter names. Switching back
    // restores names such as SOL and moves the tick, so the two items behave as a pair.
    window->Nominote2_Click();
    EXPECT_TRUE(t.state.language.EnglishNoteNames);
    QStringList captions;
    for (const char* name : {"pdo", "pre", "pmi", "pfa", "psol", "pla", "psi"})
        captions << control<QPushButton>(QString::fromLatin1(name))->text();
    EXPECT_EQ(captions, QStringList({"C", "D", "E", "F", "G", "A", "B"}));

    window->Nominote1_Click();
    EXPECT_FALSE(t.state.language.EnglishNoteNames);
    EXPECT_EQ(control<QPushButton>(QStringLiteral("psol"))->text(), QStringLiteral("SOL"));
    EXPECT_TRUE(control<QAction>(QStringLiteral("Nominote1"))->isChecked());
    EXPECT_FALSE(control<QAction>(QStringLiteral("Nominote2"))->isChecked());
}

TEST_F(MainWindowTest, GenericSoundPlaysTheWaveInsteadOfTheNote)
{
    window->Form_Activate();
    choosePreset(0);
    auto* generic = control<QAction>(QStringLiteral("Suono1"));
    auto* noteSound = control<QMenu>(QStringLiteral("Suono2"));

    // Choosing the generic sound ticks Suono1 and makes Mostranota play rok.wav from the sound
    // folder instead of sending a note on channel one.
    generic->trigger();
    // Clearing the recorder here means only Mostranota's own sends are counted.
    t.midiDevices.clear();
    window->Mostranota();
    EXPECT_TRUE(generic->isChecked());
    EXPECT_TRUE(channelOneNotes().empty());
    ASSERT_EQ(t.wave.sounds.size(), 1u);
    EXPECT_EQ(t.wave.sounds[0].path, t.state.folders.SoundFolder + "rok.wav");
    EXPECT_EQ(t.wave.sounds[0].flags, WavePlayer::NoteSound);

    // Emitting aboutToShow on the Suono Nota submenu alone unticks the generic sound. The next
    // note then sounds again as the current staff note's MIDI note, and no new wave plays.
    emit noteSound->aboutToShow();
    window->Mostranota();
    EXPECT_FALSE(generic->isChecked());
    EXPECT_FALSE(noteSound->menuAction()->isChecked());
    EXPECT_EQ(t.wave.sounds.size(), 1u);
    ASSERT_FALSE(channelOneNotes().empty());
    EXPECT_EQ(std::get<1>(channelOneNotes().back()), FindStaffNote(window->I)->midiNote);
}

TEST_F(MainWindowTest, PianoAndOrganChangeTheInstrumentOnChannelZeroOnly)
{
    window->Form_Activate();
    const struct {
        const char* item;
        int program;
    } cases[] = {{"mnuOrgano", 16}, {"mnuPiano", 0}};
    // Each item sends exactly one program change, on status 0xC0 (channel 0 alone), unlike the
    // four channels set at activation: organ is program 16 and piano is program 0.
    for (const auto& c : cases) {
        t.midiDevices.clear();
        control<QAction>(QString::fromLatin1(c.item))->trigger();
        EXPECT_EQ(t.state.instruments.CurrentInstrument, c.program);
        ASSERT_EQ(t.midiDevices.messages().size(), 1u);
        EXPECT_EQ(t.midiDevices.messages()[0].value, Packed(0xC0, c.program, 0));
    }
}

TEST_F(MainWindowTest, ModeImageSwitchesModesOnlyWhileIdle)
{
    QWidget* modeImage = control(QStringLiteral("ToolButton6"));
    auto* automatic = control<QAction>(QStringLiteral("mnuAutomatico"));

    // Each click toggles automatic mode while no exercise runs.
    QTest::mouseClick(modeImage, Qt::LeftButton);
    EXPECT_TRUE(automatic->isChecked());
    QTest::mouseClick(modeImage, Qt::LeftButton);
    EXPECT_FALSE(automatic->isChecked());

    choosePreset(0);
    window->Start_Click();
    // Once Start_Click has begun an exercise, a click leaves the mode unchanged.
    QTest::mouseClick(modeImage, Qt::LeftButton);
    EXPECT_FALSE(automatic->isChecked());
}

TEST_F(MainWindowTest, HelpOpensAtTheWindowsContext)
{
    // The toolbar button and the Aiuto item make the same request: the current help file at
    // context 2.
    QTest::mouseClick(control(QStringLiteral("ToolButton7")), Qt::LeftButton);
    control<QAction>(QStringLiteral("mnuAiuto"))->trigger();

    const RecordingHelpViewer::Request request{t.state.language.HelpFile, 2};
    EXPECT_EQ(t.help.requests, (std::vector<RecordingHelpViewer::Request>{request, request}));
}

TEST_F(MainWindowTest, MetronomeImageOpensAndClosesThePanelAndItsHelp)
{
    QWidget* panel = control(QStringLiteral("frmMetro"));
    QWidget* metronomeImage = control(QStringLiteral("ToolButton3"));
    auto* help = control<QAction>(QStringLiteral("mnuAiuto"));
    EXPECT_TRUE(panel->isHidden());

    // While the metronome panel is open, help asks for context 8; once the image hides the panel,
    // help asks for 2 again.
    QTest::mouseClick(metronomeImage, Qt::LeftButton);
    EXPECT_FALSE(panel->isHidden());
    help->trigger();
    QTest::mouseClick(metronomeImage, Qt::LeftButton);
    EXPECT_TRUE(panel->isHidden());
    help->trigger();
    // The mnuMetro item reopens the panel as well.
    control<QAction>(QStringLiteral("mnuMetro"))->trigger();
    EXPECT_FALSE(panel->isHidden());

    ASSERT_EQ(t.help.requests.size(), 2u);
    EXPECT_EQ(t.help.requests[0].context, 8);
    EXPECT_EQ(t.help.requests[1].context, 2);
}

TEST_F(MainWindowTest, ToolbarToggleShowsAndHidesTheToolbar)
{
    QWidget* toolbar = control(QStringLiteral("frToolBar"));
    // Each click on ShToolbar flips whether frToolBar is hidden.
    QTest::mouseClick(control(QStringLiteral("ShToolbar")), Qt::LeftButton);
    EXPECT_TRUE(toolbar->isHidden());
    QTest::mouseClick(control(QStringLiteral("ShToolbar")), Qt::LeftButton);
    EXPECT_FALSE(toolbar->isHidden());
}

TEST_F(MainWindowTest, HoverLooksPassFromImageToImageAndEndOnTheBackground)
{
    const QRectF first = designRect(QStringLiteral("ToolButton1"));
    const QRectF second = designRect(QStringLiteral("ToolButton2"));
    const QPointF shift(10, 10);

    // Hovering an image moves its design rectangle 10 units right and down and records its
    // lower-case name.
    window->ToolButton1_MouseMove();
    EXPECT_EQ(designRect(QStringLiteral("ToolButton1")).topLeft(), first.topLeft() + shift);
    EXPECT_EQ(t.state.hover.HoverControlName, QStringLiteral("toolbutton1"));

    // Hovering the next image first puts the previous one back, so only one image is shifted in
    // this sequence.
    window->ToolButton2_MouseMove();
    EXPECT_EQ(designRect(QStringLiteral("ToolButton1")).topLeft(), first.topLeft());
    EXPECT_EQ(designRect(QStringLiteral("ToolButton2")).topLeft(), second.topLeft() + shift);

    // A move over the form background restores the last image and clears both the name and the
    // active flag.
    window->Form_MouseMove();
    EXPECT_EQ(designRect(QStringLiteral("ToolButton2")).topLeft(), second.topLeft());
    EXPECT_EQ(t.state.hover.HoverControlName, QString());
    EXPECT_FALSE(t.state.hover.HoverActive);
}

TEST_F(MainWindowTest, ExitLabelTurnsRedUnderTheMouseAndBlueAgainOnTheBackground)
{
    const QRectF rest = designRect(QStringLiteral("cmdEscibg"));
    auto* exit = control<QLabel>(QStringLiteral("cmdEsci"));

    // Hovering the exit label turns its text red and shifts its background cmdEscibg by 10,10; a
    // move over Img undoes both.
    window->cmdEsci_MouseMove();
    EXPECT_EQ(exit->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(designRect(QStringLiteral("cmdEscibg")).topLeft(), rest.topLeft() + QPointF(10, 10));

    window->Img_MouseMove();
    EXPECT_EQ(exit->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(designRect(QStringLiteral("cmdEscibg")).topLeft(), rest.topLeft());

    // lblMn gains a box frame under the mouse and loses it on the form background.
    window->lblMn_MouseMove();
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblMn"))->frameShape(), QFrame::Box);
    window->Form_MouseMove();
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblMn"))->frameShape(), QFrame::NoFrame);
}

// Runs the opener, closes the modal window it opens and names the window's class.
QString ModalWindowOpenedBy(const std::function<void()>& open)
{
    // The zero-delay timer runs only when an event loop handles it, which happens inside the modal
    // window's loop while open() is still blocked. It records the modal widget's class and closes
    // it so that open() can return.
    QString opened;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    open();
    return opened;
}

TEST_F(MainWindowTest, MenusAndImagesOpenTheOtherWindowsModally)
{
    window->show();
    // The ToolButton4 and ToolButton5 images open the same windows as mnuPromemoria and mnuSs.
    const std::pair<std::function<void()>, const char*> openers[] = {
        {[&] { control<QAction>(QStringLiteral("mnuMidiTest"))->trigger(); }, "frmMidiTest"},
        {[&] { control<QAction>(QStringLiteral("mnuVersione"))->trigger(); }, "frmAbout"},
        {[&] { control<QAction>(QStringLiteral("mnuPromemoria"))->trigger(); }, "frmOptions"},
        {[&] { QTest::mouseClick(control(QStringLiteral("ToolButton4")), Qt::LeftButton); }, "frmOptions"},
        {[&] { control<QAction>(QStringLiteral("mnuSs"))->trigger(); }, "frmStrum"},
        {[&] { QTest::mouseClick(control(QStringLiteral("ToolButton5")), Qt::LeftButton); }, "frmStrum"},
    };
    // Here window is the expected class name; it shadows the fixture's member inside the loop.
    for (const auto& [open, window] : openers)
        EXPECT_EQ(ModalWindowOpenedBy(open), QString::fromLatin1(window));
}

// Each ear-training item asks for its exercise and, for three of them, its help topic; the
// window it opens clears the request when it closes.
TEST_F(MainWindowTest, EarTrainingItemsOpenTheEarTrainingWindowForTheirExercise)
{
    window->show();
    // Pairs an opener with the state flag it should raise and the help context the opened window
    // must see.
    struct Item {
        std::function<void()> open;
        bool WindowState::*request;
        int helpContext;
    };
    const auto item = [this](const char* name) {
        return [this, name] { control<QAction>(QString::fromLatin1(name))->trigger(); };
    };
    const Item items[] = {
        {item("Intonazione"), &WindowState::PitchExerciseSelected, 3},
        {[this] { QTest::mouseClick(control(QStringLiteral("ToolButton1")), Qt::LeftButton); },
            &WindowState::PitchExerciseSelected, 3},
        {item("mnuRint"), &WindowState::IntervalExerciseSelected, 5},
        {item("mnuRac"), &WindowState::ChordExerciseSelected, 7},
        {item("mnuRicTo"), &WindowState::TonalityExerciseSelected, 99},
        {item("mnuRicTasto"), &WindowState::KeyExerciseSelected, 99},
    };
    for (const Item& each : items) {
        // 99 marks the help context as untouched, so the two items without a help topic of their
        // own must leave it at 99.
        t.state.windows.EarTrainingHelpContext = 99;
        bool requested = false;
        int helpContext = 0;
        // Queued before ModalWindowOpenedBy's own timer, this one runs first inside the
        // ear-training window's loop. It samples the flag and help context while that window is
        // still open.
        QTimer::singleShot(0, [&] {
            requested = t.state.windows.*each.request;
            helpContext = t.state.windows.EarTrainingHelpContext;
        });
        EXPECT_EQ(ModalWindowOpenedBy(each.open), QStringLiteral("frmInto"));
        EXPECT_TRUE(requested);
        EXPECT_EQ(helpContext, each.helpContext);
        // After the window closes, its request flag and EarTrainingOpen are both back to false.
        EXPECT_FALSE(t.state.windows.*each.request);
        EXPECT_FALSE(t.state.windows.EarTrainingOpen);
    }
}

// What the main window asks of its openers: the window, and for the ear-training window the
// exercise requests (pitch, intervals, chord types, keys, tonalities) and the help topic as
// they stand when it asks.
struct RecordingOpeners : WindowOpeners {
    // Encodes the five request flags as digits in the order pitch, interval, chord, key, tonality,
    // so the key item records 00010 and the tonality item 00001.
    void openEarTraining(AppContext& ctx) override
    {
        const WindowState& w = ctx.state.windows;
        std::string requests;
        for (const bool requested : {w.PitchExerciseSelected, w.IntervalExerciseSelected, w.ChordExerciseSelected,
                 w.KeyExerciseSelected, w.TonalityExerciseSelected})
            requests += requested ? '1' : '0';
        opened.push_back("ear training " + requests + " help " + std::to_string(w.EarTrainingHelpContext));
    }
    void openComposer(AppContext&) override { opened.push_back("composer"); }

    // Every call, in order, so the test can insist on exactly one per item.
    std::vector<std::string> opened;
};

// The main window makes neither of the other two windows itself: it asks the context's
// openers, and where the context has none nothing opens.
TEST_F(MainWindowTest, ItemsOpenTheOtherTwoWindowsThroughTheContextsOpeners)
{
    RecordingOpeners openers;
    // The fixture's context now sends every open through the recorder.
    t.ctx.windowOpeners = &openers;
    const auto item = [this](const char* name) {
        return [this, name] { control<QAction>(QString::fromLatin1(name))->trigger(); };
    };
    const std::pair<std::function<void()>, std::string> items[] = {
        {item("Intonazione"), "ear training 10000 help 3"},
        {[this] { window->ToolButton1_Click(); }, "ear training 10000 help 3"},
        {item("mnuRint"), "ear training 01000 help 5"},
        {item("mnuRac"), "ear training 00100 help 7"},
        {item("mnuRicTasto"), "ear training 00010 help 99"},
        {item("mnuRicTo"), "ear training 00001 help 99"},
        {item("mnuComposer"), "composer"},
        {[this] { window->ToolButton2_Click(); }, "composer"},
    };
    for (const auto& [open, expected] : items) {
        // Resetting the state before each item keeps flags set by the previous item out of the
        // next record.
        t.state.windows = WindowState{};
        t.state.windows.EarTrainingHelpContext = 99;
        openers.opened.clear();
        open();
        EXPECT_EQ(openers.opened, std::vector<std::string>{expected}) << expected;
    }

    // Without openers neither item opens anything, so no modal window is found and the class name
    // stays empty.
    t.ctx.windowOpeners = nullptr;
    for (const char* name : {"Intonazione", "mnuComposer"})
        EXPECT_EQ(ModalWindowOpenedBy(item(name)), QString()) << name;
}

} // namespace
