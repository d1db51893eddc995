#include "ui/ClickLabel.h"

#include <QMouseEvent>

namespace {

// The grey of a disabled caption, as the system draws disabled text.
const QColor DisabledCaption(128, 128, 128);

} // namespace

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

// The second press of a double click starts no second click.
void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressed = false;
    event->accept();
}

void ClickLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        greyWhenDisabled();
}

// A caption colour is set for every state of the label, the disabled one included; this puts
// the grey back each time.
void ClickLabel::greyWhenDisabled()
{
    if (palette().color(QPalette::Disabled, foregroundRole()) == DisabledCaption)
        return;
    QPalette greyed = palette();
    greyed.setColor(QPalette::Disabled, foregroundRole(), DisabledCaption);
    setPalette(greyed);
}
