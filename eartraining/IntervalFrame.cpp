/*
 * Lays out the interval exercise's frame. Each size 0..13 gets a column holding its semitone
 * answer label, its enable strip, and interval-name labels above and below taken from
 * IntervalNamesOf. Below the columns come the control row and the root row, which includes the
 * variable-span subframe that starts hidden. Each name label goes into a Label4 slot computed from
 * its size, and a slot stays null where that degree has no name.
 */
#include "eartraining/IntervalFrame.h"

#include "eartraining/IntoControls.h"
#include "eartraining/IntoLayout.h"
#include "music/IntervalNames.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/NamedControl.h"

#include <QFrame>
#include <QPushButton>
#include <QScrollBar>

namespace {

// A column's left edge is 900 + size × 565 and its width is 540, leaving a 25 gap. Size 13 starts
// at 8245.
constexpr double FirstColumn = 900;
constexpr double ColumnStep = 565;
constexpr double ColumnWidth = 540;

const QColor SemitoneBack(255, 255, 192);
const QColor OtherNameBack(224, 224, 224);

// Which name label stands above and below each size's semitone label.
int UpperNameLabel(int semitones)
{
    // Sizes 0..6 map to slots 18..24 and sizes 7..13 to slots 0..6. For example, size 3 goes to 21
    // and size 10 to 3.
    return semitones < 7 ? 18 + semitones : semitones - 7;
}

int LowerNameLabel(int semitones)
{
    // Size 0 maps to slot 19 and size 13 to slot 6. Together with UpperNameLabel, every slot falls
    // within Label4's 0..24.
    return 19 - semitones;
}

QLabel* NameLabel(IntoControls& make, QFrame* frame, int index, const IntervalName& name, double left, double top)
{
    QLabel* label = make.label(frame, ElementName("Label4", index), QString::fromLatin1(name.text),
        QRectF(left, top, ColumnWidth, 360), 7, true);
    // A usual name is blue on the answer colour. Any other name is red on grey.
    SetBackColour(label, name.usual ? into_colours::AnswerLabel : OtherNameBack);
    SetForeColour(label, name.usual ? into_colours::Blue : into_colours::Red);
    return label;
}

} // namespace

IntervalControls BuildIntervalFrame(IntoControls& make)
{
    IntervalControls c;
    QFrame* frame
        = make.frame(nullptr, QStringLiteral("FrmIntervalli"), into_layout::ExerciseArea, into_colours::FrameBack);
    c.FrmIntervalli = frame;

    c.Label5
        = make.label(frame, QStringLiteral("Label5"), QStringLiteral("Semit."), QRectF(90, 630, 780, 420), 9, true);
    for (int size = 0; size <= LargestInterval; ++size) {
        const double left = FirstColumn + size * ColumnStep;
        const IntervalNames& names = IntervalNamesOf(size);
        // A null text means this size has no name for that degree.
        if (names.lowerDegree.text) {
            const int index = UpperNameLabel(size);
            // The upper name sits at 180, above the semitone label at 600. The lower name at 1230
            // sits below the strip, which spans 1110 to 1200.
            c.Label4[index] = NameLabel(make, frame, index, names.lowerDegree, left, 180);
        }
        if (names.higherDegree.text) {
            const int index = LowerNameLabel(size);
            c.Label4[index] = NameLabel(make, frame, index, names.higherDegree, left, 1230);
        }
        c.LblSemi[size] = make.clickLabel(
            frame, ElementName("LblSemi", size), QString::number(size), QRectF(left, 600, ColumnWidth, 480), 11, true);
        c.LblSemi[size]->setFrameShape(QFrame::Box);
        SetBackColour(c.LblSemi[size], SemitoneBack);
        SetForeColour(c.LblSemi[size], into_colours::Blue);
        c.Il[size]
            = make.strip(frame, ElementName("Il", size), QRectF(left, 1110, ColumnWidth, 90), into_colours::Enabled);
    }

    c.CmdIntStart
        = make.button(frame, QStringLiteral("CmdIntStart"), QStringLiteral("Start"), QRectF(120, 1800, 1500, 570));
    SetBackColour(c.CmdIntStart, into_colours::Enabled);
    c.lblRipInt
        = make.raisedLabel(frame, QStringLiteral("lblRipInt"), QStringLiteral("Ripeti"), QRectF(1800, 1845, 1100, 480));
    c.lblIntSh = make.answerToggle(
        frame, QStringLiteral("lblIntSh"), QRectF(3060, 1845, 480, 480), QStringLiteral("Mostra intervallo"));
    SetBackColour(c.lblIntSh, SemitoneBack);
    // The note-name labels start empty.
    c.lblNi = make.label(frame, QStringLiteral("lblNi"), QString(), QRectF(3660, 1845, 900, 480), 11, true);
    c.lblNs = make.label(frame, QStringLiteral("lblNs"), QString(), QRectF(4620, 1845, 900, 480), 11, true);
    for (QLabel* noteName : {c.lblNi, c.lblNs})
        noteName->setToolTip(QStringLiteral("Radice dell'intervallo"));
    c.Label7 = make.modeLabel(frame, QStringLiteral("Label7"), QRectF(5760, 1845, 960, 480));
    c.lblModo = make.clickLabel(frame, QStringLiteral("lblModo"), QString(), QRectF(6780, 1845, 900, 480), 12, true);
    c.lblModo->setFrameShape(QFrame::Box);
    SetBackColour(c.lblModo, Qt::white);

    c.lblFv = make.raisedLabel(frame, QStringLiteral("lblFv"), QString(), QRectF(120, 2610, 1800, 480));
    // The fixed root's range is 36..82, starting at 60. RifInf covers 36..60 and RifSup covers
    // 60..82, so the span's lowest bound never rises above its highest.
    c.SelIntRoot = make.scrollBar(frame, QStringLiteral("SelIntRoot"), QRectF(2100, 2700, 3300, 300), 36, 82, 60);
    c.IntRoot = make.label(frame, QStringLiteral("IntRoot"), QString(), QRectF(5520, 2610, 960, 480), 11, true);

    // This subframe covers the fixed root's bar and name. Hiding it at first leaves the fixed root
    // in view.
    c.frmRifVar = make.frame(frame, QStringLiteral("frmRifVar"), QRectF(2040, 2460, 6600, 780), QColor(250, 246, 230));
    c.lblRifInf
        = make.clickLabel(c.frmRifVar, QStringLiteral("lblRifInf"), QString(), QRectF(90, 150, 840, 480), 11, true);
    c.RifInf = make.scrollBar(c.frmRifVar, QStringLiteral("RifInf"), QRectF(990, 240, 2250, 300), 36, 60, 60);
    c.lblRifSup
        = make.clickLabel(c.frmRifVar, QStringLiteral("lblRifSup"), QString(), QRectF(3360, 150, 840, 480), 11, true);
    c.RifSup = make.scrollBar(c.frmRifVar, QStringLiteral("RifSup"), QRectF(4260, 240, 2250, 300), 60, 82, 60);
    c.frmRifVar->hide();
    return c;
}
