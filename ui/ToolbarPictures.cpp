/*
 * Draws the seven toolbar pictures with QPainter vector calls, each picture a function working on
 * a 32 × 32 grid. PaintToolbarPicture picks one by its number and passes it, the target area and
 * the grid size to PaintOnSquareGrid. Each picture sets its own pens and brushes and leaves them
 * set; only its rotations are wrapped in save and restore.
 */
#include "ui/ToolbarPictures.h"

#include "ui/GridPicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// Every picture is drawn on a 32 x 32 grid.
constexpr double Grid = 32.0;

// The dark pen colour used for the pictures' edges.
const QColor Outline(40, 40, 60);

void TuningFork(QPainter& p)
{
    // The gradient runs across x from 8 to 20, the fork's width, so the bright middle stop falls
    // down the fork's centre.
    QLinearGradient steel(8, 0, 20, 0);
    steel.setColorAt(0, QColor(150, 160, 175));
    steel.setColorAt(0.5, QColor(235, 240, 248));
    steel.setColorAt(1, QColor(120, 130, 145));
    // One closed path: across the left prong's top, down its inner edge, round the gap between the
    // prongs, up and across the right prong, down its outer edge into the stem, and back up the
    // left side. A single fill covers both fork and stem.
    QPainterPath fork;
    fork.moveTo(9, 3);
    fork.lineTo(12, 3);
    fork.lineTo(12, 15);
    fork.quadTo(12, 18, 14.5, 18);
    fork.quadTo(17, 18, 17, 15);
    fork.lineTo(17, 3);
    fork.lineTo(20, 3);
    fork.lineTo(20, 15.5);
    fork.quadTo(20, 21, 16, 21.5);
    fork.lineTo(16, 29);
    fork.lineTo(13, 29);
    fork.lineTo(13, 21.5);
    fork.quadTo(9, 21, 9, 15.5);
    fork.closeSubpath();
    p.setPen(QPen(Outline, 0.8));
    p.setBrush(steel);
    p.drawPath(fork);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 110, 220), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int wave = 0; wave < 2; ++wave) {
        const double r = 4 + 3.5 * wave;
        // Qt takes arc angles in sixteenths of a degree. The right arcs span -40° to 40° around
        // (20.5, 8) and the left ones 140° to 220° around (8.5, 8), with radii 4 and then 7.5 for
        // the two rings.
        p.drawArc(QRectF(20.5 - r, 8 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
        p.drawArc(QRectF(8.5 - r, 8 - r, 2 * r, 2 * r), 140 * 16, 80 * 16);
    }
}

void PenOnStaff(QPainter& p)
{
    p.fillRect(QRectF(2, 6, 28, 21), QColor(255, 253, 240));
    p.setPen(QPen(QColor(60, 60, 60), 0.9));
    for (int line = 0; line < 5; ++line)
        p.drawLine(QPointF(3, 9 + 4 * line), QPointF(29, 9 + 4 * line));
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.save();
    // The head sits at y 19, between the third and fourth lines (17 and 21), and the stem rises
    // from x 11.2 near its right side.
    p.translate(9, 19);
    p.rotate(-20);
    p.drawEllipse(QRectF(-2.6, -1.8, 5.2, 3.6));
    p.restore();
    p.setPen(QPen(Qt::black, 1.1));
    p.drawLine(QPointF(11.2, 18), QPointF(11.2, 8));
    // the pen, lying across the staff
    p.save();
    // The pen is drawn upright about the origin and then turned 40°. The barrel runs from y -13 to
    // 4 and the nib from 4 to 10, so the nib's point (0, 10) lands near (15.6, 22.7), below and
    // left of (22, 15).
    p.translate(22, 15);
    p.rotate(40);
    QLinearGradient barrel(-2, 0, 2, 0);
    barrel.setColorAt(0, QColor(20, 60, 160));
    barrel.setColorAt(0.5, QColor(90, 140, 240));
    barrel.setColorAt(1, QColor(20, 50, 130));
    p.setPen(QPen(Outline, 0.7));
    p.setBrush(barrel);
    p.drawRoundedRect(QRectF(-2.2, -13, 4.4, 17), 1.5, 1.5);
    QPainterPath nib;
    nib.moveTo(-2.2, 4);
    nib.lineTo(2.2, 4);
    nib.lineTo(0, 10);
    nib.closeSubpath();
    p.setBrush(QColor(230, 190, 60));
    p.drawPath(nib);
    p.restore();
}

void Metronome(QPainter& p)
{
    QPainterPath body;
    body.moveTo(12, 3);
    body.lineTo(20, 3);
    body.lineTo(27, 29);
    body.lineTo(5, 29);
    body.closeSubpath();
    QLinearGradient wood(5, 0, 27, 0);
    wood.setColorAt(0, QColor(120, 60, 20));
    wood.setColorAt(0.5, QColor(200, 120, 55));
    wood.setColorAt(1, QColor(110, 55, 20));
    p.setPen(QPen(Outline, 0.8));
    p.setBrush(wood);
    p.drawPath(body);
    p.setBrush(QColor(250, 235, 200));
    p.drawRect(QRectF(11, 8, 10, 15));
    p.setPen(QPen(QColor(60, 60, 60), 1.3, Qt::SolidLine, Qt::RoundCap));
    // At y 12.3 the rod passes x ≈ 19.9, so the gold weight box from x 18.2 to 21.4 straddles it.
    p.drawLine(QPointF(16, 24), QPointF(22, 6));
    p.setPen(QPen(Outline, 0.6));
    p.setBrush(QColor(220, 180, 40));
    p.drawRect(QRectF(18.2, 11, 3.2, 2.6));
    p.setBrush(QColor(70, 35, 10));
    p.drawRect(QRectF(5, 27, 22, 2.5));
}

void Book(QPainter& p)
{
    p.setPen(QPen(Outline, 0.8));
    p.setBrush(QColor(245, 245, 235));
    // The pages are drawn first, 3 to the right of and 2 below the cover, so their edges show
    // beyond the cover's right and bottom sides.
    p.drawRect(QRectF(8, 5, 19, 24));
    QLinearGradient cover(5, 0, 25, 0);
    cover.setColorAt(0, QColor(140, 20, 30));
    cover.setColorAt(1, QColor(210, 50, 60));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(5, 3, 19, 24), 1.5, 1.5);
    p.setBrush(QColor(100, 10, 20));
    p.drawRect(QRectF(5, 3, 3, 24));
    // a quaver on the cover
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 215, 90));
    p.save();
    p.translate(14, 20);
    p.rotate(-20);
    p.drawEllipse(QRectF(-2.8, -2, 5.6, 4));
    p.restore();
    p.setPen(QPen(QColor(255, 215, 90), 1.3));
    p.drawLine(QPointF(16.4, 19.5), QPointF(16.4, 8));
    p.drawLine(QPointF(16.4, 8), QPointF(20, 12));
}

void Keyboard(QPainter& p)
{
    const QRectF keys(2, 8, 28, 18);
    p.setPen(QPen(Outline, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(keys);
    // Each of the seven white keys is 4 units wide.
    const double white = keys.width() / 7;
    for (int key = 1; key < 7; ++key)
        p.drawLine(QPointF(keys.left() + key * white, keys.top()), QPointF(keys.left() + key * white, keys.bottom()));
    p.setBrush(QColor(25, 25, 25));
    // Black keys straddle the boundaries after keys 1, 2, 4, 5 and 6; leaving out boundary 3 gives
    // a piano octave's grouping of two and three.
    for (int key : {1, 2, 4, 5, 6}) {
        const double x = keys.left() + key * white;
        p.drawRect(QRectF(x - white * 0.3, keys.top(), white * 0.6, keys.height() * 0.6));
    }
    // A red strip lies just above the keys.
    p.fillRect(QRectF(2, 5, 28, 3), QColor(150, 30, 30));
}

void Clock(QPainter& p)
{
    QRadialGradient face(16, 14, 14);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(215, 230, 245));
    p.setPen(QPen(QColor(30, 80, 160), 2));
    p.setBrush(face);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    p.setPen(QPen(Outline, 1.2));
    for (int hour = 0; hour < 12; ++hour) {
        // The angle counts clockwise from 12 o'clock: x adds the sine and y subtracts the cosine
        // because y grows downward. Hour 3 gives π/2 and a tick from (24.5, 16) to (27, 16); hours
        // 0, 3, 6 and 9 start at 8.5 and so come out longer.
        const double angle = hour * M_PI / 6;
        const double inner = hour % 3 == 0 ? 8.5 : 10;
        p.drawLine(QPointF(16 + inner * std::sin(angle), 16 - inner * std::cos(angle)),
            QPointF(16 + 11 * std::sin(angle), 16 - 11 * std::cos(angle)));
    }
    p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16), QPointF(16, 8));
    p.drawLine(QPointF(16, 16), QPointF(21, 19));
    p.setPen(QPen(QColor(200, 30, 30), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16), QPointF(10, 22));
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QPointF(16, 16), 1.2, 1.2);
}

void Help(QPainter& p)
{
    QRadialGradient ball(13, 11, 16);
    ball.setColorAt(0, QColor(110, 170, 255));
    ball.setColorAt(1, QColor(20, 70, 180));
    p.setPen(QPen(QColor(15, 45, 120), 0.8));
    p.setBrush(ball);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(20);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

// Pictures are numbered from 1 in table order, so picture 1 is TuningFork; a number outside 1 to 7
// draws nothing.
void PaintToolbarPicture(QPainter& painter, int picture, const QRectF& area)
{
    constexpr void (*Pictures[])(QPainter&) = {TuningFork, PenOnStaff, Metronome, Book, Keyboard, Clock, Help};
    if (picture >= 1 && picture <= int(std::size(Pictures)))
        PaintOnSquareGrid(painter, area, Grid, Pictures[picture - 1]);
}
