/*
 * Tests VirtualKeyCode, which turns a Qt key event into a Windows virtual-key number, over a table
 * of keys, modifiers and scan codes. Tests KeyTracker, which answers polls by those numbers. The
 * tracker tests send real key events to a bare widget through QApplication. They then poll isDown
 * and hasUnreadPress to check held keys, presses between polls, auto-repeat, releases after Shift
 * changes, forgetPresses and deactivation.
 */
#include "platform/KeyTracker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// One row of the key table: the event's key, modifiers and native scan code, and the expected
// virtual-key number, 0 for a key with none.
struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    int expected;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class VirtualKeyCodeTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyCodeTest, MapsTheKeyToItsWindowsCode)
{
    const KeyCase c = GetParam();
    // The virtual key and native modifiers are 0, so only the key, the modifiers and the scan code
    // can steer the result.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0);

    EXPECT_EQ(VirtualKeyCode(event), c.expected);
}

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;

// The rows keep these rules. Letters give their uppercase code whatever the Shift state. The
// keypad modifier moves digits to 96..105 and operators to 106..111, yet a keypad arrow stays an
// arrow. Punctuation and accented letters get codes from 186 up. A shifted symbol with no scan
// code falls back to its digit-row key. A nonzero scan code wins over the symbol the layout
// produced.
INSTANTIATE_TEST_SUITE_P(Keys, VirtualKeyCodeTest,
    ::testing::Values(KeyCase{"A", Qt::Key_A, None, 0, 65}, KeyCase{"D", Qt::Key_D, None, 0, 68},
        KeyCase{"shifted Z", Qt::Key_Z, Shift, 0, 90},
        KeyCase{"row 0", Qt::Key_0, None, 0, 48}, KeyCase{"row 9", Qt::Key_9, None, 0, 57},
        KeyCase{"keypad 0", Qt::Key_0, Keypad, 0, 96}, KeyCase{"keypad 1", Qt::Key_1, Keypad, 0, 97},
        KeyCase{"keypad 4", Qt::Key_4, Keypad, 0, 100}, KeyCase{"keypad 9", Qt::Key_9, Keypad, 0, 105},
        KeyCase{"keypad *", Qt::Key_Asterisk, Keypad, 0, 106},
        KeyCase{"keypad +", Qt::Key_Plus, Keypad, 0, 107},
        KeyCase{"keypad -", Qt::Key_Minus, Keypad, 0, 109},
        KeyCase{"keypad decimal", Qt::Key_Period, Keypad, 0, 110},
        KeyCase{"keypad /", Qt::Key_Slash, Keypad, 0, 111},
        KeyCase{"keypad Enter", Qt::Key_Enter, Keypad, 0, 13},
        KeyCase{"keypad 4 without NumLock", Qt::Key_Left, Keypad, 0, 37},
        KeyCase{"Esc", Qt::Key_Escape, None, 0, 27}, KeyCase{"Space", Qt::Key_Space, None, 0, 32},
        KeyCase{"Backspace", Qt::Key_Backspace, None, 0, 8},
        KeyCase{"Return", Qt::Key_Return, None, 0, 13}, KeyCase{"Shift", Qt::Key_Shift, Shift, 0, 16},
        KeyCase{"Left", Qt::Key_Left, None, 0, 37}, KeyCase{"Up", Qt::Key_Up, None, 0, 38},
        KeyCase{"Right", Qt::Key_Right, None, 0, 39}, KeyCase{"Down", Qt::Key_Down, None, 0, 40},
        KeyCase{"Delete", Qt::Key_Delete, None, 0, 46},
        KeyCase{"F1", Qt::Key_F1, None, 0, 112}, KeyCase{"F4", Qt::Key_F4, None, 0, 115},
        KeyCase{"F12", Qt::Key_F12, None, 0, 123},
        KeyCase{"comma", Qt::Key_Comma, None, 0, 188}, KeyCase{"full stop", Qt::Key_Period, None, 0, 190},
        KeyCase{"minus", Qt::Key_Minus, None, 0, 189}, KeyCase{"plus", Qt::Key_Plus, None, 0, 187},
        KeyCase{"o grave", Qt::Key_Ograve, None, 0, 192}, KeyCase{"e grave", Qt::Key_Egrave, None, 0, 186},
        KeyCase{"i grave", Qt::Key_Igrave, None, 0, 221},
        KeyCase{"shifted 1, no scan code", Qt::Key_Exclam, Shift, 0, 49},
        KeyCase{"shifted 0, no scan code", Qt::Key_ParenRight, Shift, 0, 48},
        // Italian layout: Shift+3 gives a pound sign; the physical key still says 3.
        KeyCase{"shifted 3 by its scan code", Qt::Key_sterling, Shift, 12, 51},
        // French layout: the 0 key unshifted gives a grave a.
        KeyCase{"0 by its scan code", Qt::Key_Agrave, None, 19, 48},
        KeyCase{"a key without a code", Qt::Key_VolumeUp, None, 0, 0}));

// Sends real key events through the application, as a user's typing arrives.
struct KeyTrackerTest : ::testing::Test {
    // Given the application instance, not the target widget, so the events sent to the widget
    // reach it through the application.
    KeyTracker tracker{QCoreApplication::instance()};
    QWidget target;

    void send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
        quint32 scanCode = 0, bool autoRepeat = false)
    {
        // Native key and modifiers are 0 and the text is empty; autoRepeat marks events the
        // keyboard repeats while a key is held.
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

    // A second poll in a row still reads down: isDown does not use up a key that is still held.
    EXPECT_TRUE(tracker.isDown(68));
    EXPECT_TRUE(tracker.isDown(68));
    EXPECT_FALSE(tracker.isDown(70));

    release(Qt::Key_D);
    EXPECT_FALSE(tracker.isDown(68));
}

TEST_F(KeyTrackerTest, PressAndReleaseBetweenPollsCountsOnce)
{
    press(Qt::Key_4, Qt::KeypadModifier);
    release(Qt::Key_4, Qt::KeypadModifier);
    EXPECT_TRUE(tracker.hasUnreadPress(100));

    // The release came before any poll, yet the press is kept. The first isDown takes it, and the
    // second finds nothing.
    EXPECT_TRUE(tracker.isDown(100));
    EXPECT_FALSE(tracker.isDown(100));
    EXPECT_FALSE(tracker.isDown(52)) << "the keypad key is not the digit row's";
}

TEST_F(KeyTrackerTest, AutoRepeatNeitherReleasesNorPressesAgain)
{
    press(Qt::Key_F);
    ASSERT_TRUE(tracker.isDown(70));
    // A repeated release-and-press pair arrives while F stays held. Neither may count as a new
    // press or end the hold.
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

    // Scan code 10 is the only thing both events share, so reading 49 as up shows the release
    // found its press through it.
    EXPECT_FALSE(tracker.isDown(49));
}

TEST_F(KeyTrackerTest, ForgottenPressesNoLongerCountButHeldKeysStillDo)
{
    press(Qt::Key_Escape);
    release(Qt::Key_Escape);
    press(Qt::Key_G);

    // Escape was pressed and released without a poll, while G is still held.
    tracker.forgetPresses();

    EXPECT_FALSE(tracker.isDown(27));
    EXPECT_TRUE(tracker.isDown(71));
}

TEST_F(KeyTrackerTest, LeavingTheApplicationReleasesEveryKey)
{
    press(Qt::Key_H);
    ASSERT_TRUE(tracker.isDown(72));

    // Deactivation goes to the application object, not the widget, while H has never been
    // released.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(QCoreApplication::instance(), &deactivate);

    EXPECT_FALSE(tracker.isDown(72));
}

} // namespace
