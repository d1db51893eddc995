#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The composer's own metronome, which clicks on the percussion channel while a melody plays:
// the bar it counts (its switch is read live during a run), and the tables its choices are
// made from.

struct ComposerMetronome {
    int LastBeatIndex = 1;            // beats per bar minus 1
    QString BarAccents = QStringLiteral("ab"); // one letter per beat: a, b or c
    double BeatUnit = 1.0;            // length of one beat in quarter notes
    int StartBeatIndex = 0;           // 0-based beat on which playback starts
};

// Beats per bar "1".."9" with the accents that go with them ("a", "ab", ..., "abbcbbcbb").
struct BarOfBeats {
    int LastBeatIndex;
    QString BarAccents;
};
std::optional<BarOfBeats> BarOfBeatsFor(QStringView beats);

// The beat unit as a note value "1", "2", "4", "8" or "16", in quarter notes (4 .. 0.25).
std::optional<double> BeatUnitFor(QStringView noteValue);

// The ticks of one beat of `beatUnit` quarter notes (128 for a whole note .. 8 for a sixteenth).
std::int64_t BeatTicks(double beatUnit);

// The percussion key of an accent letter: a 81, b 36, c 46; any other letter keeps `previous`.
int ClickKeyFor(QChar letter, int previous);
