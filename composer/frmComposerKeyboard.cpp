#include "composer/frmComposer.h"

#include "composer/model/ComposerKeys.h"
#include "composer/model/StaffCursor.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "music/ComputerPianoKeys.h"
#include "music/NoteNames.h"
#include "platform/Clock.h"
#include "services/MidiOut.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"
#include "ui/PianoKeyboard.h"
#include "ui/WindowKeys.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int CursorChannel = 1;
constexpr int CursorVelocity = 100;
constexpr double CursorSoundSeconds = 0.15;
constexpr int CursorUpKey = 38;

} // namespace

void frmComposer::connectKeyboard()
{
    // The keys play whatever control has the focus, and stop with the window's keyboard.
    windowKeys = new WindowKeys(this, [this](int code, int shift) { Form_KeyDown(code, shift); },
        [this](int code, int shift) { Form_KeyUp(code, shift); }, [this](int code, int) { repeatHeldKey(code); },
        ctx.clock);
    connect(keyboard, &PianoKeyboard::keyPressed, this, &frmComposer::lb_MouseDown);
    connect(keyboard, &PianoKeyboard::keyReleased, this, &frmComposer::lb_MouseUp);
    connect(keyboard, &PianoKeyboard::keyDoubleClicked, this, &frmComposer::lb_DblClick);
    connect(keyboard, &PianoKeyboard::middleCDoubleClicked, this, &frmComposer::Lbdoc_DblClick);
    control_events::OnDoubleClick(lblActNote, [this] { lblActNote_DblClick(); });
}

void frmComposer::changeEvent(QEvent* event)
{
    Form<QDialog>::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        Form_Deactivate();
}

void frmComposer::Form_Deactivate()
{
    windowKeys->releaseAll();
    stopStepper();
}

// A delayed start is as good as a running playback: a second F4 in its countdown would start
// another countdown inside it and play the melody twice.
bool frmComposer::keysLocked() const
{
    return isPlaying() || countingDown;
}

void frmComposer::Form_KeyDown(int KeyCode, int)
{
    if (ComposerKeyDown(KeyCode, keysLocked()).command == KeyCommand::Piano)
        piano.press(KeyCode, KeyboardBaseNote);
    else
        HandleFunctionKeyDown(KeyCode);
}

// Each piano key lets go of the note it started, whatever the base note is now.
void frmComposer::Form_KeyUp(int KeyCode, int)
{
    piano.release(KeyCode);
    HandleFunctionKeyUp(KeyCode);
}

// A held key that repeats acts again as a press of it would; a walk first lets go of the key
// it pressed last, as the key coming up would, so every key walked over is auditioned and
// released.
void frmComposer::repeatHeldKey(int KeyCode)
{
    if (!RepeatsWhileHeld(KeyCode))
        return;
    HandleFunctionKeyUp(KeyCode);
    HandleFunctionKeyDown(KeyCode);
}

void frmComposer::HandleFunctionKeyDown(int KeyCode)
{
    const KeyAction action = ComposerKeyDown(KeyCode, keysLocked());
    switch (action.command) {
    case KeyCommand::DelayedPlay:
        mnuPlayRitardo_Click();
        break;
    case KeyCommand::WalkDown:
    case KeyCommand::WalkUp:
        if (const std::optional<int> key = WalkedKey(LastKeyIndex, action.command == KeyCommand::WalkUp ? 1 : -1)) {
            walkedKey = *key;
            lb_MouseDown(*key);
            LastKeyIndex = *key;
        }
        if (action.focusInsertButton)
            cmdInsNota->setFocus();
        break;
    case KeyCommand::LongerValue:
        cmdSimbNote_Click(LongerNoteValue(NoteValueIndex));
        break;
    case KeyCommand::ShorterValue:
        cmdSimbNote_Click(ShorterNoteValue(NoteValueIndex));
        break;
    case KeyCommand::PlayStop:
        cmdPlay_Click();
        break;
    case KeyCommand::NextAttribute: {
        lblAt->hide();
        const EntryAttribute next = NextAttributeInCycle(entry.AttributeIndex);
        // From the triplet back to none, keeping the triplet's count.
        if (next == AttributeNone) {
            ClearAttributeButtons();
        } else {
            cmdAttrNota_Click(next);
        }
        break;
    }
    case KeyCommand::InsertRest:
        cmdInsPausa_Click();
        break;
    case KeyCommand::CursorUp:
    case KeyCommand::CursorDown:
        MoveNoteCursor(KeyCode);
        break;
    case KeyCommand::Piano:
    case KeyCommand::None:
        break;
    }
}

void frmComposer::HandleFunctionKeyUp(int KeyCode)
{
    if (!ReleasesWalkedKey(KeyCode) || !walkedKey)
        return;
    const int key = *walkedKey;
    walkedKey.reset();
    lb_MouseUp(key);
}

// --- the on-screen keys --------------------------------------------------------------------

// While a playback runs, an audition would halt it and an insert would slip past the locked
// entry buttons: the keys then do nothing.
void frmComposer::lb_MouseDown(int Index)
{
    if (keysLocked())
        return;
    AuditionNote(Index + LowestNote);
    if (entry.AttributeIndex != AttributeTie)
        showCurrentNote(Index + LowestNote);
}

void frmComposer::lb_MouseUp(int Index)
{
    if (keysLocked())
        return;
    SetKeyHighlight(Index, 0);
    ctx.midi.NoteOff(CursorChannel, Index + LowestNote);
    LastKeyIndex = Index;
}

void frmComposer::lb_DblClick(int)
{
    if (keysLocked())
        return;
    SkipAudition = true;
    cmdInsNota_Click();
    PlayTick();
    cmdPlay->setFocus();
}

void frmComposer::ShowPlayedKey(int Note, int Pressed)
{
    SetKeyHighlight(Note - LowestNote, Pressed);
    if (Pressed == 1 && entry.AttributeIndex != AttributeTie)
        showCurrentNote(Note);
}

void frmComposer::showCurrentNote(int note)
{
    CurrentNote = note;
    lblActNote->setText(GetNoteName(note, ctx.state.language.EnglishNoteNames));
}

void frmComposer::lblActNote_DblClick()
{
    KeyboardBaseNote = NextKeyboardBaseNote(KeyboardBaseNote);
}

void frmComposer::Lbdoc_DblClick()
{
    lblActNote_DblClick();
}

// --- the note cursor -------------------------------------------------------------------------

void frmComposer::MoveNoteCursor(int KeyCode)
{
    CursorNote = KeyCode == CursorUpKey ? CursorNoteUp(CursorNote) : CursorNoteDown(CursorNote);
    CursorStep = StaffStepOfNote(CursorNote);
    lblAccidente->setVisible(CursorShowsSharp(CursorNote));
    placeCursorOnStep(CursorStep);
    Regolo->repaint();
    cmdInsNota->setFocus();
    // The cursor chooses the note even while the tie is chosen.
    showCurrentNote(CursorNote);

    const int key = CurrentNote - LowestNote;
    SetKeyHighlight(key, 1);
    ctx.midi.NoteOn(CursorChannel, CurrentNote, CursorVelocity);
    ctx.clock.sleepFor(CursorSoundSeconds);
    ctx.midi.NoteOff(CursorChannel, CurrentNote);
    SetKeyHighlight(key, 0);
}
