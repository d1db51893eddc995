#pragma once

#include "platform/VirtualKeys.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <functional>
#include <set>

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
    ~WindowKeys() override;

    // Sends key-up for every key still down.
    void releaseAll();
    bool isDown(int virtualKey) const { return held.count(virtualKey) > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keyPressed(const QKeyEvent& key, const QWidget* widget);
    void keyReleased(const QKeyEvent& key);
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
    std::set<int> held;
    PressedKeyCodes pressedCodes;
};
