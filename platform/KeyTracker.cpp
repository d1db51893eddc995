#include "platform/KeyTracker.h"

#include "platform/VirtualKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

KeyTracker::KeyTracker(QCoreApplication* application)
{
    if (application)
        application->installEventFilter(this);
}

bool KeyTracker::isDown(int virtualKey)
{
    const bool pressedUnread = unreadPresses.erase(virtualKey) > 0;
    return pressedUnread || held.count(virtualKey) > 0;
}

bool KeyTracker::hasUnreadPress(int virtualKey) const
{
    return unreadPresses.count(virtualKey) > 0;
}

void KeyTracker::forgetPresses()
{
    unreadPresses.clear();
}

void KeyTracker::press(int virtualKey)
{
    if (held.insert(virtualKey).second)
        unreadPresses.insert(virtualKey);
}

void KeyTracker::release(int virtualKey)
{
    held.erase(virtualKey);
}

void KeyTracker::releaseAll()
{
    held.clear();
    pressedCodes.clear();
}

bool KeyTracker::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // The same event reaches the filter once for each object it is offered to; the sets
        // make the repeats harmless.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            break;
        if (event->type() == QEvent::KeyPress) {
            if (const int code = pressedCodes.pressed(*key))
                press(code);
        } else if (const int code = pressedCodes.released(*key)) {
            release(code);
        }
        break;
    }
    case QEvent::ApplicationDeactivate:
    case QEvent::WindowBlocked:
        // Keys let go while another program has the keyboard, or over a window a box has just
        // blocked (Qt drops those events), never report here.
        releaseAll();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
