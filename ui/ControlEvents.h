#pragma once

#include <QPointF>

#include <functional>

class QWidget;

// The mouse moves and presses of controls that have no signal for them (labels, pictures,
// frames). Each handler lives as long as the widget; a disabled widget gets none of them.
namespace control_events {

// Every movement of the mouse over the widget, with or without a button held.
void OnMouseMove(QWidget* widget, std::function<void()> handler);

// A button pressed over the widget: the button (1 left, 2 right, 4 middle), the shift state
// (1 Shift, 2 Ctrl, 4 Alt) and the position in the widget's pixels.
void OnMouseDown(QWidget* widget, std::function<void(int button, int shift, QPointF position)> handler);

// A button let go of after a press over the widget, with the same arguments as a press.
void OnMouseUp(QWidget* widget, std::function<void(int button, int shift, QPointF position)> handler);

// A double click of the left button over the widget.
void OnDoubleClick(QWidget* widget, std::function<void()> handler);

} // namespace control_events
