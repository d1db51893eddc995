// The ear-training window's part of the key exercise: the switch-in, the callbacks of the
// frame frmRicTasto and what the exercise shows. Key clicks reach it through lb_Click.
#include "eartraining/frmInto.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "ui/ClickLabel.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>

void frmInto::connectKeyControls()
{
    connect(mnuRicTasto, &QAction::triggered, this, &frmInto::mnuRicTasto_Click);
    connect(keys.cmdRicTasto, &QPushButton::clicked, this, &frmInto::cmdRicTasto_Click);
    connect(keys.lblSceltaTasti, &ClickLabel::clicked, this, &frmInto::lblSceltaTasti_Click);
}

void frmInto::mnuRicTasto_Click()
{
    showExerciseFrame(keys.frmRicTasto, &WindowState::KeyExerciseSelected, 20);
    keyExercise.enter();
}

void frmInto::cmdRicTasto_Click()
{
    keyExercise.cmdRicTasto_Click();
}

void frmInto::lblSceltaTasti_Click()
{
    keyExercise.lblSceltaTasti_Click();
}

// --- what the key exercise shows -------------------------------------------------------------

// The key exercise's lines ask for nothing the close test looks for.
void frmInto::showKeyExerciseTitle()
{
    showKeyPrompt(mnuRicTasto->text());
}

void frmInto::showKeyPrompt(const QString& prompt)
{
    stepShown = StepPrompt::None;
    lblStep->setText(prompt);
}

void frmInto::showKeyStop(bool stop)
{
    showStartStop(keys.cmdRicTasto, stop);
}

void frmInto::showWhiteKeysChoice(bool whiteKeysOnly)
{
    const MessageTexts& texts = ctx.state.language.Texts;
    keys.lblSceltaTasti->setText(whiteKeysOnly ? texts.WhiteKeysOnlyText : texts.AllKeysText);
}
