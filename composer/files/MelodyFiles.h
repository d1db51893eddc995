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

// Reads the melody of `path`: the melody, the damaged line, or why the file could not be read.
using MelodyFileReading = std::variant<Melody, MelodyDamage, FileError>;
MelodyFileReading LoadMelodyFile(const QString& path, FileSystem& fileSystem = RealFileSystem());
