#pragma once

#include <QString>

// The name of a MIDI note in the user's style (Do Re Mi, or C D E with English note names):
// 36..95, 0 for a rest ("P"/"R"), 532/534/536 for the low exercise notes G1, A1, B1; "" otherwise.
QString GetNoteName(int note, bool englishNoteNames);
// The program's own name of a General MIDI program 0..127; "" otherwise.
QString GetInstrumentName(int program);
// Whether key k (0..59, note k + 36) of the five-octave keyboard is black.
bool IsBlackKey(int keyIndex);
