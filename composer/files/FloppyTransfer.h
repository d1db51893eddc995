#pragma once

#include "composer/files/FileSystem.h"
#include "composer/files/MelodyFiles.h"

#include <QList>
#include <QString>

#include <optional>

// Copying melody files from drive A: into the browser's folder. Saving to A: writes the same bytes
// as a save does (SaveMelodyFile).

struct FloppyMelody {
    QString name;     // up to the file name's last "."
    QString fileName; // the real name on A:
    bool operator==(const FloppyMelody&) const = default;
};

// The melodies of `floppy` in the order the file system keeps them, and the error that stopped the
// listing, if one did, with the melodies found before it.
struct FloppyListing {
    QList<FloppyMelody> melodies;
    std::optional<FileError> error;
};
FloppyListing ListFloppyMelodies(const QString& floppy, FileSystem& fileSystem);

// Copies each melody, in order, over the melody of its name in `folder` (or as a new one); stops at
// the first failure, which it gives. A file that is no regular file, or larger than any melody
// (LargestMelodyFile), is refused unread.
std::optional<FileError> CopyFloppyMelodies(const QString& floppy, const QList<FloppyMelody>& melodies,
    const QString& folder, FileSystem& fileSystem);
