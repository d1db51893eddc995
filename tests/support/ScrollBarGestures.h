#pragma once

#include <QPoint>
#include <QRect>
#include <QStyle>

class QScrollBar;

// Where the style draws one part of a scroll bar (its thumb, an arrow, the track on one side
// of the thumb) for the bar's value and appearance.
QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part);

// Where the thumb starts along the bar: from the left end of a horizontal bar, from the top of
// a vertical one.
int ThumbStart(const QScrollBar& bar);

// Gives the bar room along its length, so that one step of its value moves the thumb.
void Lengthen(QScrollBar& bar, int length);

// A left click in the middle of one part.
void ClickScrollBarPart(QScrollBar& bar, QStyle::SubControl part);

// The left button held on one part while the bar repeats its step `repeats` times, then let go.
void HoldScrollBarPart(QScrollBar& bar, QStyle::SubControl part, int repeats);

// One notch of the wheel over the middle of the bar, as QWheelEvent::angleDelta gives it
// (y > 0: turned away from the user; x > 0: pushed to the left).
void TurnWheel(QScrollBar& bar, QPoint angle);

// Opens the bar's context menu at `where` and chooses its `item`-th command (separators not
// counted): "Scroll here", the first and last end, a page and a step toward either end.
void ChooseFromScrollBarMenu(QScrollBar& bar, QPoint where, int item);
