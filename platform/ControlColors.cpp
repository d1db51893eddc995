/*
 * Reads and writes a widget's background and text colours through the palette roles that the
 * widget itself reports. A change therefore lands on whichever role the widget paints with.
 */
#include "platform/ControlColors.h"

#include <QAbstractButton>
#include <QWidget>

QColor BackColor(const QWidget* control)
{
    return control->palette().color(control->backgroundRole());
}

void SetBackColor(QWidget* control, const QColor& colour)
{
    // The palette is copied, changed in one role and set back. The other roles keep their values.
    QPalette palette = control->palette();
    palette.setColor(control->backgroundRole(), colour);
    control->setPalette(palette);
    // A button paints its own face; anything else needs its background filled.
    if (!qobject_cast<QAbstractButton*>(control))
        control->setAutoFillBackground(true);
}

QColor ForeColor(const QWidget* control)
{
    return control->palette().color(control->foregroundRole());
}

void SetForeColor(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(control->foregroundRole(), colour);
    control->setPalette(palette);
}
