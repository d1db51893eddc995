#pragma once

#include "composer/model/NoteEntry.h"

#include <optional>

// What the composer's keys do: the computer keyboard played as a piano, the function keys and
// the arrows. Keys are Windows virtual-key codes.

enum class KeyCommand {
    None,
    Piano,          // sounds a note of the computer-keyboard piano
    DelayedPlay,    // F4
    WalkDown,       // F5, Left: the on-screen key below the last one
    WalkUp,         // F6, Right: the on-screen key above it
    LongerValue,    // F7
    ShorterValue,   // F8
    PlayStop,       // F9
    NextAttribute,  // F11
    InsertRest,     // F12
    CursorUp,       // Up: the staff cursor a semitone higher
    CursorDown,     // Down
};

struct KeyAction {
    KeyCommand command = KeyCommand::None;
    // Left and Right leave the focus on "Ins. Nota", so Enter then inserts the walked note.
    bool focusInsertButton = false;
};

// The command of a key going down. While a playback or its delayed start runs, only what cannot
// disturb it is left: the nine extension keys of the piano, the note value, play/stop and the
// attribute. The 29 row keys, F4, F5, F6, F12 and the arrows do nothing then, since a walked
// key or a cursor move would halt the playback for its audition, and an insert would slip past
// the locked entry buttons.
KeyAction ComposerKeyDown(int virtualKey, bool playing);

// Whether a key coming up lets go of the on-screen key that F5, F6, Left or Right pressed.
bool ReleasesWalkedKey(int virtualKey);

// Whether holding the key down repeats what its press does: F5 and F6 walk on along the keys,
// F7 and F8 step the note value, F11 the attribute, F12 inserts rest after rest. The piano
// keys sound once however long they are held, and F4, F9 and the arrows act once per press:
// a repeated F9 would stop the playback it has just started.
bool RepeatsWhileHeld(int virtualKey);

// The on-screen key (0..59) a walk presses after `lastKeyIndex` (`NoLastKey` before the first
// walk: the first step up lands on middle C, key 24, the first step down on key 23); none past
// either end of the keyboard.
inline constexpr int NoLastKey = 70;
std::optional<int> WalkedKey(int lastKeyIndex, int direction);

// The note-value buttons 0..6 (whole to sixty-fourth) stepped by F7 (longer) and F8 (shorter),
// wrapping at both ends.
int LongerNoteValue(int noteValueIndex);
int ShorterNoteValue(int noteValueIndex);

// The attribute F11 selects next: none, dot, staccato, appoggiato, accent, tie, triplet, none.
EntryAttribute NextAttributeInCycle(int attributeIndex);
