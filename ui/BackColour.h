#pragma once

#include <QColor>

class QWidget;

// The colour a control fills its background with: buttons their face, other controls
// their whole area.
void SetBackColour(QWidget* control, const QColor& colour);
QColor BackColour(const QWidget* control);
void SetForeColour(QWidget* control, const QColor& colour);
