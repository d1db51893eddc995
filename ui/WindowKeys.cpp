#include "ui/WindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

WindowKeys::WindowKeys(QWidget* window, KeyCallback keyDown, KeyCallback keyUp)
    : QObject(window)
    , window(window)
    , keyDown(std::move(keyDown))
    , keyUp(std::move(keyUp))
{
    qApp->installEventFilter(this);
}

WindowKeys::~WindowKeys()
{
    qApp->removeEventFilter(this);
}

void WindowKeys::releaseAll()
{
    while (!held.empty()) {
        const int code = *held.begin();
        held.erase(held.begin());
        keyUp(code, 0);
    }
    pressedCodes.clear();
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // The filter sees a key once for each control it is offered to on its way up to the
        // window; only the first sight of a key not yet down counts.
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (key->isAutoRepeat() || !widget || widget->window() != window)
            break;
        const int code = pressedCodes.pressed(*key);
        if (code && held.insert(code).second)
            keyDown(code, ShiftState(key->modifiers()));
        break;
    }
    case QEvent::KeyRelease: {
        // A key goes up wherever it is let go of: it went down here.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            break;
        const int code = pressedCodes.released(*key);
        if (held.erase(code) > 0)
            keyUp(code, ShiftState(key->modifiers()));
        break;
    }
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        if (watched == window)
            releaseAll();
        break;
    case QEvent::ApplicationDeactivate:
        releaseAll();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
