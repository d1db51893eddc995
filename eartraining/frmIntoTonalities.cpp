// The ear-training window's tonality exercise: its switch-in, its controls' callbacks and
// what TonalityExercise shows through the window.
#include "eartraining/frmInto.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "eartraining/EnableBar.h"
#include "eartraining/IntoControls.h"
#include "music/TonalityCadence.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

// Wires the tonality exercise's menu entry, start button, answer toggle and per-key controls to
// the forwarding slots below; each slot hands the click to the tonality exercise object.
void frmInto::connectTonalityControls()
{
    const TonalityControls& c = tonalities;
    connect(mnuRicTo, &QAction::triggered, this, &frmInto::mnuRicTo_Click);
    connect(c.cmdT, &QPushButton::clicked, this, &frmInto::cmdT_Click);
    connect(c.lblRipeti, &ClickLabel::clicked, this, &frmInto::lblRipeti_Click);
    connect(c.lblTsh, &ClickLabel::clicked, this, &frmInto::lblTsh_Click);
    // Each lambda captures its own copy of key, so a click on key 5's label or box reaches
    // lblT_Click(5) or T_Click(5).
    for (int key = 0; key < TonalityCount; ++key) {
        connect(c.lblT[key], &ClickLabel::clicked, this, [this, key] { lblT_Click(key); });
        // The click is watched on the text edit's viewport, the child widget that receives its
        // mouse presses.
        control_events::OnClick(c.T[key]->viewport(), [this, key] { T_Click(key); });
    }
}

void frmInto::mnuRicTo_Click()
{
    if (ctx.state.language.EnglishNoteNames)
        mnuNotAnglo_Click();
    HelpContextID = 30;
    clearRangeMarks();
    hideExerciseFrames();
    tonalities.frmTo->show();
    // The frame is shown and the selection recorded before tonality.enter() runs.
    selectExercise(&WindowState::TonalityExerciseSelected);
    tonality.enter();
}

void frmInto::cmdT_Click()
{
    tonality.cmdT_Click();
}

void frmInto::lblRipeti_Click()
{
    tonality.lblRipeti_Click();
}

void frmInto::lblTsh_Click()
{
    tonality.lblTsh_Click();
}

void frmInto::lblT_Click(int Index)
{
    tonality.lblT_Click(Index);
}

void frmInto::T_Click(int Index)
{
    tonality.T_Click(Index);
}

// --- what the tonality exercise shows ------------------------------------------------------

bool frmInto::tonalityRunning() const
{
    // No separate flag is kept: the exercise counts as running only while cmdT's caption is
    // exactly "Stop".
    return tonalities.cmdT->text() == QLatin1String("Stop");
}

void frmInto::showTonalityRunning(bool running)
{
    showStartStop(tonalities.cmdT, running);
    // repaint() paints at once rather than on the event loop's next pass.
    tonalities.cmdT->repaint();
}

void frmInto::enableTonalityStart(bool enabled)
{
    tonalities.cmdT->setEnabled(enabled);
}

void frmInto::showTonalityIncluded(int key, bool included)
{
    const MessageTexts& texts = ctx.state.language.Texts;
    // The bar's state and its tooltip are set in one call, with the tip taken from the current
    // language texts.
    ShowEnableBar(tonalities.lblT[key], included, included ? texts.TonalityIncludedTip : texts.TonalityExcludedTip);
}

void frmInto::showTonalityAsked(int key, bool asked)
{
    // The key being asked shows white; every other box keeps its row's colour, major or minor.
    const QColor rowColour = IsMajorTonality(key) ? MajorBoxColor : MinorBoxColor;
    SetTextBoxColour(tonalities.T[key], asked ? QColor(Qt::white) : rowColour);
}

void frmInto::showTonalityAnswerToggle(bool shown)
{
    // A "?" marks the answers as hidden; the label is empty while they are shown.
    tonalities.lblTsh->setText(shown ? QString() : QStringLiteral("?"));
}

void frmInto::repaintScores()
{
    // Each of the five score labels paints at once.
    for (QLabel* score : {txtResatte, txtRerrate, lblPerc, lblOk, lblKo})
        score->repaint();
}
