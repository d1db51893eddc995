/*
 * Draws the ear-training toolbar's seven pictures. Numbers 1, 6 and 7 are handed to the main
 * window's PaintToolbarPicture; 2 to 5 are drawn here by small functions that work in 32-unit grid
 * coordinates and are passed to PaintOnSquareGrid together with the target area. The drawing
 * functions share Staff and NoteHead. Any other picture number draws nothing.
 */
#include "eartraining/IntoToolbarPictures.h"

#include "ui/GridPicture.h"
#include "ui/ToolbarPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Every picture is drawn on a 32 x 32 grid.
constexpr double Grid = 32.0;

// Ink is the dark colour of note heads and key outlines; Paper is the pale panel behind the staff.
const QColor Ink(30, 30, 40);
const QColor Paper(255, 253, 240);

// The five lines lie 4 units apart from `top` down. With top 8 they sit at y 8, 12, 16, 20 and 24,
// and the panel spans y 5 to 27, so note heads on the outer lines still fall on paper.
void Staff(QPainter& p, double top)
{
    p.fillRect(QRectF(2, top - 3, 28, 22), Paper);
    p.setPen(QPen(QColor(70, 70, 70), 0.8));
    for (int line = 0; line < 5; ++line)
        p.drawLine(QPointF(3, top + 4 * line), QPointF(29, top + 4 * line));
}

// Draws a filled oval 5.4 by 3.8 centred on (x, y) and tilted 20 degrees. Save and restore undo
// the pen, brush, translation and rotation, so the caller's painter state comes back unchanged.
void NoteHead(QPainter& p, double x, double y, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.translate(x, y);
    p.rotate(-20);
    p.drawEllipse(QRectF(-2.7, -1.9, 5.4, 3.8));
    p.restore();
}

// Two notes a leap apart with the span between them marked.
void Interval(QPainter& p)
{
    // The lower head sits on the bottom line (y 24) and the upper on the second line (y 12). The
    // red stroke joins them, and the two short strokes from (19.5, 14) form its arrowhead at the
    // upper note.
    Staff(p, 8);
    NoteHead(p, 10, 24, Ink);
    NoteHead(p, 22, 12, Ink);
    p.setPen(QPen(QColor(200, 40, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.5, 22), QPointF(19.5, 14));
    p.drawLine(QPointF(19.5, 14), QPointF(16, 14.6));
    p.drawLine(QPointF(19.5, 14), QPointF(18.9, 17.5));
}

// A triad stacked on one stem.
void Chord(QPainter& p)
{
    // The heads at y 24, 20 and 16 sit on three neighbouring lines. The stem at x 16.5 runs along
    // the heads' right edge (14 + 2.7 is about 16.7) and rises from the lowest head to y 5, above
    // the staff.
    Staff(p, 8);
    for (const double y : {24.0, 20.0, 16.0})
        NoteHead(p, 14, y, QColor(20, 60, 170));
    p.setPen(QPen(QColor(20, 60, 170), 1.2));
    p.drawLine(QPointF(16.5, 23.5), QPointF(16.5, 5));
}

// A key signature: a sharp and a flat on the staff.
void Tonality(QPainter& p)
{
    Staff(p, 8);
    // The sharp is two thin uprights at x 8 and 11 crossed by two thicker slanted bars. The flat
    // is an upright at x 20 whose belly curves from its foot back to y 18.
    p.setPen(QPen(QColor(150, 30, 120), 1.1));
    p.drawLine(QPointF(8, 6), QPointF(8, 22));
    p.drawLine(QPointF(11, 5), QPointF(11, 21));
    p.setPen(QPen(QColor(150, 30, 120), 1.8));
    p.drawLine(QPointF(6.5, 11.5), QPointF(12.5, 10));
    p.drawLine(QPointF(6.5, 16.5), QPointF(12.5, 15));
    p.setPen(QPen(QColor(150, 30, 120), 1.2));
    p.drawLine(QPointF(20, 6), QPointF(20, 24));
    QPainterPath belly;
    belly.moveTo(20, 24);
    belly.cubicTo(27, 21, 26, 15, 20, 18);
    p.drawPath(belly);
}

// Three keys, one of them lit, and the question of which one.
void Keys(QPainter& p)
{
    // Each white key is 8 units wide. The middle key's lower part, below the 11-unit black keys,
    // is tinted as the lit key; this happens before the inner edges and black keys are drawn, so
    // they stay on top of the tint.
    const QRectF keys(4, 10, 24, 19);
    const double white = keys.width() / 3;
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(keys);
    p.fillRect(QRectF(keys.left() + white, keys.top() + 11, white, keys.height() - 11), QColor(0xC0, 0xC0, 0xFF));
    for (int edge = 1; edge < 3; ++edge)
        p.drawLine(QPointF(keys.left() + edge * white, keys.top()), QPointF(keys.left() + edge * white, keys.bottom()));
    p.setBrush(QColor(25, 25, 25));
    for (int edge = 1; edge < 3; ++edge)
        p.drawRect(QRectF(keys.left() + edge * white - 2, keys.top(), 4, 11));
    // A pixel size of 10 in grid units fills the 10-unit strip above the keys where the "?" is
    // centred.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(QColor(200, 40, 40));
    p.drawText(QRectF(4, 0, 24, 10), Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

// Numbers outside 1..7 reach the default case and leave the painter untouched.
void PaintIntoToolbarPicture(QPainter& painter, int picture, const QRectF& area)
{
    // Pitch, instrument and help are the main window's pictures 1, 5 and 7.
    switch (picture) {
    case 1: PaintToolbarPicture(painter, 1, area); break;
    case 2: PaintOnSquareGrid(painter, area, Grid, Interval); break;
    case 3: PaintOnSquareGrid(painter, area, Grid, Chord); break;
    case 4: PaintOnSquareGrid(painter, area, Grid, Tonality); break;
    case 5: PaintOnSquareGrid(painter, area, Grid, Keys); break;
    case 6: PaintToolbarPicture(painter, 5, area); break;
    case 7: PaintToolbarPicture(painter, 7, area); break;
    default: break;
    }
}
