/*
 * A metronome set-up dialog with three lists that choose the percussion key for accents a, b and
 * c. A preset list or a filtered text box sets the accent pattern, and a second box sets the time
 * signature. Choosing a key writes it straight into the shared metronome settings and, once
 * loading is over, plays it. Form_Load fills the controls from the state with the loading flag
 * set, and Form_Unload writes the list positions, pattern and time signature back. Test plays the
 * typed pattern at a fixed pace without starting the metronome.
 */
#include "metronome/frmConfMetro.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "metronome/Accents.h"
#include "services/ExerciseNotes.h"
#include "services/LanguageTable.h"
#include "services/MidiOut.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"
#include "ui/WindowLooks.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Key numbers are kept as item text and read back with toInt, while the state stores each list's
// position. Both must stay in step with the indexes 8, 9 and 1 in LoadMetronomeDefaults.
const QStringList KeysA{"38", "40", "46", "49", "53", "61", "65", "66", "76", "77", "81"};
const QStringList KeysB{"27", "35", "36", "45", "48", "54", "69", "75", "82", "85"};
const QStringList KeysC{"31", "33", "34", "37", "42", "43", "44", "51"};
// Presets and PresetTimeSignatures are read by the same position: "abcb" goes with "2/4", "abcbcb"
// with "3/4" and "abcbcbcb" with "4/4".
const QStringList Presets{"abcb", "abcbcb", "abcbcbcb"};
const QStringList PresetTimeSignatures{"2/4", "3/4", "4/4"};

// Each test click comes this long after the reset before it: 75 beats a minute.
constexpr double TestBeatSeconds = 0.8;
// Twenty letters, one for each beat light on the metronome panel.
constexpr int PatternLength = 20;
constexpr int TimeSignatureLength = 5;

// The character code Backspace types; it is let through the pattern filter so the box can still be
// edited.
constexpr int Backspace = 8;

const QString BuiltInHelp = QStringLiteral(
    "Puoi comporre a piacere  una sequenza di pulsazioni (abc)  fino a \r\n"
    "un massimo di 20 caratteri. Inserisci il tempo corrispondente nella \r\n"
    "relativa casella.\r\n"
    "\r\n"
    "Clicca sulle lettere colorate per sentire il suono delle pulsazioni.\r\n");

QComboBox* makeList(QWidget* parent, const char* name, const QStringList& items)
{
    auto* list = named(new QComboBox(parent), name);
    list->addItems(items);
    return list;
}

ClickLabel* makeLetter(QWidget* parent, const char* name, const char* letter, int backBgr)
{
    auto* label = named(new ClickLabel(QLatin1String(letter), parent), name);
    label->setAlignment(Qt::AlignCenter);
    SetBackColour(label, ColorFromBgr(backBgr));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// tip may be null, which leaves the label without a tooltip.
QLabel* makeHeading(QWidget* parent, const char* name, const char* text, const char* tip = nullptr)
{
    auto* label = named(new QLabel(QString::fromUtf8(text), parent), name);
    if (tip)
        label->setToolTip(QString::fromUtf8(tip));
    return label;
}

QLineEdit* makeBox(QWidget* parent, const char* name, int maxLength, const char* tip)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setMaxLength(maxLength);
    box->setToolTip(QString::fromUtf8(tip));
    return box;
}

} // namespace

frmConfMetro::frmConfMetro(AppContext& context, QWidget* parent)
    : Form<QDialog>(parent)
    , ctx(context)
    , metronome(context.state.metronome)
{
    setObjectName(QStringLiteral("frmConfMetro"));
    setWindowTitle(QStringLiteral("Configurazione metronomo"));
    buildControls();
}

void frmConfMetro::buildControls()
{
    // The custom pattern's frame is as wide as twenty letters and the longest time signature
    // heading need; the presets keep the rest of the row.
    auto* canvas = DesignCanvas::forWindow(this, 5280, 5490);
    // The frame's contents are inset 120 on each side: they start at 2460, are 2460 wide and end
    // at 4920, 120 before the frame's right edge at 5040.
    const double presetsLeft = 240;
    const double presetsWidth = 1980;
    const QRectF frame(2340, 780, 2700, 1380);
    const double inFrameLeft = frame.left() + 120;
    const double inFrameWidth = frame.width() - 240;

    // The frame is made first so that it stays behind the controls it surrounds.
    Shape1 = named(new QFrame(canvas), "Shape1");
    Shape1->setFrameShape(QFrame::Box);
    canvas->setDesignRect(Shape1, frame);

    lblA = makeLetter(canvas, "lblA", "a", accent_colour::Red);
    lblB1 = makeLetter(canvas, "lblB1", "b", accent_colour::Green);
    SetForeColour(lblB1, ColorFromBgr(accent_colour::Blue));
    lblC = makeLetter(canvas, "lblC", "c", accent_colour::Blue);
    InstrA = makeList(canvas, "InstrA", KeysA);
    InstrB1 = makeList(canvas, "InstrB1", KeysB);
    InstrC = makeList(canvas, "InstrC", KeysC);
    const struct {
        ClickLabel* letter;
        QComboBox* list;
    } columns[] = {{lblA, InstrA}, {lblB1, InstrB1}, {lblC, InstrC}};
    for (int i = 0; i < 3; ++i) {
        // Columns start at 240, 1920 and 3600; the last list ends at 3600 + 420 + 1020 = 5040, the
        // frame's right edge.
        const double left = 240 + 1680 * i;
        canvas->place(columns[i].letter, left, 240, 375, 360);
        canvas->place(columns[i].list, left + 420, 240, 1020, 360);
    }

    Label2 = makeHeading(canvas, "Label2", "Sequenze predefinite");
    canvas->place(Label2, presetsLeft, 870, presetsWidth, 255);
    seqPreset = makeList(canvas, "seqPreset", Presets);
    // The list opens blank rather than showing "abcb" as if it were chosen.
    seqPreset->setCurrentIndex(-1);
    seqPreset->setToolTip(QStringLiteral("Esempi di sequenze predefinite"));
    canvas->place(seqPreset, presetsLeft, 1170, presetsWidth, 360);

    Label3 = makeHeading(canvas, "Label3", "Sequenze personalizzate", "Max 20 caratteri");
    canvas->place(Label3, inFrameLeft, 870, inFrameWidth, 255);
    txtPattern = makeBox(canvas, "txtPattern", PatternLength, "Caratteri abc in qualsiasi ordine");
    canvas->place(txtPattern, inFrameLeft, 1170, inFrameWidth, 360);
    const double timeSignatureWidth = 990;
    Label1 = makeHeading(canvas, "Label1", "Tempo");
    // The heading takes 2460 − 990 − 60 = 1410 units, and the time-signature box takes the last
    // 990, flush with the frame's inner right edge at 4920.
    canvas->place(Label1, inFrameLeft, 1695, inFrameWidth - timeSignatureWidth - 60, 255);
    txtTempo = makeBox(canvas, "txtTempo", TimeSignatureLength,
        "Inserisci il tempo relativo alla sequenza composta");
    canvas->place(txtTempo, inFrameLeft + inFrameWidth - timeSignatureWidth, 1650, timeSignatureWidth, 360);

    // Tall enough for the built-in help, whose lines break again at this width.
    Text1 = named(new QPlainTextEdit(canvas), "Text1");
    Text1->setReadOnly(true);
    Text1->setPlainText(BuiltInHelp);
    canvas->place(Text1, 240, 2400, 4800, 2250);

    cmdTest = named(new QPushButton(QStringLiteral("Test"), canvas), "cmdTest");
    canvas->place(cmdTest, 240, 4860, 1080, 405);
    cmdOk = named(new QPushButton(QStringLiteral("OK"), canvas), "cmdOk");
    // Enter in any box presses OK.
    cmdOk->setDefault(true);
    canvas->place(cmdOk, 3960, 4860, 1080, 405);

    resize(canvas->sizeHint());

    // activated is sent only for a choice the user makes, not for setCurrentIndex, which is why
    // Form_Load calls these handlers itself.
    connect(InstrA, &QComboBox::activated, this, &frmConfMetro::InstrA_Click);
    connect(InstrB1, &QComboBox::activated, this, &frmConfMetro::InstrB1_Click);
    connect(InstrC, &QComboBox::activated, this, &frmConfMetro::InstrC_Click);
    connect(lblA, &ClickLabel::clicked, this, &frmConfMetro::lblA_Click);
    connect(lblB1, &ClickLabel::clicked, this, &frmConfMetro::lblB1_Click);
    connect(lblC, &ClickLabel::clicked, this, &frmConfMetro::lblC_Click);
    connect(seqPreset, &QComboBox::activated, this, &frmConfMetro::seqPreset_Click);
    connect(cmdTest, &QPushButton::clicked, this, &frmConfMetro::cmdTest_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmConfMetro::cmdOk_Click);
    // Typing in the pattern box goes through eventFilter below.
    txtPattern->installEventFilter(this);
}

void frmConfMetro::Form_Load()
{
    // Keeps PreviewPercussion silent while the stored selections are replayed.
    loading = true;
    // Each selection stores its key again, silently while loading.
    InstrA->setCurrentIndex(metronome.AccentListIndexA);
    InstrA_Click();
    InstrB1->setCurrentIndex(metronome.AccentListIndexB);
    InstrB1_Click();
    InstrC->setCurrentIndex(metronome.AccentListIndexC);
    InstrC_Click();
    txtPattern->setText(metronome.settings.AccentPattern);
    txtTempo->setText(metronome.settings.TimeSignature);
    loading = false;
    if (LanguageFileExists(ctx))
        ApplyLanguage(ctx, this, QStringLiteral("frmConfMetro"));
    DrawGradient(this, 202, 143, 85, 234, 213, 165, QStringLiteral("ds"), QStringLiteral("i"));
}

void frmConfMetro::InstrA_Click()
{
    // The key is the item's text read as a number; with no item chosen the text is empty and toInt
    // gives 0.
    metronome.settings.AccentKeyA = InstrA->currentText().toInt();
    PreviewPercussion(metronome.settings.AccentKeyA);
}

void frmConfMetro::InstrB1_Click()
{
    metronome.settings.AccentKeyB = InstrB1->currentText().toInt();
    PreviewPercussion(metronome.settings.AccentKeyB);
}

void frmConfMetro::InstrC_Click()
{
    metronome.settings.AccentKeyC = InstrC->currentText().toInt();
    PreviewPercussion(metronome.settings.AccentKeyC);
}

void frmConfMetro::lblA_Click()
{
    PreviewPercussion(metronome.settings.AccentKeyA);
}

void frmConfMetro::lblB1_Click()
{
    PreviewPercussion(metronome.settings.AccentKeyB);
}

void frmConfMetro::lblC_Click()
{
    PreviewPercussion(metronome.settings.AccentKeyC);
}

void frmConfMetro::PreviewPercussion(int key)
{
    // Nothing plays without an open output, nor while Form_Load restores the lists.
    if (ctx.state.midi.MidiOutHandle == 0 || loading)
        return;
    // A note-on with velocity 0 is a note-off in MIDI, so key 60 on channel 1 is released before
    // the chosen key sounds at full velocity on channel 10.
    ctx.midi.NoteOn(1, 60, 0);
    ctx.midi.NoteOn(10, key, 127);
}

void frmConfMetro::seqPreset_Click()
{
    // A position of -1 means no item, which the range check skips; the pattern box still takes the
    // list's text, which is empty in that case.
    const int position = seqPreset->currentIndex();
    if (position >= 0 && position < PresetTimeSignatures.size())
        txtTempo->setText(PresetTimeSignatures[position]);
    txtPattern->setText(seqPreset->currentText());
}

void frmConfMetro::txtPattern_KeyPress(int& keyAscii)
{
    // Upper case is folded first, so 'B' becomes 'b'; anything other than a, b, c and Backspace
    // becomes 0, which means the key is dropped.
    keyAscii = QChar(keyAscii).toLower().unicode();
    if (keyAscii != 'a' && keyAscii != 'b' && keyAscii != 'c' && keyAscii != Backspace)
        keyAscii = 0;
}

bool frmConfMetro::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtPattern || event->type() != QEvent::KeyPress)
        return Form<QDialog>::eventFilter(watched, event);
    // Only keys that type a character pass the filter; arrows, Delete and Home edit as usual,
    // and Tab moves on to the next control as from every other box.
    const auto* key = static_cast<QKeyEvent*>(event);
    // Returning false lets the event through untouched.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    QString typed = key->text();
    // A letter typed with Ctrl is its control code, whatever text the platform gives it.
    if ((key->modifiers() & Qt::ControlModifier) && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
        typed = QChar(key->key() - Qt::Key_A + 1);
    // Keys with no text or more than one character pass unfiltered.
    if (typed.size() != 1)
        return false;
    const int original = typed.at(0).unicode();
    int keyAscii = original;
    txtPattern_KeyPress(keyAscii);
    // An unchanged code (a, b, c or Backspace) is left to the box to handle as usual.
    if (keyAscii == original)
        return false;
    // A changed code is either the lower-case letter, inserted here in place of the typed one, or
    // 0, which is swallowed; either way the original event is consumed.
    if (keyAscii != 0)
        txtPattern->insert(QString(QChar(keyAscii)));
    return true;
}

void frmConfMetro::cmdTest_Click()
{
    const QString pattern = txtPattern->text();
    // Each letter sets the shared beat key as the loop would, then the output is reset and the
    // click plays 0.8 s later. With no output the letters still set the key, but nothing sounds or
    // waits. The panel's set-up button is disabled while the metronome runs, so the loop is not
    // reading these fields meanwhile.
    for (const QChar letter : pattern) {
        TakeAccentLetter(metronome, letter);
        if (ctx.state.midi.MidiOutHandle == 0)
            continue;
        ctx.midi.ResetOutput();
        WaitSeconds(ctx, TestBeatSeconds);
        ctx.midi.NoteOn(10, metronome.BeatKey, 127);
    }
}

void frmConfMetro::cmdOk_Click()
{
    close();
}

void frmConfMetro::Form_Unload(int& cancel)
{
    (void)cancel;
    // Positions are stored so the next Form_Load reselects the same items.
    metronome.AccentListIndexA = InstrA->currentIndex();
    metronome.AccentListIndexB = InstrB1->currentIndex();
    metronome.AccentListIndexC = InstrC->currentIndex();
    // An empty pattern falls back to "ab" and the box is set to "2/4". The step below then stores
    // "2/4" as well, since an empty text is no cycle pattern.
    if (txtPattern->text().isEmpty()) {
        metronome.settings.AccentPattern = QStringLiteral("ab");
        txtTempo->setText(QStringLiteral("2/4"));
    } else {
        metronome.settings.AccentPattern = txtPattern->text();
    }
    // A cycle pattern keeps the time signature already stored, so "abb" leaves it as it was. A
    // pattern such as "abcb" takes the box's text instead, or "P." when the box is empty.
    if (!IsCyclePattern(txtPattern->text())) {
        const QString timeSignature = txtTempo->text();
        metronome.settings.TimeSignature = timeSignature.isEmpty() ? QStringLiteral("P.") : timeSignature;
    }
}
