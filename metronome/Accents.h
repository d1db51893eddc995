#pragma once

#include <QChar>
#include <QString>

struct MetronomeState;

// Beat-light colours are kept as 0xBBGGRR values, the form the accent letters are stored in.
namespace accent_colour {
constexpr int Red = 0x0000FF;
constexpr int Green = 0x00FF00;
constexpr int Blue = 0xFF0000;
constexpr int IdleGrey = 0xAAAAAA;
}

// Sets BeatKey and BeatLightColor for one letter of an accent pattern: a, b and c take
// their key and colour; any other character keeps the previous beat's.
void TakeAccentLetter(MetronomeState& metronome, QChar letter);

// One step of the panel's time-signature cycle: the caption that follows `caption` and
// the accent pattern that goes with it.
struct TimeSignatureStep {
    QString caption;
    QString pattern;
};
TimeSignatureStep NextTimeSignature(const QString& caption);

// True for the patterns of the time-signature cycle, which carry their own time signature.
bool IsCyclePattern(const QString& pattern);
