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
    codeOfScanCode.clear();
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
        const quint32 scanCode = key->nativeScanCode();
        int code = VirtualKeyCode(*key);
        if (event->type() == QEvent::KeyPress) {
            if (scanCode)
                codeOfScanCode[scanCode] = code;
            if (code)
                press(code);
        } else {
            if (const auto pressed = codeOfScanCode.find(scanCode);
                scanCode && pressed != codeOfScanCode.end()) {
                code = pressed->second;
                codeOfScanCode.erase(pressed);
            }
            if (code)
                release(code);
        }
        break;
    }
    case QEvent::ApplicationDeactivate:
        // Keys released while another program has the keyboard never report here.
        releaseAll();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
