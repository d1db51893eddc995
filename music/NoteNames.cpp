/*
 * Turns MIDI numbers into display text from fixed tables: namedPitchClass reduces a note to a
 * pitch class or to a rest or unnamed code, which GetNoteName turns into Italian or letter names;
 * GetInstrumentName indexes a General MIDI program list; IsBlackKey sorts the keys of the
 * five-octave keyboard by pitch class.
 */
#include "music/NoteNames.h"

#include <array>

namespace {

// Both name tables are indexed by pitch class 0..11, C first, and spell black keys only as sharps.
constexpr std::array<const char*, 12> ItalianNames = {
    "Do", "Do#", "Re", "Re#", "Mi", "Fa", "Fa#", "Sol", "Sol#", "La", "La#", "Si"};
constexpr std::array<const char*, 12> LetterNames = {
    "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// Indexed by program number; some names repeat (Slap Bass, Synth Bass, String Ensemble, Synth
// Strings, Synth Brass), so a name does not identify one program.
constexpr std::array<const char*, 128> InstrumentNames = {
    "Acoustic Grand Piano", "Bright Acoustic Piano", "Electric Grand Piano", "Honky-tonk Piano",
    "Rhodes Piano", "Chorused Piano", "Harpsichord", "Clavinet",
    "Celesta", "Glockenspiel", "Music box", "Vibraphone",
    "Marimba", "Xylophone", "Tubular Bells", "Dulcimer",
    "Hammond Organ", "Percussive Organ", "Rock Organ", "Church Organ",
    "Reed Organ", "Accordion", "Harmonica", "Tango Accordian",
    "Acoustic Guitar (nylon)", "Acoustic Guitar (steel)", "Electric Guitar (jazz)", "Electric Guitar (clean)",
    "Electric Guitar (muted)", "Overdriven Guitar", "Distortion Guitar", "Guitar Harmonics",
    "Acoustic Bass", "Electric Bass (finger)", "Electric Bass (pick)", "Fretless Bass",
    "Slap Bass", "Slap Bass", "Synth Bass", "Synth Bass",
    "Violin", "Viola", "Cello", "Contrabass",
    "Tremolo Strings", "Pizzicato Strings", "Orchestral Harp", "Timpani",
    "String Ensemble", "String Ensemble", "Synth Strings", "Synth Strings",
    "Choir Aahs", "Voice Oohs", "Synth Voice", "Orchestra Hit",
    "Trumpet", "Trombone", "Tuba", "Muted Trumpet",
    "French Horn", "Brass Section", "Synth Brass", "Synth Brass",
    "Soprano Sax", "Alto Sax", "Tenor Sax", "Baritone Sax",
    "Oboe", "English Horn", "Bassoon", "Clarinet",
    "Piccolo", "Flute", "Recorder", "Pan Flute",
    "Bottle Blow", "Shakuhachi", "Whistle", "Ocarina",
    "Lead (square)", "Lead (sawtooth)", "Lead (caliope lead)", "Lead (chiff lead)",
    "Lead (charang)", "Lead (voice)", "Lead (fifths)", "Lead (brass + lead)",
    "Pad (new age)", "Pad (warm)", "Pad (polysynth)", "Pad (choir)",
    "Pad (bowed)", "Pad (metallic)", "Pad (halo)", "Pad (sweep)",
    "FX (rain)", "FX (soundtrack)", "FX (crystal)", "FX (atmosphere)",
    "FX (brightness)", "FX (goblins)", "FX (echoes)", "FX (sci-fi)",
    "Sitar", "Banjo", "Shamisen", "Koto",
    "Kalimba", "Bagpipe", "Fiddle", "Shanai",
    "Tinkle Bell", "Agogo", "Steel Drums", "Woodblock",
    "Taiko Drum", "Melodic Tom", "Synth Drum", "Reverse Cymbal",
    "Guitar Fret Noise", "Breath Noise", "Seashore", "Bird Tweet",
    "Telephone Ring", "Helicopter", "Applause", "Gunshot"};

// The pitch class a note is named by, -1 for a rest, -2 for a note without a name.
int namedPitchClass(int note)
{
    // The five octaves 36..95 are named by pitch class alone, so 61 and 73 both give 1, which is
    // Do# or C#.
    if (note >= 36 && note <= 95)
        return note % 12;
    switch (note) {
    case 0:
        return -1;
    // The three low exercise notes lie outside that range and are mapped to G, A and B one by one.
    case 532:
        return 7;
    case 534:
        return 9;
    case 536:
        return 11;
    default:
        return -2;
    }
}

} // namespace

QString GetNoteName(int note, bool englishNoteNames)
{
    const int pitchClass = namedPitchClass(note);
    if (pitchClass == -2)
        return {};
    if (pitchClass == -1)
        return QLatin1String(englishNoteNames ? "R" : "P");
    // The table entries are plain ASCII, which QLatin1String reads unchanged.
    return QLatin1String(englishNoteNames ? LetterNames[pitchClass] : ItalianNames[pitchClass]);
}

QString GetInstrumentName(int program)
{
    // A program out of range, a negative one included, gives an empty string rather than reading
    // past the table.
    if (program < 0 || program >= int(InstrumentNames.size()))
        return {};
    return QLatin1String(InstrumentNames[program]);
}

bool IsBlackKey(int keyIndex)
{
    if (keyIndex < 0 || keyIndex > 59)
        return false;
    // Key 0 is a C, so remainders 1, 3, 6, 8 and 10 are C#, D#, F#, G# and A#; key 13 (note 49) is
    // black.
    switch (keyIndex % 12) {
    case 1:
    case 3:
    case 6:
    case 8:
    case 10:
        return true;
    default:
        return false;
    }
}
