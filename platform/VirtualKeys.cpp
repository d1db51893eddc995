/*
 * Turns Qt key events into Windows virtual-key codes, and the Shift, Ctrl and Alt modifiers into
 * one number. VirtualKeyCode tries several sources in order: the keypad codes, then the physical
 * digit row by scan code, then letters and digits, function keys and finally the fixed table.
 * PressedKeyCodes stores each press's code by scan code, so that released() can hand the same code
 * back.
 */
#include "platform/VirtualKeys.h"

#include <QKeyEvent>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// X11 and Wayland number the physical keys 1, 2, ... 9, 0 of the digit row 10 to 19.
constexpr quint32 FirstDigitRowScanCode = 10;
constexpr quint32 LastDigitRowScanCode = 19;

int digitRowCode(quint32 scanCode)
{
    if (scanCode < FirstDigitRowScanCode || scanCode > LastDigitRowScanCode)
        return 0;
    // Scan code 19 is the 0 key, which sits after 9; the others count up from '1', so scan code 12
    // gives '1' + 2, that is '3'. A return of 0 means the key is not in the digit row.
    return scanCode == LastDigitRowScanCode ? '0' : int('1' + scanCode - FirstDigitRowScanCode);
}

int keypadCode(int key)
{
    // Qt numbers Key_0..Key_9 from 48, so keypad 5 gives 96 + 5 = 101.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    // Some layouts put a comma on the keypad's decimal key, so both comma and period give the
    // decimal code 110.
    case Qt::Key_Period:
    case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    default: return 0;
    }
}

// Keys whose code does not depend on the keypad modifier. The punctuation keys take the
// codes of the US layout, shifted or not, and the Italian accented letters those of the
// Italian layout.
constexpr std::pair<int, int> KeyCodes[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9}, {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Shift, 16}, {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18}, {Qt::Key_AltGr, 18}, {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27}, {Qt::Key_Space, 32}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35}, {Qt::Key_Home, 36}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38},
    {Qt::Key_Right, 39}, {Qt::Key_Down, 40}, {Qt::Key_Print, 44}, {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46}, {Qt::Key_Help, 47}, {Qt::Key_Meta, 91}, {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186}, {Qt::Key_Egrave, 186},
    {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188}, {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189}, {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190}, {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191}, {Qt::Key_Question, 191}, {Qt::Key_Ugrave, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_Ograve, 192},
    {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Igrave, 221},
    {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222}, {Qt::Key_Agrave, 222},
    // Shifted digits of the US layout, for events that carry no scan code.
    {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'}, {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
};

} // namespace

int VirtualKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    // The keypad flag is checked first: Key_Plus with the flag gives 107, and without it the
    // table's 187. A keypad key that keypadCode does not know, such as Enter, falls through to the
    // common rules below.
    if (event.modifiers().testFlag(Qt::KeypadModifier)) {
        if (const int code = keypadCode(key))
            return code;
    } else if (const int code = digitRowCode(event.nativeScanCode())) {
        return code;
    }
    // Qt's codes for A..Z and 0..9 are their upper-case ASCII values, the same numbers as the
    // virtual-key codes.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    // F1 is 112, so F24 gives 112 + 23 = 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    const auto found = std::find_if(std::begin(KeyCodes), std::end(KeyCodes),
        [key](const std::pair<int, int>& entry) { return entry.first == key; });
    return found == std::end(KeyCodes) ? 0 : found->second;
}

int ShiftState(Qt::KeyboardModifiers modifiers)
{
    // Shift with Alt gives 1 | 4 = 5.
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
        | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

int PressedKeyCodes::pressed(const QKeyEvent& event)
{
    const int code = VirtualKeyCode(event);
    // A scan code of 0 means the event carries none; such a press is not remembered, and its
    // release falls back to its own code.
    if (const quint32 scanCode = event.nativeScanCode())
        codeOfScanCode[scanCode] = code;
    return code;
}

int PressedKeyCodes::released(const QKeyEvent& event)
{
    const auto pressed = codeOfScanCode.find(event.nativeScanCode());
    // A release whose press was never seen, or that comes after clear(), gets the code of the
    // release event itself.
    if (event.nativeScanCode() == 0 || pressed == codeOfScanCode.end())
        return VirtualKeyCode(event);
    const int code = pressed->second;
    // The entry is erased so that the map only ever holds keys that are still down.
    codeOfScanCode.erase(pressed);
    return code;
}
