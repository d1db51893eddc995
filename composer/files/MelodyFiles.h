#pragma once

#include "composer/files/FileSystem.h"
#include "composer/files/MelodyFormat.h"

#include <QString>

#include <optional>
#include <variant>

// Melody files on disk. A save writes a temporary file beside the target and renames it over the
// target, so a failed save leaves the previous file whole and nothing else behind.

// A failed file operation: its errno and the system's text for it.
struct FileError {
    int number = 0;
    QString text;
    bool operator==(const FileError&) const = default;
};
FileError FileErrorOf(int number);

// Saves `melody` as `path`; none on success, which means the file is in place.
std::optional<FileError> SaveMelodyFile(const QString& path, const Melody& melody,
    FileSystem& fileSystem = RealFileSystem());

// Writes `bytes` as `path` the same safe way.
std::optional<FileError> ReplaceFile(const QString& path, const QByteArray& bytes,
    FileSystem& fileSystem = RealFileSystem());

// The largest melody file read or copied. A melody of the composer is far smaller: four voices of
// 32,767 elements (the most a range box takes) with the longest texts an element has (26 bytes)
// come to 3.4 MB, and a thousand bookmarks with names as long as a box takes (32,767 characters)
// add 33 MB.
inline constexpr qint64 LargestMelodyFile = 64 * 1024 * 1024;

// Reads the melody of `path`: the melody, the damaged line, or why the file could not be read.
// Anything but a regular file, and a file above the largest, is refused unread as damaged at
// line 1.
using MelodyFileReading = std::variant<Melody, MelodyDamage, FileError>;
MelodyFileReading LoadMelodyFile(const QString& path, FileSystem& fileSystem = RealFileSystem());
