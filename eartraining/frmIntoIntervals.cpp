// The ear-training window's part of the interval exercise: the switch-in, the callbacks of
// the frame FrmIntervalli and what the exercise shows on it.
#include "eartraining/frmInto.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "eartraining/IntoControls.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>

using namespace control_events;

// Wires the interval frame's controls and its menu item to the window's handlers. The loop runs
// from 0 to LargestInterval inclusive, so it covers LargestInterval + 1 semitone labels and as
// many size labels, each with lambdas that capture their own index. The three scroll bars lose
// tracking before they are connected, and the two span labels light the root span only while
// pressed.
void frmInto::connectIntervalControls()
{
    const IntervalControls& c = intervals;
    connect(mnuRint, &QAction::triggered, this, &frmInto::mnuRint_Click);
    connect(c.CmdIntStart, &QPushButton::clicked, this, &frmInto::CmdIntStart_Click);
    connect(c.lblRipInt, &ClickLabel::clicked, this, &frmInto::lblRipInt_Click);
    connect(c.lblIntSh, &ClickLabel::clicked, this, &frmInto::lblIntSh_Click);
    connect(c.lblModo, &ClickLabel::clicked, this, &frmInto::lblModo_Click);
    connect(c.Label7, &ClickLabel::clicked, this, &frmInto::Label7_Click);
    connect(c.lblFv, &ClickLabel::clicked, this, &frmInto::lblFv_Click);
    for (int size = 0; size <= LargestInterval; ++size) {
        // Mouse down and up on a semitone label also switch its background fill off and on again
        // in the window before the exercise hears of it.
        OnMouseDown(c.LblSemi[size], [this, size](int, int, QPointF) { LblSemi_MouseDown(size); });
        OnMouseUp(c.LblSemi[size], [this, size](int, int, QPointF) { LblSemi_MouseUp(size); });
        connect(c.LblSemi[size], &ClickLabel::clicked, this, [this, size] { LblSemi_Click(size); });
        connect(c.Il[size], &ClickLabel::clicked, this, [this, size] { Il_Click(size); });
        // A size label answers both a single click and a double click, each with its own handler.
        OnDoubleClick(c.Il[size], [this, size] { Il_DblClick(size); });
    }

    // A bar reports the value it settles on: its thumb let go of, or an arrow or page click.
    // A drag sounds its root once.
    const std::pair<QScrollBar*, void (frmInto::*)()> bars[] = {
        {c.SelIntRoot, &frmInto::SelIntRoot_Change},
        {c.RifInf, &frmInto::RifInf_Change},
        {c.RifSup, &frmInto::RifSup_Change},
    };
    for (const auto& [bar, change] : bars) {
        bar->setTracking(false);
        // Each handler reads its bar's value itself, so the signal's int argument is dropped by
        // connecting it to a no-argument member.
        connect(bar, &QScrollBar::valueChanged, this, change);
    }
    // Pressing either span label lights the root span and letting go of either one turns it off;
    // the two labels behave the same way.
    OnMouseDown(c.lblRifInf, [this](int, int, QPointF) { lblRifInf_MouseDown(); });
    OnMouseDown(c.lblRifSup, [this](int, int, QPointF) { lblRifSup_MouseDown(); });
    OnMouseUp(c.lblRifInf, [this](int, int, QPointF) { lblRifInf_MouseUp(); });
    OnMouseUp(c.lblRifSup, [this](int, int, QPointF) { lblRifSup_MouseUp(); });
}

// --- callbacks -------------------------------------------------------------------------------

void frmInto::mnuRint_Click()
{
    // The frame is shown and the state flag chosen before the exercise's enter runs, so enter
    // finds its frame already on screen.
    showExerciseFrame(intervals.FrmIntervalli, &WindowState::IntervalExerciseSelected, 5);
    intervalExercise.enter();
}

void frmInto::ppSuonaInt(int I)
{
    intervalExercise.ppSuonaInt(I);
}

void frmInto::CmdIntStart_Click()
{
    intervalExercise.CmdIntStart_Click();
}

void frmInto::lblRipInt_Click()
{
    intervalExercise.lblRipInt_Click();
}

void frmInto::lblIntSh_Click()
{
    intervalExercise.lblIntSh_Click();
}

// A pressed semitone label loses its colour until it is let go of.
void frmInto::LblSemi_MouseDown(int Index)
{
    intervals.LblSemi[Index]->setAutoFillBackground(false);
    intervalExercise.LblSemi_MouseDown(Index);
}

void frmInto::LblSemi_MouseUp(int Index)
{
    // Restoring the fill brings back whatever colour markSize last gave the label.
    intervals.LblSemi[Index]->setAutoFillBackground(true);
    intervalExercise.LblSemi_MouseUp(Index);
}

void frmInto::LblSemi_Click(int Index)
{
    intervalExercise.LblSemi_Click(Index);
}

void frmInto::Il_Click(int Index)
{
    intervalExercise.Il_Click(Index);
}

void frmInto::Il_DblClick(int Index)
{
    intervalExercise.Il_DblClick(Index);
}

void frmInto::lblModo_Click()
{
    intervalExercise.lblModo_Click();
}

void frmInto::Label7_Click()
{
    // Routes to the same handler as lblModo_Click, so both labels change the play mode alike.
    intervalExercise.lblModo_Click();
}

void frmInto::lblFv_Click()
{
    intervalExercise.lblFv_Click();
}

void frmInto::SelIntRoot_Change()
{
    // The value is read when the bar settles, not while it is dragged, since tracking is off.
    intervalExercise.SelIntRoot_Change(intervals.SelIntRoot->value());
}

void frmInto::RifInf_Change()
{
    intervalExercise.RifInf_Change(intervals.RifInf->value());
}

void frmInto::RifSup_Change()
{
    intervalExercise.RifSup_Change(intervals.RifSup->value());
}

void frmInto::lblRifInf_MouseDown()
{
    intervalExercise.lightRootSpan(true);
}

void frmInto::lblRifSup_MouseDown()
{
    intervalExercise.lightRootSpan(true);
}

void frmInto::lblRifInf_MouseUp()
{
    intervalExercise.lightRootSpan(false);
}

void frmInto::lblRifSup_MouseUp()
{
    intervalExercise.lightRootSpan(false);
}

// --- what the interval exercise shows --------------------------------------------------------

void frmInto::showIntervalStop(bool stop)
{
    showStartStop(intervals.CmdIntStart, stop);
}

void frmInto::showPlayMode(const QString& sign, const QString& tip)
{
    intervals.lblModo->setText(sign);
    intervals.lblModo->setToolTip(tip);
}

void frmInto::showSizeEnabled(int size, bool enabled)
{
    const MessageTexts& texts = ctx.state.language.Texts;
    SetBackColour(intervals.Il[size], enabled ? into_colours::Enabled : into_colours::Excluded);
    intervals.Il[size]->setToolTip(enabled ? texts.IntervalEnabledTip : texts.IntervalExcludedTip);
}

void frmInto::showIntervalAnswer(bool shown)
{
    // A hidden answer shows "?" and hides both note names; a shown one empties the caption and
    // reveals them.
    intervals.lblIntSh->setText(shown ? QString() : QStringLiteral("?"));
    intervals.lblNi->setVisible(shown);
    intervals.lblNs->setVisible(shown);
}

void frmInto::showPairNames(const QString& lower, const QString& upper)
{
    intervals.lblNi->setText(lower);
    intervals.lblNs->setText(upper);
}

void frmInto::markSize(int size, bool asked)
{
    // Unasked labels copy lblIntSh's current background rather than a fixed colour, so they stay
    // matched to it.
    SetBackColour(intervals.LblSemi[size], asked ? QColor(Qt::white) : BackColour(intervals.lblIntSh));
}

void frmInto::showRootChoice(bool variable)
{
    const MessageTexts& texts = ctx.state.language.Texts;
    intervals.lblFv->setText(variable ? texts.VariableRootCaption : texts.FixedRootCaption);
    // Exactly one of the two root choices is visible: the variable-root span frame, or the fixed
    // root's name with its bar.
    intervals.frmRifVar->setVisible(variable);
    intervals.IntRoot->setVisible(!variable);
    intervals.SelIntRoot->setVisible(!variable);
}

void frmInto::showFixedRootName(const QString& name)
{
    intervals.IntRoot->setText(name);
}

void frmInto::showRootSpanNames(const QString& lowest, const QString& highest)
{
    intervals.lblRifInf->setText(lowest);
    intervals.lblRifSup->setText(highest);
}
