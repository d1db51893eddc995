#pragma once

#include <Qt>

class QKeyEvent;

// The Windows virtual-key code of a key event, the codes the windows compare keys with:
// letters 65..90, the digit row 48..57, keypad digits 96..105 (told apart from the row by the
// keypad flag), Esc 27, F1..F24 112..135, comma 188, full stop 190 and the other common keys.
// The digit row keeps its codes when shifted, whatever the keyboard layout. 0 for a key
// without a code.
int VirtualKeyCode(const QKeyEvent& event);

// The Shift argument of key and mouse callbacks: 1 Shift, 2 Ctrl, 4 Alt, added together.
int ShiftState(Qt::KeyboardModifiers modifiers);
