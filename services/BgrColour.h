#pragma once

#include <QColor>

// Colours kept as one number in blue-green-red order: 255 is red, 0xFF0000 is blue.
inline QColor bgrColour(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
