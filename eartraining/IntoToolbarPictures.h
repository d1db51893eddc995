#pragma once

#include <QRectF>

class QPainter;

// The pictures of the ear-training window's seven toolbar images, drawn to any size:
// 1 pitch, 2 intervals, 3 chord types, 4 tonalities, 5 keys, 6 instrument, 7 help. Pitch,
// instrument and help look as they do on the main window's toolbar.
void PaintIntoToolbarPicture(QPainter& painter, int picture, const QRectF& area);
