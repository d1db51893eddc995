/*
 * Sets and reads a control's background and text colours in its palette, using the button roles
 * for buttons and the window roles for every other control.
 */
#include "ui/BackColour.h"

#include <QAbstractButton>
#include <QWidget>

namespace {

QPalette::ColorRole backRole(const QWidget* control)
{
    return qobject_cast<const QAbstractButton*>(control) ? QPalette::Button : QPalette::Window;
}

QPalette::ColorRole foreRole(const QWidget* control)
{
    return qobject_cast<const QAbstractButton*>(control) ? QPalette::ButtonText : QPalette::WindowText;
}

} // namespace

void SetBackColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(backRole(control), colour);
    control->setPalette(palette);
    // Without auto-fill, a control that is not a button, such as a label or frame, never paints
    // its Window colour.
    control->setAutoFillBackground(true);
}

QColor BackColour(const QWidget* control)
{
    return control->palette().color(backRole(control));
}

void SetForeColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(foreRole(control), colour);
    control->setPalette(palette);
}
