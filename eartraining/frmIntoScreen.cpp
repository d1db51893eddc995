// The ear-training window's shared screen as every exercise shows it: the scores and the
// answer signs, the prompt line, the exercise menu, the close button and the start buttons.
#include "eartraining/frmInto.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "eartraining/IntoControls.h"
#include "services/ExerciseScore.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

using namespace control_events;

namespace {

// These are the fixed backgrounds of the right and wrong counts; setCountColour can change them
// later.
const QColor CorrectCountBack(0, 191, 11);
const QColor WrongCountBack(247, 202, 233);

// The right and wrong signs.
class AnswerSign : public QLabel {
public:
    // The right flag picks a green tick or a red cross and never changes after construction.
    AnswerSign(bool right, QWidget* parent) : QLabel(parent), right(right) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The sign fills 80% of the shorter side and is centred; for a 100×60 label, side is 48
        // and the box starts at (26, 6).
        const double side = std::min(width(), height()) * 0.8;
        const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
        // The stroke is a seventh of the side, with round caps and joins so the ends of the lines
        // are smooth.
        painter.setPen(QPen(
            right ? QColor(0, 150, 20) : QColor(210, 20, 20), side / 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (right) {
            // The tick is three points given as fractions of the box, from the left, down to the
            // bottom and up to the top right.
            const QPointF tick[] = {box.topLeft() + QPointF(side * 0.08, side * 0.55),
                box.topLeft() + QPointF(side * 0.38, side * 0.85), box.topLeft() + QPointF(side * 0.92, side * 0.15)};
            painter.drawPolyline(tick, 3);
        } else {
            // The cross is two diagonals, each inset by 15% of the side from the box corners.
            painter.drawLine(box.topLeft() + QPointF(side * 0.15, side * 0.15),
                box.bottomRight() - QPointF(side * 0.15, side * 0.15));
            painter.drawLine(box.topRight() + QPointF(-side * 0.15, side * 0.15),
                box.bottomLeft() + QPointF(side * 0.15, -side * 0.15));
        }
    }

private:
    bool right;
};

} // namespace

// --- building ---------------------------------------------------------------------------

void frmInto::buildScores()
{
    IntoControls make(*canvas);
    // The captions and counts are placed at fixed canvas coordinates through IntoControls, with
    // the given font sizes.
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
    // Double-clicking the percentage moves the computer keyboard's base note on, the same as
    // double-clicking middle C.
    OnDoubleClick(lblPerc, [this] { lblPerc_DblClick(); });

    lblOk = named(new AnswerSign(true, canvas), "lblOk");
    lblKo = named(new AnswerSign(false, canvas), "lblKo");
    // Both signs share one spot; countAnswer shows one and hides the other.
    for (QLabel* sign : {lblOk, lblKo})
        canvas->place(sign, 10230, 3000, 1230, 1230);
}

// --- what every exercise shows --------------------------------------------------------------

void frmInto::showStep(StepPrompt prompt)
{
    // stepShown is kept alongside the caption so that shownStep can report which prompt is up.
    stepShown = prompt;
    lblStep->setText(StepPromptText(ctx.state.language.Texts, prompt));
}

StepPrompt frmInto::shownStep() const
{
    return stepShown;
}

void frmInto::resetScores()
{
    // The counters and the three labels are zeroed together, so the next percentage starts from a
    // clean count.
    correctCount = 0;
    wrongCount = 0;
    for (QLabel* score : {txtResatte, txtRerrate, lblPerc})
        score->setText(QStringLiteral("0"));
}

void frmInto::countAnswer(bool right)
{
    // The count is incremented before it is shown, so the first right answer shows "1".
    if (right)
        txtResatte->setText(QString::number(++correctCount));
    else
        txtRerrate->setText(QString::number(++wrongCount));
    // The sum of the two counts is at least 1 after an increment, so the division always has a
    // nonzero divisor; for example, 3 right and 1 wrong pass 0.75 to FormatPercent.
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
    // This also gates toolbar buttons 2 to 6, which check this action before acting.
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

void frmInto::showStartStop(QPushButton* button, bool running)
{
    // The caption set here is what isRunning and chordRunning compare against.
    button->setText(running ? QStringLiteral("Stop") : QStringLiteral("Start"));
    // A running button takes lblStep's background, and an idle one takes Label6's.
    SetBackColour(button, BackColour(running ? static_cast<QWidget*>(lblStep) : pitchControls.Label6));
}
