/*
 * Maps a key number 0..23 to the text of its tonality chart box. The text comes from one fixed
 * table indexed by the key, in either the English or the Italian spelling.
 */
#include "music/TonalityNames.h"

#include <array>

namespace {

struct Spellings {
    const char* english;
    const char* italian;
};

constexpr std::array<Spellings, TonalityCount> Keys = {{
    {"C", "DO"},
    {"Db\nC#", "REb\nDO#"},
    {"D", "RE"},
    {"Eb", "MIb"},
    {"E", "MI"},
    {"F", "FA"},
    {"Gb\nF#", "SOLb\nFA#"},
    {"G", "SOL"},
    {"Ab", "LAb"},
    {"A", "LA"},
    {"Bb", "SIb"},
    {"B\nCb", "SI\nDOb"},
    {"C", "Do"},
    {"C#", "Do#"},
    {"D", "Re"},
    {"Eb\nD#", "Mib\nRe#"},
    {"E", "Mi"},
    {"F", "Fa"},
    {"F#", "Fa#"},
    {"G", "Sol"},
    {"Ab\nG#", "Lab\nSol#"},
    {"A", "La"},
    {"Bb\nA#", "Sib\nLa#"},
    {"B", "Si"},
}};

} // namespace

QString TonalityBoxText(int key, bool englishNames)
{
    // Guards the array index, so an input such as -1 or 24 yields an empty string instead of
    // reading past Keys.
    if (key < 0 || key >= TonalityCount)
        return QString();
    const Spellings& names = Keys[key];
    // Every spelling is plain ASCII, with '\n' between alternate spellings, so Latin-1 decoding
    // gives the text unchanged.
    return QString::fromLatin1(englishNames ? names.english : names.italian);
}
