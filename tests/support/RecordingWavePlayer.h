#pragma once

#include "platform/WavePlayer.h"

#include <QFileInfo>

#include <vector>

// Records each sound asked for and what a player would have done with it, playing nothing.
class RecordingWavePlayer : public WavePlayer {
public:
    struct Played {
        QString path;
        int flags;
        Outcome outcome;
        bool operator==(const Played&) const = default;
    };

    Outcome play(const QString& path, int flags) override
    {
        const Outcome outcome = QFileInfo(path).isFile() ? Outcome::Played : fallbackFor(flags);
        sounds.push_back({path, flags, outcome});
        return outcome;
    }

    std::vector<Played> sounds;
};
