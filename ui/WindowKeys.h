#pragma once

#include "platform/VirtualKeys.h"

#include <QObject>

#include <functional>
#include <set>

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
    QWidget* window;
    KeyCallback keyDown;
    KeyCallback keyUp;
    std::set<int> held;
    PressedKeyCodes pressedCodes;
};
