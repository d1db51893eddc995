#pragma once

#include "composer/files/FileSystem.h"
#include "composer/files/MelodyFiles.h"
#include "composer/files/MelodyFolder.h"

#include <QString>

#include <variant>

// The melody browser's changes to the disk, apart from the boxes that ask and tell. Every name
// stays inside its folder: the refused characters hold "/", "\" and ".".

// Characters a melody's name may not hold when it is saved, a new folder's name, and a melody's
// new name when it is renamed.
extern const QString RefusedMelodyNameCharacters;
extern const QString RefusedFolderNameCharacters;
extern const QString RefusedRenameCharacters;
bool HoldsAnyOf(const QString& name, const QString& refused);

struct BrowserChange {
    enum Result { Done, Empty, BadName, NameTaken, Failed };
    Result result = Done;
    QString name;    // the trimmed name it was asked for
    FileError error; // when Failed
};

// A new folder in `folder`, named as typed. A folder or file of that name in any letter case
// takes the name.
BrowserChange MakeMelodyFolder(const QString& folder, const QString& typed, FileSystem& fileSystem);

// The melody `entry` of `folder` under the name typed. Another melody of that name, anything else
// called so, and the melody's own name take the name.
BrowserChange RenameMelody(const QString& folder, const BrowserEntry& entry, const QString& typed,
    FileSystem& fileSystem);

// A folder holding nothing but hidden entries counts as empty; a folder that cannot be listed
// gives its error.
std::variant<bool, FileError> CheckFolderEmpty(const QString& path, FileSystem& fileSystem);

// Removes an empty folder entry, or a melody entry's file.
std::optional<FileError> DeleteEntry(const QString& folder, const BrowserEntry& entry, FileSystem& fileSystem);
