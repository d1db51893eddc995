// The main window's shell: its making, load, first activation and closing, and the hold the
// metronome panel takes on it while it runs.
#include "reading/TRmainF.h"

#include "Version.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/Clock.h"
#include "platform/VirtualKeys.h"
#include "services/ExerciseNotes.h"
#include "services/Help.h"
#include "services/LanguageTable.h"
#include "services/MidiOut.h"
#include "ui/BackColour.h"
#include "ui/DesignCanvas.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

TRmainF::TRmainF(AppContext& context)
    : ctx(context)
{
    // Form_Load dereferences the controls, so buildControls must run before it; sizing comes last.
    setObjectName(QStringLiteral("TRmainF"));
    setWindowTitle(QStringLiteral("%1 - Esercizi di lettura delle note").arg(QString::fromLatin1(version::ProgramTitle)));
    buildControls();
    // The lambda reads HelpContextID on each key press, so a later SetHelpContext takes effect.
    BindHelpKey(this, ctx, [this] { return HelpContextID; });
    Form_Load();

    ResizeToDesignSize(this);
}

// --- load, activation, unload -----------------------------------------------------------

void TRmainF::Form_Load()
{
    if (LanguageFileExists(ctx))
        ApplyLanguage(ctx, this, QStringLiteral("TRmainF"));
    NoteSoundOn = true;
    showNoteNameStyle();
    for (QWidget* hidden : std::initializer_list<QWidget*>{frmMetro, frmRisultati, Velocita, Slider1, lblAuto1, lblAuto2})
        hidden->hide();
    // Default pace, set before LoadLastSettings reads the stored text.
    SecondsPerNote = 2;
    SkipPresetFocus = true;
    Nascondinote();
    // Lets Form_Activate run its start-up part once only.
    FirstActivationPending = true;
    frmMetro->LoadMetronomeDefaults();
    LoadLastSettings();
    setAnswerButtonsEnabled(false);
    paintGradients();
}

void TRmainF::Form_Activate()
{
    // The note-name marks are refreshed on every activation, before the first-activation gate.
    Nominote1->setChecked(!ctx.state.language.EnglishNoteNames);
    Nominote2->setChecked(ctx.state.language.EnglishNoteNames);
    if (!FirstActivationPending)
        return;
    FirstActivationPending = false;
    ctx.clock.pumpEvents();
    // Nothing may start while the start-up phrase plays.
    const auto lockStartUp = [this](bool locked) {
        Start->setEnabled(!locked);
        mnuRint->setEnabled(!locked);
        Intonazione->setEnabled(!locked);
        cmdEsci->setEnabled(!locked);
    };
    lockStartUp(true);
    // MIDI opens only if no handle is held; if opening fails, nothing plays and the controls
    // unlock at once.
    if (ctx.state.midi.MidiOutHandle == 0 && ctx.midi.OpenMidiOut(-1)) {
        // Channels 0 to 3 all take the current instrument.
        for (int channel = 0; channel <= 3; ++channel)
            ctx.midi.ProgramChange(ctx.state.instruments.CurrentInstrument, channel);
        WaitSeconds(ctx, 0.5);
        PlayTestMelody(ctx, 1);
    }
    lockStartUp(false);
    Start->setFocus();
}

void TRmainF::Form_Unload(int& cancel)
{
    if (ctx.state.metronome.MetronomeRunning) {
        // Closing is refused while the metronome runs.
        cancel = 1;
        return;
    }
    // A running exercise goes through Start_Click before MIDI closes and the settings are saved.
    if (ExerciseRunning)
        Start_Click();
    ctx.state.metronome.MetronomeRunning = false;
    if (ctx.state.midi.MidiOutHandle != 0)
        ctx.midi.CloseMidiOut();
    SaveLastSettings();
    Unloaded = true;
}

void TRmainF::keyReleaseEvent(QKeyEvent* event)
{
    // A key held down repeats its press and release; only the real release counts.
    if (!event->isAutoRepeat()) {
        // Converts the Qt key and modifiers into the Windows-style code and shift state that
        // Form_KeyUp expects.
        Form_KeyUp(VirtualKeyCode(*event), ShiftState(event->modifiers()));
    }
    QMainWindow::keyReleaseEvent(event);
}

// --- closing ----------------------------------------------------------------------------

void TRmainF::Esci_Click()
{
    close();
}

void TRmainF::cmdEsci_Click()
{
    close();
}

// --- the metronome panel ----------------------------------------------------------------

void TRmainF::LockMenusForMetronome(bool locked)
{
    // Disabling each menu's action greys out its whole title in the menu bar.
    for (QMenu* menu : {es, Opzioni, Risorse, f1})
        menu->menuAction()->setEnabled(!locked);
    cmdEsci->setEnabled(!locked);
}

void TRmainF::SetHelpContext(int context)
{
    HelpContextID = context;
}

QColor TRmainF::RunningButtonColour() const
{
    // Answer button 1 (pdo) serves as the colour sample for a running button.
    return BackColour(answerButtons[1]);
}

QColor TRmainF::StoppedButtonColour() const
{
    return BackColour(cmdEsci);
}
