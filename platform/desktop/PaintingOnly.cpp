#include "platform/desktop/PaintingOnly.h"

#include <QCoreApplication>
#include <QEvent>

void RunPaintingOnly()
{
    // A widget that changes asks its window to repaint with a posted update request; those
    // requests alone are taken from the queue, the rest of it stays untouched.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}
