/*
 * Checks VirtualKeyCode on KeyRelease events built from a key and modifiers alone. Letters keep
 * their uppercase code with or without Shift. KeypadModifier moves digits and the period to the
 * keypad codes. A key with no code, such as e acute, gives 0.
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
        const QKeyEvent event(QEvent::KeyRelease, c.key, c.modifiers);
        EXPECT_EQ(VirtualKeyCode(event), c.code) << c.key;
    }
}

} // namespace
