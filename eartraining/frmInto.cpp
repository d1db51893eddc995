#include "eartraining/frmInto.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "dialogs/frmStrum.h"
#include "eartraining/IntoControls.h"
#include "eartraining/IntoLayout.h"
#include "eartraining/IntoToolbarPictures.h"
#include "music/ComputerPianoKeys.h"
#include "music/NoteNames.h"
#include "platform/Dialogs.h"
#include "platform/VirtualKeys.h"
#include "services/ExerciseScore.h"
#include "services/Help.h"
#include "services/LanguageCatalogue.h"
#include "services/LanguageTable.h"
#include "services/MidiOut.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"
#include "ui/DesignCanvas.h"
#include "ui/ImageToolbar.h"
#include "ui/NamedControl.h"
#include "ui/PianoKeyboard.h"
#include "ui/WindowLooks.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace control_events;
using namespace into_layout;

namespace {

const QColor WindowBack(214, 226, 242);
const QColor StepBack(255, 192, 128);
const QColor CloseBack(255, 224, 192);
const QColor LightKeysColour(213, 241, 237);
const QColor RangeMarkColour(0, 255, 0);
const QColor CorrectCountBack(0, 191, 11);
const QColor WrongCountBack(247, 202, 233);

// The right and wrong signs.
class AnswerSign : public QLabel {
public:
    AnswerSign(bool right, QWidget* parent) : QLabel(parent), right(right) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double side = std::min(width(), height()) * 0.8;
        const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
        painter.setPen(QPen(
            right ? QColor(0, 150, 20) : QColor(210, 20, 20), side / 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (right) {
            const QPointF tick[] = {box.topLeft() + QPointF(side * 0.08, side * 0.55),
                box.topLeft() + QPointF(side * 0.38, side * 0.85), box.topLeft() + QPointF(side * 0.92, side * 0.15)};
            painter.drawPolyline(tick, 3);
        } else {
            painter.drawLine(box.topLeft() + QPointF(side * 0.15, side * 0.15),
                box.bottomRight() - QPointF(side * 0.15, side * 0.15));
            painter.drawLine(box.topRight() + QPointF(-side * 0.15, side * 0.15),
                box.bottomLeft() + QPointF(side * 0.15, -side * 0.15));
        }
    }

private:
    bool right;
};

// True when w is this window or one of its controls or menus.
bool BelongsTo(const QWidget* window, const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w == window)
            return true;
    return false;
}

// The tooltip of a control of the main window, which stays open under this one.
QString MainWindowTip(const char* control)
{
    const QWidget* window = language_catalogue::mainWindow();
    const QWidget* found = window ? window->findChild<QWidget*>(QLatin1String(control)) : nullptr;
    return found ? found->toolTip() : QString();
}

QString Padded(const QString& text)
{
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

} // namespace

frmInto::frmInto(AppContext& context)
    : ctx(context)
    , pitch(context, *this)
    , chord(context, *this)
    , tonality(context, *this)
    , intervalExercise(context, *this)
    , keyExercise(context, *this)
    , piano(context.midi, [this](int note, bool lit) { sw(note, lit ? 1 : 0); })
{
    setObjectName(QStringLiteral("frmInto"));
    setWindowTitle(QStringLiteral("Riconoscimento altezza nota / Intervallo / Tipo accordo / Tasti / Tonalit\u00e0"));
    buildControls();
    BindHelpKey(this, ctx, [this] { return HelpContextID; });
    // The computer keyboard plays whatever control has the focus.
    qApp->installEventFilter(this);
    Form_Load();
    ResizeToDesignSize(this);
}

frmInto::~frmInto()
{
    qApp->removeEventFilter(this);
    leaveWindow();
}

// --- building ---------------------------------------------------------------------------

void frmInto::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(new QMenuBar(this));
    canvas = DesignCanvas::forWindow(this, DesignWidth, DesignHeight);
    SetBackColour(canvas, WindowBack);
    OnMouseMove(canvas, [this] { Form_MouseMove(); });

    buildMenus(Esercizio);
    buildToolbar();
    IntoControls make(*canvas);
    pitchControls = BuildPitchFrame(make);
    intervals = BuildIntervalFrame(make);
    keys = BuildKeyFrame(make);
    chords = BuildChordFrame(make);
    tonalities = BuildTonalityFrame(make);
    // The pitch exercise's buttons and tools stand over its frame.
    for (QWidget* over :
        std::initializer_list<QWidget*>{pitchControls.IntoStart, pitchControls.cmdReimposta, pitchControls.frInto})
        over->raise();
    connectPitchControls();
    connectChordControls();
    connectTonalityControls();
    connectIntervalControls();
    connectKeyControls();
    buildScores();
    buildKeyboard();

    cmdEsci = make.button(nullptr, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), QRectF(11160, 105, 1290, 540));
    SetBackColour(cmdEsci, CloseBack);
    connect(cmdEsci, &QPushButton::clicked, this, &frmInto::cmdEsci_Click);
    OnMouseMove(cmdEsci, [this] { cmdEsci_MouseMove(); });
    // A button lets mouse moves on to the window's background, which would end its look at once.
    cmdEsci->setAttribute(Qt::WA_NoMousePropagation);

    lblStep = make.label(nullptr, QStringLiteral("lblStep"), QString(), QRectF(150, 4470, 12300, 480), 10, true);
    lblStep->setFrameShape(QFrame::Box);
    SetBackColour(lblStep, StepBack);
}

void frmInto::buildMenus(QMenu*& exercises)
{
    auto* bar = qobject_cast<QMenuBar*>(layout()->menuBar());
    exercises = named(new QMenu(QStringLiteral("&Esercizio"), bar), "Esercizio");
    mnuNotA = named(exercises->addAction(QStringLiteral("Riconoscimento altezza nota")), "mnuNotA");
    mnuRint = named(exercises->addAction(QStringLiteral("Riconoscimento intervallo")), "mnuRint");
    mnuRicTa = named(exercises->addAction(QStringLiteral("Riconoscimento tipo accordo")), "mnuRicTa");
    mnuRicTo = named(exercises->addAction(QStringLiteral("Riconoscimento Tonalit\u00e0")), "mnuRicTo");
    mnuRicTasto = named(exercises->addAction(QStringLiteral("Riconoscimento tasti")), "mnuRicTasto");
    connect(mnuNotA, &QAction::triggered, this, &frmInto::mnuNotA_Click);

    QMenu* strumento = named(new QMenu(QStringLiteral("&Strumento"), bar), "strumento");
    const std::pair<QAction*, void (frmInto::*)()> instruments[] = {
        {named(strumento->addAction(QStringLiteral("Pianoforte")), "mnuPiano"), &frmInto::mnuPiano_Click},
        {named(strumento->addAction(QStringLiteral("Organo")), "mnuOrgano"), &frmInto::mnuOrgano_Click},
        {named(strumento->addAction(QStringLiteral("Scegli")), "mnuSs"), &frmInto::mnuSs_Click},
    };
    for (const auto& [item, click] : instruments)
        connect(item, &QAction::triggered, this, click);

    QMenu* Opzioni = named(new QMenu(QStringLiteral("&Opzioni"), bar), "Opzioni");
    mnuNotLat = named(Opzioni->addAction(QStringLiteral("Do,Re,Mi...")), "mnuNotLat");
    mnuNotAnglo = named(Opzioni->addAction(QStringLiteral("C,D,E...")), "mnuNotAnglo");
    mnuNotLat->setCheckable(true);
    mnuNotAnglo->setCheckable(true);
    connect(mnuNotLat, &QAction::triggered, this, &frmInto::mnuNotLat_Click);
    connect(mnuNotAnglo, &QAction::triggered, this, &frmInto::mnuNotAnglo_Click);

    for (QMenu* menu : {exercises, strumento, Opzioni})
        bar->addMenu(menu);
}

void frmInto::buildToolbar()
{
    toolbar = new ImageToolbar(*canvas, ctx.state.hover, 7, PaintIntoToolbarPicture);
    connect(toolbar, &ImageToolbar::handleClicked, this, &frmInto::ShToolbar_Click);
    connect(toolbar, &ImageToolbar::handleMouseMoved, this, &frmInto::ShToolbar_MouseMove);
    const std::array<void (frmInto::*)(), 8> clicks{nullptr, &frmInto::ToolButton1_Click, &frmInto::ToolButton2_Click,
        &frmInto::ToolButton3_Click, &frmInto::ToolButton4_Click, &frmInto::ToolButton5_Click,
        &frmInto::ToolButton6_Click, &frmInto::ToolButton7_Click};
    const std::array<void (frmInto::*)(), 8> moves{nullptr, &frmInto::ToolButton1_MouseMove,
        &frmInto::ToolButton2_MouseMove, &frmInto::ToolButton3_MouseMove, &frmInto::ToolButton4_MouseMove,
        &frmInto::ToolButton5_MouseMove, &frmInto::ToolButton6_MouseMove, &frmInto::ToolButton7_MouseMove};
    connect(toolbar, &ImageToolbar::clicked, this, [this, clicks](int n) { (this->*clicks[n])(); });
    connect(toolbar, &ImageToolbar::mouseMoved, this, [this, moves](int n) { (this->*moves[n])(); });
}

void frmInto::buildScores()
{
    IntoControls make(*canvas);
    Label2 = make.label(
        nullptr, QStringLiteral("Label2"), QStringLiteral("Risposte esatte"), QRectF(9240, 900, 2010, 420), 9, true);
    Label1 = make.label(
        nullptr, QStringLiteral("Label1"), QStringLiteral("Risposte errate"), QRectF(9240, 1560, 2010, 420), 9, true);
    for (QLabel* caption : {Label1, Label2})
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txtResatte = make.label(
        nullptr, QStringLiteral("txtResatte"), QStringLiteral("0"), QRectF(11280, 840, 1170, 540), 12, true);
    txtRerrate = make.label(
        nullptr, QStringLiteral("txtRerrate"), QStringLiteral("0"), QRectF(11280, 1500, 1170, 540), 12, true);
    SetBackColour(txtResatte, CorrectCountBack);
    SetBackColour(txtRerrate, WrongCountBack);
    for (QLabel* count : {txtResatte, txtRerrate})
        count->setFrameShape(QFrame::Box);

    auto* percent = make.clickLabel(
        nullptr, QStringLiteral("lblPerc"), QStringLiteral("0"), QRectF(9240, 2190, 3210, 660), 18, true);
    lblPerc = percent;
    lblPerc->setToolTip(QStringLiteral("Percentuale risposte esatte"));
    lblPerc->setFrameShape(QFrame::Box);
    SetBackColour(lblPerc, QColor(255, 255, 235));
    OnDoubleClick(lblPerc, [this] { lblPerc_DblClick(); });

    lblOk = named(new AnswerSign(true, canvas), "lblOk");
    lblKo = named(new AnswerSign(false, canvas), "lblKo");
    for (QLabel* sign : {lblOk, lblKo})
        canvas->place(sign, 10230, 3000, 1230, 1230);
}

void frmInto::buildKeyboard()
{
    keyboard = named(new PianoKeyboard(canvas), "keyboard");
    canvas->place(keyboard, Keyboard.left(), Keyboard.top(), Keyboard.width(), Keyboard.height());
    connect(keyboard, &PianoKeyboard::keyClicked, this, &frmInto::lb_Click);
    connect(keyboard, &PianoKeyboard::keyPressed, this, &frmInto::lb_MouseDown);
    connect(keyboard, &PianoKeyboard::keyReleased, this, &frmInto::lb_MouseUp);
    connect(keyboard, &PianoKeyboard::middleCDoubleClicked, this, &frmInto::Lbdoc_DblClick);

    for (int k = 0; k < PianoKeyboard::KeyCount; ++k) {
        const QRectF key = PianoKeyboard::keyLabelArea(k, Keyboard.size());
        const double top = IsBlackKey(k) ? BlackMarksTop : WhiteMarksTop;
        lbr[k] = named(new QLabel(QStringLiteral(" "), canvas), "lbr", k);
        canvas->place(lbr[k], Keyboard.left() + key.left(), top, key.width(), MarkHeight);
        SetBackColour(lbr[k], RangeMarkColour);
        lbr[k]->setAutoFillBackground(false);
    }
}

void frmInto::connectPitchControls()
{
    const PitchControls& c = pitchControls;
    connect(c.IntoStart, &QPushButton::clicked, this, &frmInto::IntoStart_Click);
    connect(c.cmdReimposta, &QPushButton::clicked, this, &frmInto::cmdReimposta_Click);
    connect(c.lblRipInto, &ClickLabel::clicked, this, &frmInto::lblRipInto_Click);
    connect(c.lblIntoSh, &ClickLabel::clicked, this, &frmInto::lblIntoSh_Click);
    connect(c.lblMod, &ClickLabel::clicked, this, &frmInto::lblMod_Click);
    connect(c.Label6, &ClickLabel::clicked, this, &frmInto::Label6_Click);
    connect(c.lblSolotb, &ClickLabel::clicked, this, &frmInto::lblSolotb_Click);
    connect(c.lblT1, &ClickLabel::clicked, this, &frmInto::lblT1_Click);
    connect(c.lblT2, &ClickLabel::clicked, this, &frmInto::lblT2_Click);
}

// --- load, activation, close ----------------------------------------------------------------

void frmInto::Form_Load()
{
    const MessageTexts& texts = ctx.state.language.Texts;
    if (LanguageFileExists(ctx))
        ApplyLanguage(ctx, this, QStringLiteral("frmInto"));
    ctx.state.windows.EarTrainingOpen = true;
    ctx.earTraining = this;
    ctx.chooserEarTraining = this;
    HelpContextID = ctx.state.windows.EarTrainingHelpContext;

    for (QWidget* hidden : std::initializer_list<QWidget*>{
             pitchControls.frInto, pitchControls.IntoStart, pitchControls.cmdReimposta, chords.frmRacc})
        hidden->hide();
    MajorBoxColor = TextBoxColour(tonalities.T[0]);
    MinorBoxColor = TextBoxColour(tonalities.T[12]);
    pitch.prepare();
    intervalExercise.prepare(intervals.SelIntRoot->value());

    ctx.state.exercises.ChordRangeLow = -1;
    ctx.state.exercises.ChordRangeHigh = -1;

    for (ClickLabel* type : chords.EsclTa)
        type->setToolTip(texts.ChordTypeEnabledTip);
    for (ClickLabel* include : tonalities.lblT)
        include->setToolTip(texts.TonalityExcludedTip);

    chords.lblVt->setText(texts.ChordKeysShownCaption);
    chords.lblVt->setToolTip(texts.ChordKeysShownTip);
    keyExercise.prepare();
    for (QWidget* option :
        std::initializer_list<QWidget*>{pitchControls.lblSolotb, pitchControls.lblT1, pitchControls.lblT2})
        option->setToolTip(Padded(texts.AllKeysText));

    showStep(StepPrompt::FirstKey);
    ctx.state.instruments.EarTrainingInstrument = ctx.state.instruments.CurrentInstrument;
    toolbar->paintHandle();
    CloseButtonColor = BackColour(cmdEsci);
    copyMainWindowTips();
}

void frmInto::copyMainWindowTips()
{
    toolbar->button(1)->setToolTip(MainWindowTip("ToolButton1"));
    const std::array<QAction*, 4> items{mnuRint, mnuRicTa, mnuRicTo, mnuRicTasto};
    for (int n = 2; n <= 5; ++n)
        toolbar->button(n)->setToolTip(Padded(items[n - 2]->text()));
    toolbar->button(6)->setToolTip(MainWindowTip("ToolButton5"));
    toolbar->button(7)->setToolTip(MainWindowTip("ToolButton7"));
}

void frmInto::Form_Activate()
{
    WindowState& windows = ctx.state.windows;
    const bool english = ctx.state.language.EnglishNoteNames;
    mnuNotAnglo->setChecked(english);
    mnuNotLat->setChecked(!english);
    pitch.clearStop();
    lblOk->hide();
    lblKo->hide();

    // Each exercise's switch-in clears the other requests, so one at the most runs.
    if (windows.PitchExerciseSelected)
        mnuNotA_Click();
    if (windows.IntervalExerciseSelected)
        mnuRint->trigger();
    if (windows.ChordExerciseSelected)
        mnuRicTa->trigger();
    if (windows.KeyExerciseSelected)
        mnuRicTasto->trigger();
    if (windows.TonalityExerciseSelected)
        mnuRicTo->trigger();
    KeyboardBaseNote = 48;
    releaseKeysHeldElsewhere();
}

void frmInto::Form_Unload(int& cancel)
{
    const auto reads = [](const QPushButton* button) { return button->text() == QLatin1String("Stop"); };
    if (stepShown == StepPrompt::ReferenceKey || reads(pitchControls.IntoStart) || reads(intervals.CmdIntStart)
        || reads(chords.ComdRacStart) || reads(keys.cmdRicTasto) || tonality.isPlaying()) {
        cancel = 1;
        return;
    }
    WindowState& windows = ctx.state.windows;
    windows.PitchExerciseSelected = false;
    windows.IntervalExerciseSelected = false;
    windows.ChordExerciseSelected = false;
    windows.KeyExerciseSelected = false;
    windows.TonalityExerciseSelected = false;
    windows.EarTrainingOpen = false;
    SaveLastIntoSup();
    ctx.midi.ProgramChange(ctx.state.instruments.CurrentInstrument, 0);
    piano.releaseAll();
    leaveWindow();
}

void frmInto::leaveWindow()
{
    if (ctx.earTraining == this)
        ctx.earTraining = nullptr;
    if (ctx.chooserEarTraining == this)
        ctx.chooserEarTraining = nullptr;
}

void frmInto::cmdEsci_Click()
{
    close();
}

// The window closes from its button or its title bar, never with Esc.
void frmInto::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- the computer keyboard ------------------------------------------------------------------

// A message box as well as the instrument chooser can take the keyboard for a while: keys let
// go of meanwhile stop sounding as soon as this window has it back.
bool frmInto::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        releaseKeysHeldElsewhere();
    return Form<QDialog>::event(event);
}

bool frmInto::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationDeactivate) {
        // Keys let go of in another program never report here.
        piano.releaseAll();
        keysReleasedElsewhere.clear();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (key->isAutoRepeat() || !widget)
        return false;
    const int code = VirtualKeyCode(*key);
    const int shift = ShiftState(key->modifiers());
    if (type == QEvent::KeyPress) {
        // An open menu takes the keys for itself.
        if (widget->window() == this)
            Form_KeyDown(code, shift);
    } else if (BelongsTo(this, widget)) {
        keysReleasedElsewhere.erase(code);
        Form_KeyUp(code, shift);
    } else {
        keysReleasedElsewhere.insert(code);
    }
    return false;
}

void frmInto::Form_KeyDown(int keyCode, int)
{
    piano.press(keyCode, KeyboardBaseNote);
}

void frmInto::Form_KeyUp(int keyCode, int)
{
    piano.release(keyCode);
}

void frmInto::releaseKeysHeldElsewhere()
{
    for (const int code : keysReleasedElsewhere)
        piano.release(code);
    keysReleasedElsewhere.clear();
}

void frmInto::lblPerc_DblClick()
{
    KeyboardBaseNote = NextKeyboardBaseNote(KeyboardBaseNote);
}

void frmInto::Lbdoc_DblClick()
{
    KeyboardBaseNote = NextKeyboardBaseNote(KeyboardBaseNote);
}

// --- the on-screen keyboard -----------------------------------------------------------------

void frmInto::sw(int n, int O)
{
    if (n < PianoKeyboard::LowestNote || n >= PianoKeyboard::LowestNote + PianoKeyboard::KeyCount)
        return;
    keyboard->setKeyLit(n - PianoKeyboard::LowestNote, O == 1);
}

void frmInto::lb_MouseDown(int Index)
{
    keyboard->setKeyLit(Index, true);
}

void frmInto::lb_MouseUp(int Index)
{
    keyboard->setKeyLit(Index, false);
}

void frmInto::lb_Click(int Index)
{
    // The interval and tonality exercises answer with controls of their own.
    if (!intervals.FrmIntervalli->isHidden() || !tonalities.frmTo->isHidden())
        return;
    if (!keys.frmRicTasto->isHidden()) {
        keyExercise.keyClicked(Index);
        return;
    }
    if (!chords.frmRacc->isHidden()) {
        chord.keyClicked(Index);
        return;
    }
    if (intervalExercise.IntervalRunning())
        return;
    pitch.keyClicked(Index);
}

// --- menus ----------------------------------------------------------------------------------

void frmInto::mnuPiano_Click()
{
    ctx.state.instruments.EarTrainingInstrument = 0;
    ctx.midi.ProgramChange(0, 0);
}

void frmInto::mnuOrgano_Click()
{
    ctx.state.instruments.EarTrainingInstrument = 16;
    ctx.midi.ProgramChange(16, 0);
}

void frmInto::mnuSs_Click()
{
    frmStrum chooser(ctx);
    chooser.exec();
}

void frmInto::mnuNotLat_Click()
{
    ctx.state.language.EnglishNoteNames = false;
    mnuNotLat->setChecked(true);
    mnuNotAnglo->setChecked(false);
    ShowTonalityNames(tonalities, false);
}

void frmInto::mnuNotAnglo_Click()
{
    ctx.state.language.EnglishNoteNames = true;
    mnuNotLat->setChecked(false);
    mnuNotAnglo->setChecked(true);
    ShowTonalityNames(tonalities, true);
}

// --- toolbar and hover looks ----------------------------------------------------------------

void frmInto::ShToolbar_Click()
{
    toolbar->toggle();
}

void frmInto::switchFromToolbar(int toolButton, QAction* item)
{
    if (!Esercizio->menuAction()->isEnabled())
        return;
    toolbar->unraise(toolButton);
    item->trigger();
}

void frmInto::ToolButton1_Click()
{
    switchFromToolbar(1, mnuNotA);
}

void frmInto::ToolButton2_Click()
{
    switchFromToolbar(2, mnuRint);
}

void frmInto::ToolButton3_Click()
{
    switchFromToolbar(3, mnuRicTa);
}

void frmInto::ToolButton4_Click()
{
    switchFromToolbar(4, mnuRicTo);
}

void frmInto::ToolButton5_Click()
{
    switchFromToolbar(5, mnuRicTasto);
}

void frmInto::ToolButton6_Click()
{
    if (!Esercizio->menuAction()->isEnabled())
        return;
    toolbar->unraise(6);
    mnuSs_Click();
}

void frmInto::ToolButton7_Click()
{
    toolbar->unraise(7);
    ShowHelp(ctx, HelpContextID);
}

void frmInto::ToolButton1_MouseMove()
{
    toolbar->raise(1, true);
}

void frmInto::ToolButton2_MouseMove()
{
    toolbar->raise(2, false);
}

void frmInto::ToolButton3_MouseMove()
{
    toolbar->raise(3, false);
}

void frmInto::ToolButton4_MouseMove()
{
    toolbar->raise(4, false);
}

void frmInto::ToolButton5_MouseMove()
{
    toolbar->raise(5, false);
}

void frmInto::ToolButton6_MouseMove()
{
    toolbar->raise(6, false);
}

void frmInto::ToolButton7_MouseMove()
{
    toolbar->raise(7, true);
}

void frmInto::ShToolbar_MouseMove()
{
    toolbar->handleMouseMove();
}

void frmInto::cmdEsci_MouseMove()
{
    ctx.state.hover.HoverControlName = QStringLiteral("cmdesci");
    SetBackColour(cmdEsci, BackColour(pitchControls.IntoStart));
}

void frmInto::Form_MouseMove()
{
    QString& name = ctx.state.hover.HoverControlName;
    toolbar->endLook();
    if (name == QLatin1String("cmdesci"))
        SetBackColour(cmdEsci, CloseButtonColor);
    name.clear();
}

// --- the pitch exercise ---------------------------------------------------------------------

void frmInto::mnuNotA_Click()
{
    clearRangeMarks();
    HelpContextID = 3;
    tonalities.frmTo->hide();
    pitchControls.frmInto2->show();
    intervals.FrmIntervalli->hide();
    chords.frmRacc->hide();
    keys.frmRicTasto->hide();
    pitch.enter();
    selectExercise(&WindowState::PitchExerciseSelected);

    intervalExercise.leave();
    chord.forgetSpan();
    pitch.LoadLastIntoSup();
}

void frmInto::selectExercise(bool WindowState::*selected)
{
    for (bool WindowState::*flag : {&WindowState::PitchExerciseSelected, &WindowState::IntervalExerciseSelected,
             &WindowState::ChordExerciseSelected, &WindowState::KeyExerciseSelected,
             &WindowState::TonalityExerciseSelected})
        ctx.state.windows.*flag = flag == selected;
}


void frmInto::hideExerciseFrames()
{
    for (QWidget* frame : std::initializer_list<QWidget*>{pitchControls.frmInto2, intervals.FrmIntervalli,
             keys.frmRicTasto, chords.frmRacc, tonalities.frmTo, pitchControls.frInto, pitchControls.cmdReimposta,
             pitchControls.IntoStart})
        frame->hide();
}



void frmInto::showExerciseFrame(QWidget* frame, bool WindowState::*request, int helpContext)
{
    clearRangeMarks();
    hideExerciseFrames();
    frame->show();
    selectExercise(request);
    HelpContextID = helpContext;
}

void frmInto::SaveLastIntoSup()
{
    pitch.SaveLastIntoSup();
}

int frmInto::Top() const
{
    return frameGeometry().top();
}

void frmInto::IntoStart_Click()
{
    pitch.IntoStart_Click();
}

void frmInto::cmdReimposta_Click()
{
    pitch.cmdReimposta_Click();
}

void frmInto::lblRipInto_Click()
{
    pitch.lblRipInto_Click();
}

void frmInto::lblIntoSh_Click()
{
    pitch.lblIntoSh_Click();
}

void frmInto::lblMod_Click()
{
    pitch.lblMod_Click();
}

void frmInto::Label6_Click()
{
    pitch.lblMod_Click();
}

void frmInto::lblSolotb_Click()
{
    pitch.lblSolotb_Click();
}

void frmInto::lblT1_Click()
{
    pitch.lblSolotb_Click();
}

void frmInto::lblT2_Click()
{
    pitch.lblSolotb_Click();
}

// --- what the pitch exercise shows ----------------------------------------------------------

void frmInto::showStep(StepPrompt prompt)
{
    stepShown = prompt;
    lblStep->setText(StepPromptText(ctx.state.language.Texts, prompt));
}

StepPrompt frmInto::shownStep() const
{
    return stepShown;
}

void frmInto::showRangeMark(int key, bool shown)
{
    if (key < 0 || key >= PianoKeyboard::KeyCount)
        return;
    lbr[key]->setAutoFillBackground(shown);
    lbr[key]->update();
}

void frmInto::clearRangeMarks()
{
    for (int k = 0; k < PianoKeyboard::KeyCount; ++k)
        showRangeMark(k, false);
}

void frmInto::lightKey(int note, bool lit)
{
    sw(note, lit ? 1 : 0);
}

void frmInto::clearKeyHighlights()
{
    keyboard->unlightAllKeys();
}

void frmInto::resetScores()
{
    correctCount = 0;
    wrongCount = 0;
    for (QLabel* score : {txtResatte, txtRerrate, lblPerc})
        score->setText(QStringLiteral("0"));
}

void frmInto::countAnswer(bool right)
{
    if (right)
        txtResatte->setText(QString::number(++correctCount));
    else
        txtRerrate->setText(QString::number(++wrongCount));
    lblPerc->setText(FormatPercent(double(correctCount) / double(correctCount + wrongCount)));
    lblOk->setVisible(right);
    lblKo->setVisible(!right);
}

void frmInto::setCountColour(bool right, const QColor& colour)
{
    SetBackColour(right ? txtResatte : txtRerrate, colour);
}

void frmInto::setExerciseMenuEnabled(bool enabled)
{
    Esercizio->menuAction()->setEnabled(enabled);
}

void frmInto::showCloseButton(bool shown)
{
    cmdEsci->setVisible(shown);
}

void frmInto::enableCloseButton(bool enabled)
{
    cmdEsci->setEnabled(enabled);
}

void frmInto::showStartButton(bool shown)
{
    pitchControls.IntoStart->setVisible(shown);
}

void frmInto::focusStartButton()
{
    pitchControls.IntoStart->setFocus();
}

bool frmInto::isRunning() const
{
    return pitchControls.IntoStart->text() == QLatin1String("Stop");
}

void frmInto::showRunning(bool running)
{
    showStartStop(pitchControls.IntoStart, running);
}

void frmInto::showStartStop(QPushButton* button, bool running)
{
    button->setText(running ? QStringLiteral("Stop") : QStringLiteral("Start"));
    SetBackColour(button, BackColour(running ? static_cast<QWidget*>(lblStep) : pitchControls.Label6));
}

void frmInto::showResetButton(bool shown)
{
    pitchControls.cmdReimposta->setVisible(shown);
}

void frmInto::showQuestionTools(bool shown)
{
    pitchControls.frInto->setVisible(shown);
}

bool frmInto::answerShown() const
{
    return pitchControls.lblIntoSh->text().isEmpty();
}

void frmInto::showAnswer(bool shown, const QString& name)
{
    pitchControls.lblIntoSh->setText(shown ? QString() : QStringLiteral("?"));
    pitchControls.lblIntoNN->setText(name);
    pitchControls.lblIntoNN->setVisible(shown);
}

void frmInto::showNoteName(const QString& name)
{
    pitchControls.lblIntoNN->setText(name);
    pitchControls.lblIntoNN->repaint();
}

void frmInto::showMode(int mode)
{
    const MessageTexts& texts = ctx.state.language.Texts;
    pitchControls.lblMod->setText(mode == 1 ? QStringLiteral("/") : QStringLiteral("o"));
    pitchControls.lblMod->setToolTip(mode == 1 ? texts.PitchReferenceFirstTip : texts.PitchNoteAloneTip);
}

void frmInto::showWhiteKeysOnly(bool whiteKeysOnly)
{
    const MessageTexts& texts = ctx.state.language.Texts;
    for (ClickLabel* blackKey : {pitchControls.lblT1, pitchControls.lblT2})
        SetBackColour(blackKey, whiteKeysOnly ? LightKeysColour : QColor(Qt::black));
    const QString tip = Padded(whiteKeysOnly ? texts.WhiteKeysOnlyText : texts.AllKeysText);
    for (QWidget* option :
        std::initializer_list<QWidget*>{pitchControls.lblSolotb, pitchControls.lblT1, pitchControls.lblT2})
        option->setToolTip(tip);
}
