#pragma once

#include "platform/VirtualKeys.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <set>

class Clock;
class QKeyEvent;
class QWidget;

// The keys of one window, as key-down and key-up callbacks with Windows virtual-key codes,
// whichever of its controls has the focus (the control still gets the key). A key held down
// goes down once however often it repeats; a press made in a dialog or menu over the window is
// not the window's. Every key still down goes up when the window loses the keyboard (a dialog
// over it, another program) or is hidden, so nothing it started keeps sounding.
class WindowKeys : public QObject {
public:
    using KeyCallback = std::function<void(int virtualKey, int shift)>;

    WindowKeys(QWidget* window, KeyCallback keyDown, KeyCallback keyUp);
    // Also tells `keyRepeat` of each auto-repeat of a key the window holds down. Repeats that
    // queued up while the window was busy with a key (a note that sounds for its length) come
    // late and are dropped, as the system folds such repeats into one: holding a key never
    // leaves a backlog that goes on acting after it is let go of. `clock` times the callbacks.
    WindowKeys(QWidget* window, KeyCallback keyDown, KeyCallback keyUp, KeyCallback keyRepeat, const Clock& clock);
    ~WindowKeys() override;

    // Sends key-up for every key still down.
    void releaseAll();
    bool isDown(int virtualKey) const { return held.count(virtualKey) > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keyPressed(const QKeyEvent& key, const QWidget* widget);
    void keyRepeated(const QKeyEvent& key, const QWidget* widget);
    void keyReleased(const QKeyEvent& key);
    // Runs a callback for the key event and notes, in the events' own time, until when it kept
    // the window busy.
    void runTimed(const QKeyEvent& key, const std::function<void()>& callback);
    // Whether the event came while the window was busy with an earlier key.
    bool cameWhileBusy(const QKeyEvent& key) const;
    // Whether the event is the one last handled, now offered to a parent of the control that
    // saw it: a control that does not take a key passes it up.
    bool offeredAgain(const QKeyEvent& key, const QObject* watched) const;

    // The key event handled last and the control that saw it last.
    struct Delivery {
        const QKeyEvent* event = nullptr;
        QEvent::Type type = QEvent::None;
        int key = 0;
        quint64 timestamp = 0;
        QPointer<const QObject> receiver;
    };

    QWidget* window;
    Delivery delivery;
    KeyCallback keyDown;
    KeyCallback keyUp;
    KeyCallback keyRepeat;
    const Clock* clock = nullptr;
    // The event time (milliseconds) up to which the last timed callback kept the window busy.
    std::optional<quint64> busyUntil;
    std::set<int> held;
    PressedKeyCodes pressedCodes;
};
