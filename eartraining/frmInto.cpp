// The ear-training window's shell: its making, load, activation and closing, and the switch
// between exercises every exercise's switch-in shares.
#include "eartraining/frmInto.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "eartraining/IntoControls.h"
#include "eartraining/IntoLayout.h"
#include "services/Help.h"
#include "services/LanguageTable.h"
#include "services/MidiOut.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"
#include "ui/DesignCanvas.h"
#include "ui/ImageToolbar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace control_events;
using namespace into_layout;

namespace {

const QColor WindowBack(214, 226, 242);
const QColor StepBack(255, 192, 128);
const QColor CloseBack(255, 224, 192);

} // namespace

// The exercises and the piano take *this as their view before buildControls has run. The piano
// lights on-screen keys through sw, passing 1 or 0.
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
    // The order matters. Form_Load reads controls that buildControls makes, and the size is set
    // last, once every control exists.
    buildControls();
    BindHelpKey(this, ctx, [this] { return HelpContextID; });
    // The computer keyboard plays whatever control has the focus.
    qApp->installEventFilter(this);
    Form_Load();
    ResizeToDesignSize(this);
}

frmInto::~frmInto()
{
    // The filter was installed on the whole application, so it is removed before the window goes.
    // leaveWindow then drops the context's pointers to this window.
    qApp->removeEventFilter(this);
    leaveWindow();
}

// --- building ---------------------------------------------------------------------------

void frmInto::buildControls()
{
    // Zero margins and spacing let the canvas fill everything below the menu bar.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(new QMenuBar(this));
    canvas = DesignCanvas::forWindow(this, DesignWidth, DesignHeight);
    SetBackColour(canvas, WindowBack);
    OnMouseMove(canvas, [this] { Form_MouseMove(); });

    // buildMenus receives Esercizio by reference and sets it.
    buildMenus(Esercizio);
    buildToolbar();
    IntoControls make(*canvas);
    // Frames made later stack above earlier siblings, which is why the pitch buttons and tools are
    // raised afterwards.
    pitchControls = BuildPitchFrame(make);
    intervals = BuildIntervalFrame(make);
    keys = BuildKeyFrame(make);
    chords = BuildChordFrame(make);
    tonalities = BuildTonalityFrame(make);
    // The pitch exercise's buttons and tools stand over its frame.
    for (QWidget* over :
        std::initializer_list<QWidget*>{pitchControls.IntoStart, pitchControls.cmdReimposta, pitchControls.frInto})
        over->raise();
    // Signals are connected only once every frame has been built.
    connectPitchControls();
    connectChordControls();
    connectTonalityControls();
    connectIntervalControls();
    connectKeyControls();
    buildScores();
    buildKeyboard();

    cmdEsci = make.button(nullptr, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), QRectF(11160, 105, 1290, 540));
    SetBackColour(cmdEsci, CloseBack);
    // The button's colour is read back in Form_Load as CloseButtonColor.
    connect(cmdEsci, &QPushButton::clicked, this, &frmInto::cmdEsci_Click);
    OnMouseMove(cmdEsci, [this] { cmdEsci_MouseMove(); });
    // A button lets mouse moves on to the window's background, which would end its look at once.
    cmdEsci->setAttribute(Qt::WA_NoMousePropagation);

    // The prompt line starts empty; Form_Load fills it with the first-key prompt.
    lblStep = make.label(nullptr, QStringLiteral("lblStep"), QString(), QRectF(150, 4470, 12300, 480), 10, true);
    lblStep->setFrameShape(QFrame::Box);
    SetBackColour(lblStep, StepBack);
}

// --- load, activation, close ----------------------------------------------------------------

void frmInto::Form_Load()
{
    const MessageTexts& texts = ctx.state.language.Texts;
    // Texts are applied only when a language file exists; otherwise the built-in captions stay.
    if (LanguageFileExists(ctx))
        ApplyLanguage(ctx, this, QStringLiteral("frmInto"));
    ctx.state.windows.EarTrainingOpen = true;
    // The window registers itself both as the open ear-training window and as the instrument
    // chooser's host. leaveWindow undoes both pointers.
    ctx.earTraining = this;
    ctx.chooserEarTraining = this;
    HelpContextID = ctx.state.windows.EarTrainingHelpContext;

    // These controls start hidden. The switch-in in Form_Activate shows the exercise that was
    // asked for.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             pitchControls.frInto, pitchControls.IntoStart, pitchControls.cmdReimposta, chords.frmRacc})
        hidden->hide();
    // The box colours are read from the built boxes, with 0 the first major and 12 the first
    // minor.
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
    // The instrument in use when the window opens becomes the ear-training instrument. Form_Unload
    // sends a program change back to CurrentInstrument.
    ctx.state.instruments.EarTrainingInstrument = ctx.state.instruments.CurrentInstrument;
    toolbar->paintHandle();
    // This is read after buildControls has given the button its colour.
    CloseButtonColor = BackColour(cmdEsci);
    copyMainWindowTips();
}

void frmInto::Form_Activate()
{
    WindowState& windows = ctx.state.windows;
    const bool english = ctx.state.language.EnglishNoteNames;
    // The two naming items are set as a pair from the shared setting on every activation.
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
    // Every activation puts the computer keyboard's Z back on note 48.
    KeyboardBaseNote = 48;
    releaseKeysHeldElsewhere();
}

void frmInto::Form_Unload(int& cancel)
{
    // A running exercise shows "Stop" on its start button. Closing is refused while any of them
    // does, while the reference key is being asked for, or while a cadence plays. For example, a
    // running interval exercise sets cancel to 1 and nothing below runs.
    const auto reads = [](const QPushButton* button) { return button->text() == QLatin1String("Stop"); };
    if (stepShown == StepPrompt::ReferenceKey || reads(pitchControls.IntoStart) || reads(intervals.CmdIntStart)
        || reads(chords.ComdRacStart) || reads(keys.cmdRicTasto) || tonality.isPlaying()) {
        cancel = 1;
        return;
    }
    WindowState& windows = ctx.state.windows;
    // All five requests are cleared, so none is left selected for the next window.
    windows.PitchExerciseSelected = false;
    windows.IntervalExerciseSelected = false;
    windows.ChordExerciseSelected = false;
    windows.KeyExerciseSelected = false;
    windows.TonalityExerciseSelected = false;
    windows.EarTrainingOpen = false;
    // The pitch set-up is saved before the main instrument is restored and the piano's held notes
    // are released.
    SaveLastIntoSup();
    ctx.midi.ProgramChange(ctx.state.instruments.CurrentInstrument, 0);
    piano.releaseAll();
    leaveWindow();
}

void frmInto::leaveWindow()
{
    // Each pointer is cleared only while it still points here, so another window's registration is
    // left alone.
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
    // Escape is accepted and dropped, so QDialog's default of rejecting the dialog on Esc never
    // runs.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- switching exercises ------------------------------------------------------------------

void frmInto::selectExercise(bool WindowState::*selected)
{
    // Only the flag equal to selected becomes true; passing nullptr clears all five.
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
    // The marks are cleared and every frame is hidden before the chosen one is shown, so two
    // exercises never show at once.
    clearRangeMarks();
    hideExerciseFrames();
    frame->show();
    selectExercise(request);
    HelpContextID = helpContext;
}

// --- what the instrument chooser uses -------------------------------------------------------

void frmInto::SaveLastIntoSup()
{
    // This forwards to the pitch exercise, which holds the set-up to be saved.
    pitch.SaveLastIntoSup();
}

int frmInto::Top() const
{
    // The frame geometry includes the title bar, so this is the window's outer top edge rather
    // than that of its client area.
    return frameGeometry().top();
}
