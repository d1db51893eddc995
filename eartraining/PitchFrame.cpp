/*
 * Builds the pitch exercise's controls. frmInto2 covers the shared exercise area and holds the
 * mode label, the mode sign and the white-keys switch. The Start and Reimposta buttons sit on the
 * canvas itself, at the frame's origin plus an offset. frInto groups Ripeti, the answer toggle and
 * the note name. Coordinates inside a frame are relative to that frame.
 */
#include "eartraining/PitchFrame.h"

#include "eartraining/IntoControls.h"
#include "eartraining/IntoLayout.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"

#include <QFrame>
#include <QPainter>
#include <QPushButton>

namespace {

// The white-keys switch: three little white keys; its two small labels are the black keys
// between them.
class WhiteKeysPicture : public ClickLabel {
public:
    using ClickLabel::ClickLabel;

protected:
    // The outline rectangle is shrunk by one pixel on the right and bottom so those edges fall
    // inside the widget. The two inner lines split the width into three keys.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(QPen(QColor(70, 70, 70), 1));
        const double third = width() / 3.0;
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        for (int edge = 1; edge < 3; ++edge)
            painter.drawLine(QPointF(edge * third, 0), QPointF(edge * third, height()));
    }
};

} // namespace

PitchControls BuildPitchFrame(IntoControls& make)
{
    using into_layout::ExerciseArea;
    const QPointF origin = ExerciseArea.topLeft();
    PitchControls c;

    c.frmInto2 = make.frame(nullptr, QStringLiteral("frmInto2"), ExerciseArea, into_colours::FrameBack);
    c.Label6 = make.modeLabel(c.frmInto2, QStringLiteral("Label6"), QRectF(300, 420, 1100, 480));
    c.lblMod = make.clickLabel(
        c.frmInto2, QStringLiteral("lblMod"), QStringLiteral("/"), QRectF(1500, 360, 660, 600), 16, true);
    c.lblMod->setFrameShape(QFrame::Box);
    SetBackColour(c.lblMod, Qt::white);

    // This control has its own painting class, so it is created here and named and placed by hand
    // rather than through a builder method.
    c.lblSolotb = named(new WhiteKeysPicture(c.frmInto2), "lblSolotb");
    make.canvas.place(c.lblSolotb, 2700, 300, 1500, 720);
    c.lblSolotb->setCursor(Qt::PointingHandCursor);
    // 500 is one third of the switch's 1500 width. The strips are 260 wide and shifted back by
    // 130, so they are centred on the two inner key edges at x 3200 and 3700.
    const double whiteKey = 500;
    c.lblT1 = make.strip(c.frmInto2, QStringLiteral("lblT1"), QRectF(2700 + whiteKey - 130, 300, 260, 430), Qt::black);
    c.lblT2
        = make.strip(c.frmInto2, QStringLiteral("lblT2"), QRectF(2700 + 2 * whiteKey - 130, 300, 260, 430), Qt::black);

    // With no parent the button goes on the canvas, so the frame's origin is added: ExerciseArea's
    // (150, 780) plus (300, 1440) puts it at (450, 2220).
    c.IntoStart = make.button(nullptr, QStringLiteral("IntoStart"), QStringLiteral("Start"),
        QRectF(origin + QPointF(300, 1440), QSizeF(1800, 600)));
    SetBackColour(c.IntoStart, into_colours::Enabled);
    c.cmdReimposta = make.button(nullptr, QStringLiteral("cmdReimposta"), QStringLiteral("Reimposta"),
        QRectF(origin + QPointF(2400, 1440), QSizeF(1800, 600)));

    // frInto also sits on the canvas, at (4800, 1020), beside frmInto2's controls.
    c.frInto = make.frame(nullptr, QStringLiteral("frInto"), QRectF(origin + QPointF(4650, 240), QSizeF(3900, 1800)),
        QColor(255, 250, 235));
    c.lblRipInto = make.raisedLabel(
        c.frInto, QStringLiteral("lblRipInto"), QStringLiteral("Ripeti"), QRectF(240, 600, 1300, 540));
    c.lblIntoSh = make.answerToggle(
        c.frInto, QStringLiteral("lblIntoSh"), QRectF(1700, 600, 600, 540), QStringLiteral("Mostra nota suonata"));
    // The note name starts empty; its caption is set when the answer is shown.
    c.lblIntoNN = make.label(c.frInto, QStringLiteral("lblIntoNN"), QString(), QRectF(2450, 420, 1300, 900), 18, true);
    c.lblIntoNN->setToolTip(QStringLiteral("Nota suonata"));
    SetForeColour(c.lblIntoNN, QColor(160, 0, 0));
    return c;
}
