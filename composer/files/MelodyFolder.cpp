/*
 * Builds the melody browser's listing of a folder and works out the paths it moves along: a
 * melody's file, the parent folder, the volume holding a folder and the folder standing for drive
 * A:. Names ending in ".mel" in any letter case are melodies throughout, and each folder path is
 * kept ending in "/" so a name can simply be appended.
 */
#include "composer/files/MelodyFolder.h"

#include <algorithm>

namespace {

const QString MelodyExtension = QStringLiteral(".mel");
const QString ParentName = QStringLiteral("..");

// Adds "/" only when it is missing, so "/media/a" and "/media/a/" both give "/media/a/".
QString asFolder(QString path)
{
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

// Ascending by lower-case text, comparing character codes; equal texts keep a fixed order.
void sortByLowerCase(QList<BrowserEntry>& entries)
{
    // The tie-break by exact text keeps case variants in a fixed order: "Abc" and "abc" lower to
    // the same text, and 'A' (65) sorts before 'a' (97).
    std::stable_sort(entries.begin(), entries.end(), [](const BrowserEntry& a, const BrowserEntry& b) {
        const QString left = a.text().toLower();
        const QString right = b.text().toLower();
        return left != right ? left < right : a.text() < b.text();
    });
}

// The exact name is tried first without listing the folder; otherwise any case of the extension
// matches, as "Song.MEL" for "Song", while the name itself must match exactly. A folder that
// cannot be listed leaves no entries and gives none.
std::optional<QString> existingMelodyFileName(const QString& folder, const QString& name, FileSystem& fileSystem)
{
    PathStatus exact;
    if (fileSystem.status(folder + name + MelodyExtension, exact) == 0 && exact.kind == PathStatus::File)
        return name + MelodyExtension;
    QList<FolderEntry> entries;
    fileSystem.listFolder(folder, entries);
    for (const FolderEntry& entry : entries) {
        if (entry.isFile && IsMelodyFileName(entry.name) && MelodyNameOf(entry.name) == name)
            return entry.name;
    }
    return std::nullopt;
}

} // namespace

QString BrowserEntry::text() const
{
    switch (kind) {
    case Parent:
        return FolderMark + u' ' + ParentName;
    case Folder:
        return FolderMark + u' ' + name;
    case Melody:
        break;
    }
    return name;
}

bool IsMelodyFileName(const QString& fileName)
{
    return fileName.endsWith(MelodyExtension, Qt::CaseInsensitive);
}

QString MelodyNameOf(const QString& fileName)
{
    return fileName.left(fileName.lastIndexOf(u'.'));
}

QList<BrowserEntry> BrowserEntries(const QString& folder, bool atVolumeRoot, FileSystem& fileSystem)
{
    QList<FolderEntry> listing;
    if (fileSystem.listFolder(folder, listing) != 0)
        return {};
    QList<BrowserEntry> folders;
    QList<BrowserEntry> melodies;
    // The parent entry has an empty file name, so it is told apart by its kind.
    if (!atVolumeRoot)
        folders.append(BrowserEntry{BrowserEntry::Parent, ParentName, QString()});
    for (const FolderEntry& entry : listing) {
        if (entry.isFolder)
            folders.append(BrowserEntry{BrowserEntry::Folder, entry.name, entry.name});
        else if (entry.isFile && IsMelodyFileName(entry.name))
            melodies.append(BrowserEntry{BrowserEntry::Melody, MelodyNameOf(entry.name), entry.name});
    }
    sortByLowerCase(folders);
    sortByLowerCase(melodies);
    return folders + melodies;
}

QString ParentFolder(const QString& folder)
{
    QString path = folder;
    // Trailing slashes go but a lone "/" stays: "/a/b/" becomes "/a/b", the last slash is at 2 and
    // "/a/" comes back; "/" gives "/".
    while (path.endsWith(u'/') && path.size() > 1)
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? folder : path.left(slash + 1);
}

QString MelodyFilePath(const QString& folder, const QString& name, FileSystem& fileSystem)
{
    return folder + existingMelodyFileName(folder, name, fileSystem).value_or(name + MelodyExtension);
}

bool MelodyExists(const QString& folder, const QString& name, FileSystem& fileSystem)
{
    return existingMelodyFileName(folder, name, fileSystem).has_value();
}

QString VolumeRootOf(const QList<Volume>& volumes, const QString& folder)
{
    const QString path = asFolder(folder);
    QString best;
    for (const Volume& volume : volumes) {
        const QString root = asFolder(volume.root);
        // The longest matching root wins: for "/media/usb/x/" both "/" and "/media/usb/" match,
        // and the latter is kept.
        if (path.startsWith(root) && root.size() > best.size())
            best = root;
    }
    return best;
}

std::optional<QString> FloppyFolder(const QString& configured, const QList<Volume>& volumes, FileSystem& fileSystem)
{
    if (!configured.isEmpty()) {
        PathStatus status;
        const QString folder = asFolder(configured);
        // A configured folder that is missing gives none rather than falling back to a removable
        // volume.
        if (fileSystem.status(folder, status) != 0 || status.kind != PathStatus::Folder)
            return std::nullopt;
        return folder;
    }
    for (const Volume& volume : volumes) {
        if (volume.removable)
            return asFolder(volume.root);
    }
    return std::nullopt;
}
