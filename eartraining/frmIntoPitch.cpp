// The ear-training window's pitch exercise: its switch-in, the callbacks of its frame and
// what PitchExercise shows through the window.
#include "eartraining/frmInto.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "eartraining/IntoControls.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"

#include <QFrame>
#include <QPushButton>

namespace {

// This is the background the two black-key labels take when only white keys are asked.
const QColor LightKeysColour(213, 241, 237);

} // namespace

// --- the pitch exercise ---------------------------------------------------------------------

void frmInto::connectPitchControls()
{
    // Connects the nine pitch controls. Several labels share a handler: Label6 goes to the same
    // handler as lblMod, and lblT1 and lblT2 go to the same one as lblSolotb.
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

void frmInto::mnuNotA_Click()
{
    // Switches to the pitch exercise by hand rather than through showExerciseFrame: it clears the
    // range marks, shows only frmInto2 among the exercise frames and enters the pitch exercise
    // before selecting it. The interval exercise is then left and the chord span forgotten, and
    // the saved setting is loaded last.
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
    // Like chordRunning, this reads the caption written by showStartStop, so it is true only while
    // the button says "Stop".
    return pitchControls.IntoStart->text() == QLatin1String("Stop");
}

void frmInto::showRunning(bool running)
{
    showStartStop(pitchControls.IntoStart, running);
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
    // This is true when lblIntoSh is empty, which showAnswer sets only when the answer is shown;
    // "?" means it is hidden.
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
    // repaint draws the label at once instead of waiting for the event loop, so the name appears
    // even during work that keeps the loop busy.
    pitchControls.lblIntoNN->repaint();
}

void frmInto::showMode(int mode)
{
    const MessageTexts& texts = ctx.state.language.Texts;
    // Mode 1 shows "/" with the reference-first tip; any other value shows "o" with the note-alone
    // tip.
    pitchControls.lblMod->setText(mode == 1 ? QStringLiteral("/") : QStringLiteral("o"));
    pitchControls.lblMod->setToolTip(mode == 1 ? texts.PitchReferenceFirstTip : texts.PitchNoteAloneTip);
}

void frmInto::showWhiteKeysOnly(bool whiteKeysOnly)
{
    const MessageTexts& texts = ctx.state.language.Texts;
    // The two black-key labels go light when only white keys are asked and black otherwise.
    for (ClickLabel* blackKey : {pitchControls.lblT1, pitchControls.lblT2})
        SetBackColour(blackKey, whiteKeysOnly ? LightKeysColour : QColor(Qt::black));
    // The same padded tip goes on all three white-key option labels, so hovering any of them tells
    // the same thing.
    const QString tip = Padded(whiteKeysOnly ? texts.WhiteKeysOnlyText : texts.AllKeysText);
    for (QWidget* option :
        std::initializer_list<QWidget*>{pitchControls.lblSolotb, pitchControls.lblT1, pitchControls.lblT2})
        option->setToolTip(tip);
}
