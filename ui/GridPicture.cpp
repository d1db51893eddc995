/*
 * Draws a callback's picture in a square sized and centred within an area, and leaves the
 * painter's state as it found it.
 */
#include "ui/GridPicture.h"

#include <QPainter>

#include <algorithm>

void PaintOnSquareGrid(QPainter& painter, const QRectF& area, double grid, void (*draw)(QPainter&))
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(area.width(), area.height());
    painter.translate(area.center().x() - side / 2, area.center().y() - side / 2);
    // For an area of 100×60 at the origin and grid 30, the side is 60, the origin moves to (20, 0)
    // and each unit becomes 2 pixels.
    painter.scale(side / grid, side / grid);
    draw(painter);
    painter.restore();
}
