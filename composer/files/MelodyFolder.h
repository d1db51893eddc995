#pragma once

#include "composer/files/FileSystem.h"
#include "platform/Drives.h"

#include <QList>
#include <QString>

#include <optional>

// The melody browser's view of a folder: its subfolders and its melody files, and the paths the
// browser moves along. Folders are full paths ending in "/".

inline constexpr QChar FolderMark = QChar(0x00BB); // "»", before a folder's name in the list

struct BrowserEntry {
    enum Kind { Parent, Folder, Melody };
    Kind kind = Melody;
    QString name;     // a folder's name, or a melody's file name up to its last "."
    QString fileName; // the entry's real name in the folder; "" for the parent
    // "» ..", "» name" or the melody's name, as the list shows it.
    QString text() const;
    bool operator==(const BrowserEntry&) const = default;
};

// A melody file is one whose name ends in ".mel" in any letter case.
bool IsMelodyFileName(const QString& fileName);
QString MelodyNameOf(const QString& fileName);

// The folders of `folder` (the parent first unless it is a volume root), then its melodies, each
// group in the order of its lower-case texts by character code. A folder that cannot be listed
// gives no entries.
QList<BrowserEntry> BrowserEntries(const QString& folder, bool atVolumeRoot, FileSystem& fileSystem);

// The folder above `folder`; a root stays itself.
QString ParentFolder(const QString& folder);

// The file the melody `name` of `folder` is kept in: an existing file of that name whose
// extension is ".mel" in any letter case, else name + ".mel".
QString MelodyFilePath(const QString& folder, const QString& name, FileSystem& fileSystem);
// Whether `folder` holds a melody of that name.
bool MelodyExists(const QString& folder, const QString& name, FileSystem& fileSystem);

// The mount folder of the volume that holds `folder`; "" when none does.
QString VolumeRootOf(const QList<Volume>& volumes, const QString& folder);

// The folder that stands for drive A:: the folder the settings name, else the first removable
// volume; none when there is neither, or the named folder is missing.
std::optional<QString> FloppyFolder(const QString& configured, const QList<Volume>& volumes,
    FileSystem& fileSystem);
