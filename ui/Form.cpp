/*
 * Tracks the last active window; the QPointer turns null when that window is destroyed, and forget
 * clears it on close.
 */
#include "ui/Form.h"

#include <QPointer>

namespace {
QPointer<QWidget> lastActive;
}

namespace form_activation {

bool becameActive(QWidget* w)
{
    if (lastActive == w)
        return false;
    lastActive = w;
    return true;
}

void forget(QWidget* w)
{
    if (lastActive == w)
        lastActive = nullptr;
}

} // namespace form_activation
