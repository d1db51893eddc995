/*
 * Lists the melody files of the drive A: folder and copies chosen ones into the browser's folder.
 * Each melody is read whole and replaces the melody of the same name.
 */
#include "composer/files/FloppyTransfer.h"

#include "composer/files/MelodyFolder.h"

FloppyListing ListFloppyMelodies(const QString& floppy, FileSystem& fileSystem)
{
    FloppyListing listing;
    QList<FolderEntry> entries;
    // A listing error is kept, but the entries read before it are still filtered and returned.
    if (const int error = fileSystem.listFolder(floppy, entries))
        listing.error = FileErrorOf(error);
    for (const FolderEntry& entry : entries) {
        if (entry.isFile && IsMelodyFileName(entry.name))
            listing.melodies.append(FloppyMelody{MelodyNameOf(entry.name), entry.name});
    }
    return listing;
}

std::optional<FileError> CopyFloppyMelodies(const QString& floppy, const QList<FloppyMelody>& melodies,
    const QString& folder, FileSystem& fileSystem)
{
    for (const FloppyMelody& melody : melodies) {
        QByteArray bytes;
        if (const int error = fileSystem.readAll(floppy + melody.fileName, LargestMelodyFile, bytes))
            return FileErrorOf(error);
        // Melodies already copied stay copied when a later one fails.
        if (std::optional<FileError> error = ReplaceFile(MelodyFilePath(folder, melody.name, fileSystem), bytes, fileSystem))
            return error;
    }
    return std::nullopt;
}
