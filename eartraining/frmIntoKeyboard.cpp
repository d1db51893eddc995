// The ear-training window's keyboards: the on-screen piano with its range marks and the
// dispatch of its key clicks to the exercise on show, and the computer keyboard played as a
// piano whatever control has the focus.
#include "eartraining/frmInto.h"

#include "eartraining/IntoLayout.h"
#include "music/ComputerPianoKeys.h"
#include "music/NoteNames.h"
#include "platform/VirtualKeys.h"
#include "ui/BackColour.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"
#include "ui/PianoKeyboard.h"

#include <QKeyEvent>
#include <QLabel>

using namespace into_layout;

namespace {

const QColor RangeMarkColour(0, 255, 0);

// True when w is this window or one of its controls or menus.
bool BelongsTo(const QWidget* window, const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w == window)
            return true;
    return false;
}

} // namespace

// --- building ---------------------------------------------------------------------------

void frmInto::buildKeyboard()
{
    keyboard = named(new PianoKeyboard(canvas), "keyboard");
    canvas->place(keyboard, Keyboard.left(), Keyboard.top(), Keyboard.width(), Keyboard.height());
    connect(keyboard, &PianoKeyboard::keyClicked, this, &frmInto::lb_Click);
    connect(keyboard, &PianoKeyboard::keyPressed, this, &frmInto::lb_MouseDown);
    connect(keyboard, &PianoKeyboard::keyReleased, this, &frmInto::lb_MouseUp);
    connect(keyboard, &PianoKeyboard::middleCDoubleClicked, this, &frmInto::Lbdoc_DblClick);

    for (int k = 0; k < PianoKeyboard::KeyCount; ++k) {
        const QRectF key = PianoKeyboard::keyLabelArea(k, Keyboard.size());
        const double top = IsBlackKey(k) ? BlackMarksTop : WhiteMarksTop;
        lbr[k] = named(new QLabel(QStringLiteral(" "), canvas), "lbr", k);
        canvas->place(lbr[k], Keyboard.left() + key.left(), top, key.width(), MarkHeight);
        SetBackColour(lbr[k], RangeMarkColour);
        lbr[k]->setAutoFillBackground(false);
    }
}

// --- the computer keyboard ------------------------------------------------------------------

// A message box as well as the instrument chooser can take the keyboard for a while: keys let
// go of meanwhile stop sounding as soon as this window has it back.
bool frmInto::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        releaseKeysHeldElsewhere();
    return Form<QDialog>::event(event);
}

bool frmInto::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationDeactivate) {
        // Keys let go of in another program never report here.
        piano.releaseAll();
        keysReleasedElsewhere.clear();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (key->isAutoRepeat() || !widget)
        return false;
    const int code = VirtualKeyCode(*key);
    const int shift = ShiftState(key->modifiers());
    if (type == QEvent::KeyPress) {
        // An open menu takes the keys for itself.
        if (widget->window() == this)
            Form_KeyDown(code, shift);
    } else if (BelongsTo(this, widget)) {
        keysReleasedElsewhere.erase(code);
        Form_KeyUp(code, shift);
    } else {
        keysReleasedElsewhere.insert(code);
    }
    return false;
}

void frmInto::Form_KeyDown(int keyCode, int)
{
    piano.press(keyCode, KeyboardBaseNote);
}

void frmInto::Form_KeyUp(int keyCode, int)
{
    piano.release(keyCode);
}

void frmInto::releaseKeysHeldElsewhere()
{
    for (const int code : keysReleasedElsewhere)
        piano.release(code);
    keysReleasedElsewhere.clear();
}

void frmInto::lblPerc_DblClick()
{
    KeyboardBaseNote = NextKeyboardBaseNote(KeyboardBaseNote);
}

void frmInto::Lbdoc_DblClick()
{
    KeyboardBaseNote = NextKeyboardBaseNote(KeyboardBaseNote);
}

// --- the on-screen keyboard -----------------------------------------------------------------

void frmInto::sw(int n, int O)
{
    if (n < PianoKeyboard::LowestNote || n >= PianoKeyboard::LowestNote + PianoKeyboard::KeyCount)
        return;
    keyboard->setKeyLit(n - PianoKeyboard::LowestNote, O == 1);
}

void frmInto::lb_MouseDown(int Index)
{
    keyboard->setKeyLit(Index, true);
}

void frmInto::lb_MouseUp(int Index)
{
    keyboard->setKeyLit(Index, false);
}

void frmInto::lb_Click(int Index)
{
    // The interval and tonality exercises answer with controls of their own.
    if (!intervals.FrmIntervalli->isHidden() || !tonalities.frmTo->isHidden())
        return;
    if (!keys.frmRicTasto->isHidden()) {
        keyExercise.keyClicked(Index);
        return;
    }
    if (!chords.frmRacc->isHidden()) {
        chord.keyClicked(Index);
        return;
    }
    if (intervalExercise.IntervalRunning())
        return;
    pitch.keyClicked(Index);
}

void frmInto::showRangeMark(int key, bool shown)
{
    if (key < 0 || key >= PianoKeyboard::KeyCount)
        return;
    lbr[key]->setAutoFillBackground(shown);
    lbr[key]->update();
}

void frmInto::clearRangeMarks()
{
    for (int k = 0; k < PianoKeyboard::KeyCount; ++k)
        showRangeMark(k, false);
}

void frmInto::lightKey(int note, bool lit)
{
    sw(note, lit ? 1 : 0);
}

void frmInto::clearKeyHighlights()
{
    keyboard->unlightAllKeys();
}
