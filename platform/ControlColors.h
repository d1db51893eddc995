#pragma once

#include <QColor>

class QWidget;

// The back and text colours of a control, the properties windows copy from one control to
// another (a button taking the colour of another while an activity runs). The back colour
// fills the control's background: the button face of a button, the area of a label.
QColor BackColor(const QWidget* control);
void SetBackColor(QWidget* control, const QColor& colour);
QColor ForeColor(const QWidget* control);
void SetForeColor(QWidget* control, const QColor& colour);
