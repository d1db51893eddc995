#pragma once

// The spellings a note of the octave above middle C goes by, as the key exercise asks them:
// 21 with every key (each natural, sharp and flat, Cb, E#, Fb and B# included), or the seven
// naturals of the white keys. Each spelling sounds one MIDI note, 59..72.
struct KeySpelling {
    const char* italian;
    const char* english;
    int note;
};

constexpr int AllKeySpellings = 21;
constexpr int WhiteKeySpellings = 7;

// Number 1..21 (every key) or 1..7 (white keys only).
const KeySpelling& KeySpellingOf(int number, bool whiteKeysOnly);
// How many spellings the choice draws from.
int KeySpellingCount(bool whiteKeysOnly);

// Whether key `keyIndex` (0..59, note keyIndex + 36) sounds the pitch class of `note`, in any
// octave: Mib is any Re# key, Si# any Do key. An index off the keyboard matches nothing.
bool IsKeyOfNote(int keyIndex, int note);
