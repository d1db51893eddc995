#pragma once

#include <QRectF>

class QPainter;

// The pictures of the main window's seven toolbar images, drawn to any size:
// 1 pitch (tuning fork), 2 composer (pen on a staff), 3 metronome, 4 theory card (book),
// 5 instrument (keyboard), 6 exercise mode (clock), 7 help.
// The ear-training window and the composer draw some of them on their own toolbars too.
void PaintToolbarPicture(QPainter& painter, int picture, const QRectF& area);
