#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The composer's melody: four voices, each held as three text lists (notes, durations, letters)
// with ";" after every item, and a play range. Counts and items are always read from the lists,
// so nothing derived can go stale, and a melody file's items go back out byte for byte.

enum VoiceIndex { Soprano, Contralto, Tenore, Basso };
inline constexpr int VoiceCount = 4;

// "soprano", "contralto", "tenore", "basso".
QString VoiceWord(VoiceIndex voice);
std::optional<VoiceIndex> VoiceOfWord(QStringView word);

inline constexpr int RestNote = 0;
inline constexpr int LowestNote = 36;
inline constexpr int HighestNote = 95;

struct Voice {
    QString NoteString;      // MIDI note numbers as two digits, "00" for a rest
    QString NoteRitString;   // lengths in quarter notes
    QString NoteAtValString; // n normal, s staccato, t appoggiato, a accented, p rest
    int NoteStart = 0;       // play range, first and last element, 0-based
    int NoteEnd = -1;

    int NoteCount() const;
    bool isEmpty() const { return NoteString.isEmpty(); }
    bool operator==(const Voice&) const = default;
};

struct VoiceScore {
    std::array<Voice, VoiceCount> voices;
    VoiceIndex VoceAtt = Soprano;

    Voice& active() { return voices[VoceAtt]; }
    const Voice& active() const { return voices[VoceAtt]; }
};

// Brings the play range in line with the lists after a change: the range ends at the last
// element and starts no later than it; an empty voice has the range 0..-1.
void SplitVoiceStrings(Voice& voice);

// Empties all four voices.
void ClearScore(VoiceScore& score);

// Appends one element to the three lists and updates the range.
void AppendElement(Voice& voice, const QString& note, const QString& duration, const QString& letter);

// Puts a new element behind element `index` (-1: in front); false when the voice has no such
// element.
bool InsertElementAfter(Voice& voice, int index, const QString& note, const QString& duration,
    const QString& letter);

// Removes element `index` from the three lists; false when the voice has no such element.
bool RemoveNoteFromVoice(Voice& voice, int index);

// Deletes the last element of the active voice; the soprano's range becomes the whole melody
// again. False when the voice is empty.
bool DeleteLastElement(VoiceScore& score);

// The durations of a voice's elements; an item that is no number counts as no length.
std::vector<double> VoiceDurations(const Voice& voice);

// The names of the notes of elements 0..last (clamped to the voice), each followed by ";", of
// which the rightmost 40 characters are kept. `noteName` names a note number in the user's style
// ("P" or "R" for 0); an item that is no number has no name.
using NoteNamer = std::function<QString(int)>;
inline constexpr int NameLineLength = 40;
QString NameLine(const Voice& voice, int last, const NoteNamer& noteName);
