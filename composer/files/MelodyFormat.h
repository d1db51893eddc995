#pragma once

#include "composer/files/Melody.h"

#include <QByteArray>

#include <optional>
#include <variant>

// The melody file: Windows-1252 text, every line ending in CR LF. Lines 1-3 the soprano's notes,
// durations and letters; 4 the tempo (" 60 "); 5 the soprano's program (" 16 "), or with the
// metronome on program;beats;unit;start beat ("16;4;4;1"); then the bookmark items, each
// followed by ";", when there are any; then for each lower voice that holds elements a header
// ("contralto;16") and its three lists.

// The bookmark line: every item followed by ";".
QString BuildBookmarkLine(const QStringList& items);

// The file's bytes; none when a bookmark name holds a character the code page lacks.
std::optional<QByteArray> MelodyBytes(const Melody& melody);

// Reading checks the whole file before it gives a melody: the first line found damaged is
// reported instead (1-based).
struct MelodyDamage {
    int line = 0;
    bool operator==(const MelodyDamage&) const = default;
};
using MelodyReading = std::variant<Melody, MelodyDamage>;

// Reads a melody file's bytes. Lines may end in CR LF, LF or CR, the last one may lack its break
// and blank lines may trail; durations may use either decimal separator.
MelodyReading ReadMelody(const QByteArray& bytes);
