/*
 * Drives a KeyTracker with key events sent synchronously through the application to a plain
 * widget. The tracker is queried by the codes that VirtualKeyCode gives, for example 68 for D. The
 * tests show that a held key reads down on every poll, and that a press released before the next
 * poll still reads down once. They also show that auto-repeat is ignored, that a scan code ties a
 * release to its press, and that forgetting presses or deactivating the application clears the
 * state.
 */
#include "platform/KeyTracker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Sends real key events through the application, as a user's typing arrives.
struct KeyTrackerTest : ::testing::Test {
    // Declared before the widget, so the tracker exists before any event is sent.
    KeyTracker tracker{QCoreApplication::instance()};
    QWidget target;

    void send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
        quint32 scanCode = 0, bool autoRepeat = false)
    {
        // The native key and modifier values stay 0. Only the key, modifiers, scan code and
        // auto-repeat flag vary between tests.
        QKeyEvent event(type, key, modifiers, scanCode, 0, 0, QString(), autoRepeat);
        QApplication::sendEvent(&target, &event);
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, quint32 scanCode = 0)
    {
        send(QEvent::KeyPress, key, modifiers, scanCode);
    }
    void release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, quint32 scanCode = 0)
    {
        send(QEvent::KeyRelease, key, modifiers, scanCode);
    }
};

TEST_F(KeyTrackerTest, HeldKeyReadsDownOnEveryPollUntilReleased)
{
    press(Qt::Key_D);

    EXPECT_TRUE(tracker.isDown(68));
    // A second poll of a held key must not consume it.
    EXPECT_TRUE(tracker.isDown(68));
    EXPECT_FALSE(tracker.isDown(70));

    release(Qt::Key_D);
    EXPECT_FALSE(tracker.isDown(68));
}

TEST_F(KeyTrackerTest, PressAndReleaseBetweenPollsCountsOnce)
{
    press(Qt::Key_4, Qt::KeypadModifier);
    release(Qt::Key_4, Qt::KeypadModifier);
    // Checked before polling, because the first isDown reads the pending press and the next poll
    // then sees the key as up.
    EXPECT_TRUE(tracker.hasUnreadPress(100));

    EXPECT_TRUE(tracker.isDown(100));
    EXPECT_FALSE(tracker.isDown(100));
    // Keypad 4 is 100 while the digit-row 4 is 52.
    EXPECT_FALSE(tracker.isDown(52)) << "the keypad key is not the digit row's";
}

TEST_F(KeyTrackerTest, AutoRepeatNeitherReleasesNorPressesAgain)
{
    press(Qt::Key_F);
    ASSERT_TRUE(tracker.isDown(70));
    // A repeat pair with the flag set must neither end the hold nor add a new unread press.
    send(QEvent::KeyRelease, Qt::Key_F, Qt::NoModifier, 0, true);
    send(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, 0, true);

    EXPECT_FALSE(tracker.hasUnreadPress(70));
    EXPECT_TRUE(tracker.isDown(70));
}

TEST_F(KeyTrackerTest, ReleaseMatchesItsPressWhenShiftChangedInBetween)
{
    press(Qt::Key_Exclam, Qt::ShiftModifier, 10);
    ASSERT_TRUE(tracker.isDown(49));

    // Shift let go first: the release reports the unshifted symbol of another layout.
    release(Qt::Key_Ampersand, Qt::NoModifier, 10);

    // Only the shared scan code 10 links this release to the earlier press reported as 49.
    EXPECT_FALSE(tracker.isDown(49));
}

TEST_F(KeyTrackerTest, ForgottenPressesNoLongerCountButHeldKeysStillDo)
{
    press(Qt::Key_Escape);
    release(Qt::Key_Escape);
    press(Qt::Key_G);

    tracker.forgetPresses();

    // The Escape press (27) was already released, so forgetting it leaves nothing, while G (71) is
    // still held.
    EXPECT_FALSE(tracker.isDown(27));
    EXPECT_TRUE(tracker.isDown(71));
}

TEST_F(KeyTrackerTest, LeavingTheApplicationReleasesEveryKey)
{
    press(Qt::Key_H);
    ASSERT_TRUE(tracker.isDown(72));

    // Sent to the application object itself rather than the widget.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(QCoreApplication::instance(), &deactivate);

    EXPECT_FALSE(tracker.isDown(72));
}

} // namespace
