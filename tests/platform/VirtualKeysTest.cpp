/*
 * Checks the mapping from Qt key events to Windows virtual-key codes. Letters keep their uppercase
 * code whether shifted or not, the digit row gives 48 to 57, and keypad digits give 96 to 105.
 * Shifted digits go back to their digit, and keys without a code give 0. The table test uses
 * release events with no scan code, and the parameterised test uses press events that can carry
 * one, which recovers the physical digit when a layout reports a symbol.
 */
#include "platform/VirtualKeys.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

TEST(VirtualKeysTest, KeysTranslateToWindowsCodes)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::Key_D, Qt::NoModifier, 68},
        {Qt::Key_H, Qt::ShiftModifier, 72},
        {Qt::Key_Z, Qt::NoModifier, 90},
        {Qt::Key_1, Qt::NoModifier, 49},
        {Qt::Key_1, Qt::KeypadModifier, 97},
        {Qt::Key_3, Qt::KeypadModifier, 99},
        {Qt::Key_8, Qt::KeypadModifier, 104},
        {Qt::Key_Comma, Qt::NoModifier, 188},
        {Qt::Key_Period, Qt::NoModifier, 190},
        {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Eacute, Qt::NoModifier, 0},
    };
    for (const auto& c : cases) {
        // Built as a release with no scan code, so only the key and modifiers decide the result.
        const QKeyEvent event(QEvent::KeyRelease, c.key, c.modifiers);
        EXPECT_EQ(VirtualKeyCode(event), c.code) << c.key;
    }
}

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
    // A scan code of 0 stands for none, leaving the key and modifiers to decide.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0);

    EXPECT_EQ(VirtualKeyCode(event), c.expected);
}

// Short names keep each case on one line.
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;

// The same Qt key can give different codes: minus is 109 on the keypad and 189 elsewhere. Keypad
// Left, reported without NumLock, gives 37 like the arrow key.
INSTANTIATE_TEST_SUITE_P(Keys, VirtualKeyCodeTest,
    ::testing::Values(KeyCase{"A", Qt::Key_A, None, 0, 65}, KeyCase{"shifted Z", Qt::Key_Z, Shift, 0, 90},
        KeyCase{"row 0", Qt::Key_0, None, 0, 48}, KeyCase{"row 9", Qt::Key_9, None, 0, 57},
        KeyCase{"keypad 0", Qt::Key_0, Keypad, 0, 96}, KeyCase{"keypad 4", Qt::Key_4, Keypad, 0, 100},
        KeyCase{"keypad 9", Qt::Key_9, Keypad, 0, 105}, KeyCase{"keypad *", Qt::Key_Asterisk, Keypad, 0, 106},
        KeyCase{"keypad +", Qt::Key_Plus, Keypad, 0, 107}, KeyCase{"keypad -", Qt::Key_Minus, Keypad, 0, 109},
        KeyCase{"keypad /", Qt::Key_Slash, Keypad, 0, 111},
        KeyCase{"keypad 4 without NumLock", Qt::Key_Left, Keypad, 0, 37},
        KeyCase{"Space", Qt::Key_Space, None, 0, 32}, KeyCase{"Backspace", Qt::Key_Backspace, None, 0, 8},
        KeyCase{"Return", Qt::Key_Return, None, 0, 13}, KeyCase{"Shift", Qt::Key_Shift, Shift, 0, 16},
        KeyCase{"Left", Qt::Key_Left, None, 0, 37}, KeyCase{"Up", Qt::Key_Up, None, 0, 38},
        KeyCase{"Right", Qt::Key_Right, None, 0, 39}, KeyCase{"Down", Qt::Key_Down, None, 0, 40},
        KeyCase{"Delete", Qt::Key_Delete, None, 0, 46}, KeyCase{"F4", Qt::Key_F4, None, 0, 115},
        KeyCase{"F12", Qt::Key_F12, None, 0, 123},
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

} // namespace
