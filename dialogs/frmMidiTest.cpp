/*
 * Runs the MIDI test dialog against the shared AppContext. The list holds each output the device
 * layer names, with its device id kept on the item, and choosing one opens that output and resends
 * the current instrument. The scroll bar writes the program straight into the state's
 * CurrentInstrument and sends a program change. The Test and Off buttons start and stop one fixed
 * note. Form_Activate refills the list and opens its first device, and unloading stops the test
 * note.
 */
#include "dialogs/frmMidiTest.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/MidiDevices.h"
#include "services/LanguageTable.h"
#include "services/MidiOut.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr int TestChannel = 1;
constexpr int TestNote = 69;
constexpr int TestVelocity = 100;
// Program changes go to channel 0, while the test note plays on channel 1.
constexpr int InstrumentChannel = 0;

QString deviceIdCaption(int id)
{
    return QStringLiteral("Dev. ID: ") + QString::number(id);
}

int deviceIdOf(const QListWidgetItem* item)
{
    // Reads the device id that listDevices stored in the item's user data; it can be -1.
    return item->data(Qt::UserRole).toInt();
}

} // namespace

frmMidiTest::frmMidiTest(AppContext& context, QWidget* parent)
    : Form<QDialog>(parent)
    , ctx(context)
{
    buildControls();
    Form_Load();
}

void frmMidiTest::buildControls()
{
    setObjectName(QStringLiteral("frmMidiTest"));
    setWindowTitle(QStringLiteral("  MIDI Test"));
    // The canvas size is given in twips, and the controls below are placed in twips too. The
    // window then takes the canvas's size hint.
    auto* canvas = DesignCanvas::forWindow(this, 5400, 4500);

    Label1 = named(new QLabel(QStringLiteral("Dispositivi MIDI trovati"), canvas), "Label1");
    canvas->place(Label1, 165, 120, 5070, 270);
    LstMidiDev = named(new QListWidget(canvas), "LstMidiDev");
    LstMidiDev->setSelectionMode(QAbstractItemView::SingleSelection);
    canvas->place(LstMidiDev, 165, 450, 5070, 2310);
    lblDevID = named(new QLabel(QStringLiteral("Label2"), canvas), "lblDevID");
    canvas->place(lblDevID, 165, 2850, 5070, 270);

    Label2 = named(new QLabel(QStringLiteral("Cambia strumento"), canvas), "Label2");
    canvas->place(Label2, 165, 3270, 5070, 270);
    InstrS = named(new QScrollBar(Qt::Horizontal, canvas), "InstrS");
    // The range stops at 125; showInstrument deals with programs above that.
    InstrS->setRange(0, 125);
    InstrS->setValue(16);
    canvas->place(InstrS, 165, 3570, 4500, 240);
    lblInstr = named(new QLabel(QStringLiteral("0"), canvas), "lblInstr");
    lblInstr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    canvas->place(lblInstr, 4725, 3570, 510, 240);

    cmdTest = named(new QPushButton(QStringLiteral("Test (La)"), canvas), "cmdTest");
    canvas->place(cmdTest, 165, 3990, 1200, 360);
    cmdOff = named(new QPushButton(QStringLiteral("Off"), canvas), "cmdOff");
    canvas->place(cmdOff, 1455, 3990, 1200, 360);
    cmdChiudi = named(new QPushButton(QStringLiteral("OK"), canvas), "cmdChiudi");
    cmdChiudi->setDefault(true);
    canvas->place(cmdChiudi, 4035, 3990, 1200, 360);
    resize(canvas->sizeHint());

    // The slot runs on any selection change, including one caused by clear() in listDevices.
    connect(LstMidiDev, &QListWidget::itemSelectionChanged, this, &frmMidiTest::LstMidiDev_Click);
    connect(InstrS, &QScrollBar::valueChanged, this, &frmMidiTest::InstrS_Change);
    connect(cmdTest, &QPushButton::clicked, this, &frmMidiTest::cmdTest_Click);
    connect(cmdOff, &QPushButton::clicked, this, &frmMidiTest::cmdOff_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &frmMidiTest::cmdChiudi_Click);
}

void frmMidiTest::Form_Load()
{
    if (LanguageFileExists(ctx))
        ApplyLanguage(ctx, this, QStringLiteral("frmMidiTest"));
}

void frmMidiTest::Form_Activate()
{
    // The list is rebuilt on each activation, and its earlier selection is lost.
    listDevices();
    // With no devices, the list is disabled and nothing is opened or sent; the labels keep their
    // earlier text.
    if (LstMidiDev->count() == 0) {
        LstMidiDev->setEnabled(false);
        return;
    }
    LstMidiDev->setEnabled(true);
    // The first listed id is opened without its item being selected.
    const int firstId = deviceIdOf(LstMidiDev->item(0));
    lblDevID->setText(deviceIdCaption(firstId));
    const int program = ctx.state.instruments.CurrentInstrument;
    lblInstr->setText(QString::number(program));
    showInstrument(program);
    ctx.midi.OpenMidiOut(firstId);
    // Sent after the output is opened, so the newly opened device receives the current instrument.
    ctx.midi.ProgramChange(program, InstrumentChannel);
}

void frmMidiTest::listDevices()
{
    LstMidiDev->clear();
    MidiDevices& devices = ctx.midi.devices();
    const int count = devices.count();
    // Ids start at -1 so that one entry before device 0 can be listed. Ids that give no name are
    // skipped, so a row's position need not equal its id.
    for (int id = -1; id < count; ++id) {
        const std::optional<QString> name = devices.name(id);
        if (!name)
            continue;
        auto* item = new QListWidgetItem(*name, LstMidiDev);
        item->setData(Qt::UserRole, id);
    }
}

void frmMidiTest::showInstrument(int program)
{
    // Programs 126 and 127 lie beyond the scroll bar: it shows its nearest value without
    // reporting a change, which would overwrite the instrument.
    const int shown = std::clamp(program, InstrS->minimum(), InstrS->maximum());
    if (shown == program) {
        InstrS->setValue(shown);
        return;
    }
    // The blocker stops valueChanged only for the setValue below and ends with this scope.
    const QSignalBlocker silent(InstrS);
    InstrS->setValue(shown);
}

void frmMidiTest::Form_Unload(int& cancel)
{
    (void)cancel;
    // Closing always silences the test note; cancel is left untouched, so unloading is never
    // refused.
    ctx.midi.NoteOff(TestChannel, TestNote);
}

void frmMidiTest::LstMidiDev_Click()
{
    const QList<QListWidgetItem*> selected = LstMidiDev->selectedItems();
    // clear() can leave the selection empty and still fire this slot; nothing is sent then.
    if (selected.isEmpty())
        return;
    const int id = deviceIdOf(selected.first());
    lblDevID->setText(deviceIdCaption(id));
    ctx.midi.OpenMidiOut(id);
    // The instrument the dialog shows: the scroll bar's value, or 126/127, which it cannot show.
    ctx.midi.ProgramChange(ctx.state.instruments.CurrentInstrument, InstrumentChannel);
}

void frmMidiTest::InstrS_Change()
{
    // The scroll bar's value overwrites the shared instrument, so the new program outlives the
    // dialog.
    ctx.state.instruments.CurrentInstrument = InstrS->value();
    lblInstr->setText(QString::number(ctx.state.instruments.CurrentInstrument));
    ctx.midi.ProgramChange(ctx.state.instruments.CurrentInstrument, InstrumentChannel);
}

void frmMidiTest::cmdTest_Click()
{
    ctx.midi.NoteOn(TestChannel, TestNote, TestVelocity);
}

void frmMidiTest::cmdOff_Click()
{
    ctx.midi.NoteOff(TestChannel, TestNote);
}

void frmMidiTest::cmdChiudi_Click()
{
    close();
}
