#pragma once

#include <Qt>

#include <unordered_map>

class QKeyEvent;

// The Windows virtual-key code of a key event, the codes the windows compare keys with:
// letters 65..90, the digit row 48..57, keypad digits 96..105 (told apart from the row by the
// keypad flag), Esc 27, F1..F24 112..135, comma 188, full stop 190 and the other common keys.
// The digit row keeps its codes when shifted, whatever the keyboard layout. 0 for a key
// without a code.
int VirtualKeyCode(const QKeyEvent& event);

// The Shift argument of key and mouse callbacks: 1 Shift, 2 Ctrl, 4 Alt, added together.
int ShiftState(Qt::KeyboardModifiers modifiers);

// The code of each physical key held down, as it was at its press, so that its release gives
// the same code even when a modifier changed in between (Shift+1 pressed, 1 released).
class PressedKeyCodes {
public:
    // The code of a press, remembered for its key.
    int pressed(const QKeyEvent& event);
    // The code the key had at its press (its own code when the press was not seen), forgotten.
    int released(const QKeyEvent& event);
    void clear() { codeOfScanCode.clear(); }

private:
    std::unordered_map<quint32, int> codeOfScanCode;
};
