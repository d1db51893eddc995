/*
 * Maps Windows virtual-key codes to the composer's commands and steps the cyclic choices those
 * keys drive. ComposerKeyDown looks a press up first in the computer-piano table, then among keys
 * allowed during playback, then among the rest. ReleasesWalkedKey and RepeatsWhileHeld answer for
 * the same codes on release and autorepeat. The step functions only compute the next index from
 * the one the caller holds.
 */
#include "composer/model/ComposerKeys.h"

#include "music/ComputerPianoKeys.h"
#include "music/NoteValues.h"

namespace {

enum VirtualKey {
    KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40,
    // F4 is 115 and the enumerators after it count up by one, so F12 is 123.
    KeyF4 = 115, KeyF5, KeyF6, KeyF7, KeyF8, KeyF9, KeyF10, KeyF11, KeyF12,
};

constexpr int FirstKey = 0;
constexpr int LastKey = 59;
constexpr int MiddleCKey = 24;
constexpr int NoteValueCount = static_cast<int>(NoteValueQuarters.size());

} // namespace

KeyAction ComposerKeyDown(int virtualKey, bool playing)
{
    // The piano table is checked first, so a code it holds never reaches the switches below;
    // during playback only its extension keys still sound.
    if (const std::optional<ComputerPianoKey> key = FindComputerPianoKey(virtualKey))
        return {playing && !key->extension ? KeyCommand::None : KeyCommand::Piano};
    switch (virtualKey) {
    case KeyF7: return {KeyCommand::LongerValue};
    case KeyF8: return {KeyCommand::ShorterValue};
    case KeyF9: return {KeyCommand::PlayStop};
    case KeyF11: return {KeyCommand::NextAttribute};
    default: break;
    }
    // Every command below gives None while playing.
    if (playing)
        return {};
    switch (virtualKey) {
    case KeyF4: return {KeyCommand::DelayedPlay};
    case KeyF5: return {KeyCommand::WalkDown};
    case KeyF6: return {KeyCommand::WalkUp};
    case KeyF12: return {KeyCommand::InsertRest};
    // The arrows walk like F5 and F6 and also ask for the focus on the insert button.
    case KeyLeft: return {KeyCommand::WalkDown, true};
    case KeyRight: return {KeyCommand::WalkUp, true};
    case KeyUp: return {KeyCommand::CursorUp};
    case KeyDown: return {KeyCommand::CursorDown};
    default: return {};
    }
}

bool ReleasesWalkedKey(int virtualKey)
{
    return virtualKey == KeyF5 || virtualKey == KeyF6 || virtualKey == KeyLeft || virtualKey == KeyRight;
}

bool RepeatsWhileHeld(int virtualKey)
{
    switch (virtualKey) {
    case KeyF5:
    case KeyF6:
    case KeyF7:
    case KeyF8:
    case KeyF11:
    case KeyF12:
        return true;
    default:
        return false;
    }
}

std::optional<int> WalkedKey(int lastKeyIndex, int direction)
{
    // Before the first walk the keys either side of middle C are the first ones reached.
    const int from = lastKeyIndex == NoLastKey ? (direction > 0 ? MiddleCKey - 1 : MiddleCKey) : lastKeyIndex;
    // Any positive direction steps one key up, zero or negative one down; from key 59 going up, 60
    // is past the end, so none.
    const int to = from + (direction > 0 ? 1 : -1);
    if (to < FirstKey || to > LastKey)
        return std::nullopt;
    return to;
}

int LongerNoteValue(int noteValueIndex)
{
    // Index 0 wraps to the last value; an index below 0 is treated like 0.
    return noteValueIndex <= 0 ? NoteValueCount - 1 : noteValueIndex - 1;
}

int ShorterNoteValue(int noteValueIndex)
{
    // The last index wraps to 0; index 2 gives 3.
    return noteValueIndex >= NoteValueCount - 1 ? 0 : noteValueIndex + 1;
}

EntryAttribute NextAttributeInCycle(int attributeIndex)
{
    switch (attributeIndex) {
    case AttributeNone: return AttributeDot;
    case AttributeDot: return AttributeStaccato;
    case AttributeStaccato: return AttributeAppoggiato;
    case AttributeAppoggiato: return AttributeAccent;
    case AttributeAccent: return AttributeTie;
    case AttributeTie: return AttributeTriplet;
    // Triplet and any index outside the cycle go back to none.
    default: return AttributeNone;
    }
}
