#include "platform/Form.h"

#include <QPointer>

namespace {
QPointer<QWidget> lastActive;
}

// Packs the modifiers as bits: Shift 1, Control 2, Alt 4. For example, Shift+Alt gives 5.
int ShiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
        | (modifiers & Qt::AltModifier ? 4 : 0);
}

namespace form_activation {

bool becameActive(QWidget* w)
{
    // A repeat activation of the same window reports false.
    if (lastActive == w)
        return false;
    lastActive = w;
    return true;
}

void forget(QWidget* w)
{
    // Clears the record, so that this window's next activation counts as new.
    if (lastActive == w)
        lastActive = nullptr;
}

} // namespace form_activation
