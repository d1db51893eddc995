/*
 * Exercises the MIDI test dialog against the recording device list in TestContext. Activation
 * lists the devices, opens the one in use and sends the current instrument. List clicks switch
 * devices, the scroll bar changes the instrument, and the test and off buttons send a note-on and
 * a note-off. Helpers find controls by object name and flatten the recorded messages to their
 * packed values, so each test compares one vector. Tests clear the recording after showing to look
 * only at what a later action sends.
 */
#include "dialogs/frmMidiTest.h"
#include "support/TestContext.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Event = MidiRecorder::Event;

// The status byte with the program shifted into the next byte: program 19 gives 0xC0 + 19 * 256 =
// 0x13C0.
constexpr std::uint32_t ProgramOnChannel0(int program) { return 0xC0u + program * 256u; }
constexpr std::uint32_t TestNoteOn = 0x644590;
constexpr std::uint32_t TestNoteOff = 0x004590;

struct frmMidiTestTest : ::testing::Test {
    // Every test starts with a mapper, listed with id -1, and two synths with ids 0 and 1.
    frmMidiTestTest() { t.midiDevices.setDevices("Mapper", {"Synth A", "Synth B"}); }

    // Showing the dialog makes it the active window, which lists the devices.
    void showActive(frmMidiTest& dialog)
    {
        dialog.show();
        // An ASSERT in a void helper only leaves the helper, so a window that never activates lets
        // the test go on and fail on the later checks.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    template <class T>
    T* control(frmMidiTest& dialog, const char* name)
    {
        T* found = dialog.findChild<T*>(name);
        // EXPECT rather than ASSERT, so a missing control is reported by name; the caller still
        // receives the null pointer.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString caption(frmMidiTest& dialog, const char* label) { return control<QLabel>(dialog, label)->text(); }
    QStringList listed(frmMidiTest& dialog)
    {
        QStringList items;
        auto* list = control<QListWidget>(dialog, "LstMidiDev");
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text() + " = " + list->item(i)->data(Qt::UserRole).toString();
        return items;
    }
    void clickItem(frmMidiTest& dialog, int row)
    {
        auto* list = control<QListWidget>(dialog, "LstMidiDev");
        // Clicks the centre of the row's rectangle in the viewport, so the dialog sees a real
        // mouse click on that row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    std::vector<std::uint32_t> sentValues()
    {
        std::vector<std::uint32_t> values;
        for (const Event& e : t.midiDevices.messages())
            values.push_back(e.value);
        return values;
    }

    TestContext t;
};

TEST_F(frmMidiTestTest, ActivationListsTheMapperFirstAndReopensIt)
{
    t.state.instruments.CurrentInstrument = 19;
    frmMidiTest dialog(t.ctx);
    showActive(dialog);

    EXPECT_EQ(dialog.windowTitle(), "  MIDI Test");
    EXPECT_EQ(listed(dialog), QStringList({"Mapper = -1", "Synth A = 0", "Synth B = 1"}));
    // Activation opens the mapper without selecting its row, so nothing is selected while the id
    // caption already shows -1.
    EXPECT_TRUE(control<QListWidget>(dialog, "LstMidiDev")->selectedItems().isEmpty());
    EXPECT_EQ(caption(dialog, "lblDevID"), "Dev. ID: -1");
    EXPECT_EQ(caption(dialog, "lblInstr"), "19");
    EXPECT_EQ(control<QScrollBar>(dialog, "InstrS")->value(), 19);
    EXPECT_EQ(t.midiDevices.openedDevices(), std::vector<int>{-1});
    EXPECT_EQ(sentValues(), std::vector<std::uint32_t>{ProgramOnChannel0(19)});
    EXPECT_EQ(t.state.instruments.CurrentInstrument, 19);
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(frmMidiTestTest, ClickedDeviceServesUntilTheNextOpening)
{
    t.state.instruments.CurrentInstrument = 16;
    {
        frmMidiTest dialog(t.ctx);
        showActive(dialog);
        clickItem(dialog, 1);
        EXPECT_EQ(caption(dialog, "lblDevID"), "Dev. ID: 0");
        // Of the four messages checked below, the first is the program change sent at activation
        // and the second the one sent after the click; the note-off at index 3 is sent by closing,
        // not by a button.
        dialog.cmdTest_Click();
        dialog.close();
    }
    // Device 0 was opened after the mapper, yet a new dialog opens -1 again: the clicked device
    // does not carry over.
    EXPECT_EQ(t.midiDevices.openedDevices(), (std::vector<int>{-1, 0}));
    const auto sent = t.midiDevices.messages();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1].value, ProgramOnChannel0(16));
    EXPECT_EQ(sent[1].device, 0);
    EXPECT_EQ(sent[3].value, TestNoteOff);
    EXPECT_EQ(sent[3].device, 0);

    frmMidiTest reopened(t.ctx);
    showActive(reopened);
    EXPECT_EQ(t.midiDevices.openedDevices(), (std::vector<int>{-1, 0, -1}));
    EXPECT_EQ(caption(reopened, "lblDevID"), "Dev. ID: -1");
}

TEST_F(frmMidiTestTest, ScrollBarChangesTheMainInstrumentAtOnce)
{
    frmMidiTest dialog(t.ctx);
    showActive(dialog);
    t.midiDevices.clear();

    control<QScrollBar>(dialog, "InstrS")->setValue(40);

    EXPECT_EQ(t.state.instruments.CurrentInstrument, 40);
    EXPECT_EQ(caption(dialog, "lblInstr"), "40");
    EXPECT_EQ(sentValues(), std::vector<std::uint32_t>{ProgramOnChannel0(40)});
}

TEST_F(frmMidiTestTest, InstrumentsBeyondTheScrollBarAreKept)
{
    // 126 and 127 lie above the scroll bar's maximum of 125; the dialog shows and keeps the true
    // number while the bar sits at its end.
    for (const int program : {126, 127}) {
        t.state.instruments.CurrentInstrument = program;
        t.midiDevices.clear();
        frmMidiTest dialog(t.ctx);
        showActive(dialog);
        clickItem(dialog, 2);

        EXPECT_EQ(t.state.instruments.CurrentInstrument, program);
        EXPECT_EQ(caption(dialog, "lblInstr"), QString::number(program));
        EXPECT_EQ(control<QScrollBar>(dialog, "InstrS")->value(), 125);
        // One program change at activation and one after the click on row 2, both carrying the
        // kept program rather than the bar's 125.
        EXPECT_EQ(sentValues(), (std::vector<std::uint32_t>{ProgramOnChannel0(program), ProgramOnChannel0(program)}));
    }
}

TEST_F(frmMidiTestTest, TestNoteSoundsUntilOffAndNeverOutlivesTheDialog)
{
    const std::vector<std::pair<const char*, std::function<void(frmMidiTest&)>>> closings = {
        {"OK", [](frmMidiTest& d) { QTest::mouseClick(d.findChild<QPushButton*>("cmdChiudi"), Qt::LeftButton); }},
        {"Escape", [](frmMidiTest& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"window close", [](frmMidiTest& d) { d.close(); }}};
    // The second Test click sends another note-on with no off in between, and each way of closing
    // must still end with exactly one note-off.
    for (const auto& [how, closeDialog] : closings) {
        frmMidiTest dialog(t.ctx);
        showActive(dialog);
        t.midiDevices.clear();

        QTest::mouseClick(control<QPushButton>(dialog, "cmdTest"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(dialog, "cmdTest"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(dialog, "cmdOff"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(dialog, "cmdTest"), Qt::LeftButton);
        closeDialog(dialog);

        EXPECT_FALSE(dialog.isVisible()) << how;
        EXPECT_EQ(sentValues(), (std::vector<std::uint32_t>{TestNoteOn, TestNoteOn, TestNoteOff, TestNoteOn, TestNoteOff}))
            << how;
    }
}

TEST_F(frmMidiTestTest, ModalDialogActivatesOnShowAndReturnsOnOk)
{
    frmMidiTest dialog(t.ctx);
    // exec runs its own event loop, so the activation check and the click are queued to run inside
    // it.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::mouseClick(control<QPushButton>(dialog, "cmdChiudi"), Qt::LeftButton);
    });

    dialog.exec();

    EXPECT_EQ(t.midiDevices.openedDevices(), std::vector<int>{-1});
    // Closing after activation alone still ends with a note-off.
    EXPECT_EQ(sentValues().back(), TestNoteOff);
}

TEST_F(frmMidiTestTest, WithoutDevicesTheListIsDisabledAndNothingOpens)
{
    // No mapper and no synths: the list is disabled, the id caption keeps the text Label2, and the
    // test click raises one error message naming the ShortMsg operation instead of sending.
    t.midiDevices.setDevices("", {});
    frmMidiTest dialog(t.ctx);
    showActive(dialog);
    dialog.cmdTest_Click();

    EXPECT_FALSE(control<QListWidget>(dialog, "LstMidiDev")->isEnabled());
    EXPECT_EQ(caption(dialog, "lblDevID"), "Label2");
    EXPECT_TRUE(t.midiDevices.events().empty());
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages()[0].startsWith("Operation:ShortMsg\r\n"));

    t.midiDevices.setDevices("", {"Synth A"});
    // Running activation again scans the devices anew, enables the list and shows device 0, the
    // first listed, since there is no mapper.
    dialog.Form_Activate();
    EXPECT_TRUE(control<QListWidget>(dialog, "LstMidiDev")->isEnabled());
    EXPECT_EQ(caption(dialog, "lblDevID"), "Dev. ID: 0");
}

TEST_F(frmMidiTestTest, DeviceThatFailsToOpenLeavesTheProgramWithoutOutput)
{
    frmMidiTest dialog(t.ctx);
    showActive(dialog);
    // Refused only after activation, so the mapper opened normally and only the open for Synth B
    // fails.
    t.midiDevices.refuseOpen(midi_result::PortGone);

    clickItem(dialog, 2);

    EXPECT_EQ(caption(dialog, "lblDevID"), "Dev. ID: 1");
    // The failed open leaves the output handle at 0 while the caption still names the clicked
    // device.
    EXPECT_EQ(t.state.midi.MidiOutHandle, 0);
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages()[0].startsWith("Operation:Open\r\n"));
}

} // namespace
