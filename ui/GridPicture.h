#pragma once

#include <QRectF>

class QPainter;

// Draws a picture designed on a square grid of `grid` units, antialiased, centred in `area` at
// the largest size that fits.
void PaintOnSquareGrid(QPainter& painter, const QRectF& area, double grid, void (*draw)(QPainter&));
