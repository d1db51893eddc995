#pragma once

#include "platform/VirtualKeys.h"

#include <QObject>

#include <unordered_set>

class QCoreApplication;

// Which keys are held down, for the loops that poll the keyboard while they run.
// Fed by every key press and release the application handles (auto-repeat left out); every
// key counts as released when the keyboard may have let go unseen: another program took it,
// or a box blocked the window the key went down in.
// A press is also remembered until a poll reads it, so a key pressed and released between
// two polls still counts once.
class KeyTracker : public QObject {
    Q_OBJECT
public:
    // Starts listening to the application's key events when there is an application.
    explicit KeyTracker(QCoreApplication* application);

    // True while the key is held, and once after a press that no poll has read yet.
    bool isDown(int virtualKey);
    // A press of the key has come that no poll has read yet.
    bool hasUnreadPress(int virtualKey) const;
    // Drops every unread press, so that keys typed before a loop starts do not reach it.
    void forgetPresses();

    void press(int virtualKey);
    void release(int virtualKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void releaseAll();

    std::unordered_set<int> held;
    std::unordered_set<int> unreadPresses;
    PressedKeyCodes pressedCodes;
};
