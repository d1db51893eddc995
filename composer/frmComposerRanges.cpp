#include "composer/frmComposer.h"

#include "core/AppContext.h"
#include "platform/Clock.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

constexpr double StepperWakeEarly = 0.002;

} // namespace

void frmComposer::connectRanges()
{
    for (int v = 0; v < VoiceCount; ++v) {
        connect(lblNini[v], &QLineEdit::editingFinished, this, [this, v] { lblNini_Validate(v); });
        connect(lblNfine[v], &QLineEdit::editingFinished, this, [this, v] { lblNfine_Validate(v); });
    }
    for (int i = 0; i < RangeStepperCount; ++i) {
        control_events::OnMouseDown(lblid[i], [this, i](int, int, QPointF) { lblid_MouseDown(i); });
        // A quick second click arrives as a double click: it steps like any press.
        control_events::OnDoubleClick(lblid[i], [this, i] { lblid_MouseDown(i); });
        control_events::OnMouseUp(lblid[i], [this, i](int, int, QPointF) { lblid_MouseUp(i); });
    }
    tmrStepper = new QTimer(this);
    tmrStepper->setSingleShot(true);
    tmrStepper->setTimerType(Qt::PreciseTimer);
    connect(tmrStepper, &QTimer::timeout, this, &frmComposer::tmrStepper_Timer);
}

// --- the boxes -----------------------------------------------------------------------------

void frmComposer::lblNini_Validate(int Index)
{
    validateRangeBox(Index, false);
}

void frmComposer::lblNfine_Validate(int Index)
{
    validateRangeBox(Index, true);
}

// A box always ends showing the range its voice holds: the number it took, rounded, or the
// range as it was when the number was refused. So a refused end of a lower voice shows that
// voice's end again, not its element count.
void frmComposer::validateRangeBox(int voice, bool end)
{
    if (voice < 0 || voice >= VoiceCount)
        return;
    QLineEdit* box = end ? lblNfine[voice] : lblNini[voice];
    const RangeEnd which = end ? RangeEnd::End : RangeEnd::Start;
    Voice& range = score.voices[voice];
    const RangeBoxCheck check = CheckRangeBox(static_cast<VoiceIndex>(voice), which, range, box->text());
    box->setText(RangeBoxText(range, which));
    if (!check.numberTyped)
        return;
    VoceAttiva_Click(voice);
    if (check.rebuildsNames)
        ShowVoiceNoteNames();
}

// Labels take no focus, so a box being typed into when a stepper or a step label is pressed
// would otherwise keep its text unread while the range is used. A box that merely has the
// focus is left alone: taking it would choose its voice again and end step mode at every click.
void frmComposer::validateFocusedRangeBox()
{
    for (int v = 0; v < VoiceCount; ++v) {
        for (const bool end : {false, true}) {
            const QLineEdit* box = end ? lblNfine[v] : lblNini[v];
            if (focusWidget() == box
                && box->text() != RangeBoxText(score.voices[v], end ? RangeEnd::End : RangeEnd::Start))
                validateRangeBox(v, end);
        }
    }
}

void frmComposer::showRange(int voice)
{
    lblNini[voice]->setText(RangeBoxText(score.voices[voice], RangeEnd::Start));
    lblNfine[voice]->setText(RangeBoxText(score.voices[voice], RangeEnd::End));
}

// --- the steppers --------------------------------------------------------------------------

// A held stepper repeats on a timer rather than in a loop inside the press, so a playback and
// every other event go on meanwhile, and releasing, losing the keyboard or closing stops it.
void frmComposer::lblid_MouseDown(int Index)
{
    if (Index < 0 || Index >= RangeStepperCount)
        return;
    validateFocusedRangeBox();
    MouseD = true;
    heldStepper = Index;
    stepperRepeat.press(ctx.clock.now());
    tmrStepper_Timer();
}

// The timer wakes a little before each step and the last moments are slept exactly: a timer
// alone may fire a millisecond or more late.
void frmComposer::tmrStepper_Timer()
{
    if (!MouseD)
        return;
    if (stepperRepeat.nextStepTime() - ctx.clock.now() <= StepperWakeEarly)
        ctx.clock.sleepUntil(stepperRepeat.nextStepTime());
    if (stepperRepeat.stepsDue(ctx.clock.now()) > 0)
        stepRange(heldStepper);
    if (!MouseD)
        return;
    const double wait = stepperRepeat.nextStepTime() - ctx.clock.now() - StepperWakeEarly;
    tmrStepper->start(std::max(0, int(std::floor(wait * 1000))));
}

void frmComposer::lblid_MouseUp(int)
{
    if (!MouseD)
        return;
    // A click shorter than the first step's delay still steps once.
    const bool stepNow = stepperRepeat.release() > 0;
    stopStepper();
    if (stepNow)
        stepRange(heldStepper);
    cmdPlay->setFocus();
}

void frmComposer::stopStepper()
{
    stepperRepeat.release();
    MouseD = false;
    tmrStepper->stop();
}

// Both the box and the range move, so what the box shows is what the tools use.
void frmComposer::stepRange(int stepper)
{
    const RangeStepper step = RangeStepperOf(stepper);
    if (!StepRange(score.voices[step.voice], step))
        return;
    showRange(step.voice);
    VoceAttiva_Click(step.voice);
    if (step.end == RangeEnd::End)
        ShowVoiceNoteNames();
}
