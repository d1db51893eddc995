#include "ui/WindowKeys.h"

#include "platform/Clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <cmath>

WindowKeys::WindowKeys(QWidget* window, KeyCallback keyDown, KeyCallback keyUp)
    : QObject(window)
    , window(window)
    , keyDown(std::move(keyDown))
    , keyUp(std::move(keyUp))
{
    qApp->installEventFilter(this);
}

WindowKeys::WindowKeys(
    QWidget* window, KeyCallback keyDown, KeyCallback keyUp, KeyCallback keyRepeat, const Clock& clock)
    : WindowKeys(window, std::move(keyDown), std::move(keyUp))
{
    this->keyRepeat = std::move(keyRepeat);
    this->clock = &clock;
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
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key held down goes up only once, at its real release.
        if (key->isAutoRepeat() && (event->type() == QEvent::KeyRelease || !keyRepeat))
            break;
        // A key a control does not take goes on to each of its parents. Its callback may run
        // long (a playback) while the key is let go of; offered again afterwards, the same
        // press must not count as a new one, or F9 would play the melody once per parent.
        if (offeredAgain(*key, watched)) {
            delivery.receiver = watched;
            break;
        }
        if (key->isAutoRepeat())
            keyRepeated(*key, qobject_cast<QWidget*>(watched));
        else if (event->type() == QEvent::KeyPress)
            keyPressed(*key, qobject_cast<QWidget*>(watched));
        else
            keyReleased(*key);
        // Noted only now: the callbacks may have handled other keys meanwhile.
        delivery = {key, key->type(), key->key(), key->timestamp(), watched};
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

bool WindowKeys::offeredAgain(const QKeyEvent& key, const QObject* watched) const
{
    if (&key != delivery.event || key.type() != delivery.type || key.key() != delivery.key
        || key.timestamp() != delivery.timestamp)
        return false;
    const auto* parent = qobject_cast<const QWidget*>(watched);
    const auto* child = qobject_cast<const QWidget*>(delivery.receiver.data());
    return parent && child && parent != child && parent->isAncestorOf(child);
}

// The filter sees a press once for each control it is offered to on its way up to the window;
// only the first sight of a key not yet down counts.
void WindowKeys::keyPressed(const QKeyEvent& key, const QWidget* widget)
{
    if (!widget || widget->window() != window)
        return;
    const int code = pressedCodes.pressed(key);
    if (code && held.insert(code).second)
        runTimed(key, [&] { keyDown(code, ShiftState(key.modifiers())); });
}

// Only a key that went down here repeats here.
void WindowKeys::keyRepeated(const QKeyEvent& key, const QWidget* widget)
{
    if (!widget || widget->window() != window)
        return;
    const int code = VirtualKeyCode(key);
    if (held.count(code) == 0 || cameWhileBusy(key))
        return;
    runTimed(key, [&] { keyRepeat(code, ShiftState(key.modifiers())); });
}

void WindowKeys::runTimed(const QKeyEvent& key, const std::function<void()>& callback)
{
    // An event without a time (made up rather than typed) is never taken for a late one.
    if (!clock || key.timestamp() == 0) {
        callback();
        return;
    }
    const double started = clock->now();
    callback();
    busyUntil = key.timestamp() + quint64(std::llround((clock->now() - started) * 1000.0));
}

bool WindowKeys::cameWhileBusy(const QKeyEvent& key) const
{
    return busyUntil && key.timestamp() != 0 && key.timestamp() < *busyUntil;
}

// A key goes up wherever it is let go of: it went down here.
void WindowKeys::keyReleased(const QKeyEvent& key)
{
    const int code = pressedCodes.released(key);
    if (held.erase(code) > 0)
        keyUp(code, ShiftState(key.modifiers()));
}
