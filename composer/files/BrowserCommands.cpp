/*
 * Checks and carries out the browser's disk changes: a new folder, a melody rename and an entry's
 * removal, each answering a BrowserChange, an error or nothing, so the browser can pick its box. A
 * typed name is trimmed first. It is then refused when empty or when it holds a refused character.
 * Next it is checked against what the folder already holds, and only then is the file system
 * changed.
 */
#include "composer/files/BrowserCommands.h"

#include <algorithm>

// The three sets differ only in "§" and "?": a folder name may hold "§", and a new name given in a
// rename may hold "?".
const QString RefusedMelodyNameCharacters = QString::fromUtf8(",.-;:|\\/!%&()='^+*°§<>?");
const QString RefusedFolderNameCharacters = QString::fromUtf8(",.-;:|\\/!%&()='^+*°<>?");
const QString RefusedRenameCharacters = QString::fromUtf8(",.-;:|\\/!%&()='^+*°§<>");

namespace {

BrowserChange outcome(BrowserChange::Result result, const QString& name)
{
    return BrowserChange{result, name, FileError{}};
}

BrowserChange failed(const QString& name, int error)
{
    return BrowserChange{BrowserChange::Failed, name, FileErrorOf(error)};
}

// Lists the whole folder and compares without regard to case, so "Songs" is taken when "songs"
// exists. When the listing fails, the entries are empty, the answer is false, and `error` carries
// the failure for the caller.
bool nameTakenInAnyCase(const QString& folder, const QString& name, FileSystem& fileSystem, int& error)
{
    QList<FolderEntry> entries;
    error = fileSystem.listFolder(folder, entries);
    return std::any_of(entries.begin(), entries.end(),
        [&](const FolderEntry& entry) { return entry.name.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

bool HoldsAnyOf(const QString& name, const QString& refused)
{
    return std::any_of(name.begin(), name.end(), [&](QChar c) { return refused.contains(c); });
}

BrowserChange MakeMelodyFolder(const QString& folder, const QString& typed, FileSystem& fileSystem)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return outcome(BrowserChange::Empty, name);
    if (HoldsAnyOf(name, RefusedFolderNameCharacters))
        return outcome(BrowserChange::BadName, name);
    int error = 0;
    if (nameTakenInAnyCase(folder, name, fileSystem, error))
        return outcome(BrowserChange::NameTaken, name);
    // The folder is made only when the listing succeeded; otherwise the listing's error becomes
    // the Failed result.
    if (!error)
        error = fileSystem.makeFolder(folder + name);
    return error ? failed(name, error) : outcome(BrowserChange::Done, name);
}

BrowserChange RenameMelody(const QString& folder, const BrowserEntry& entry, const QString& typed,
    FileSystem& fileSystem)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return outcome(BrowserChange::Empty, name);
    if (HoldsAnyOf(name, RefusedRenameCharacters))
        return outcome(BrowserChange::BadName, name);
    // The target takes the ".mel" ending: folder "/m/" and typed " Song " give "/m/Song.mel".
    const QString target = folder + name + QStringLiteral(".mel");
    PathStatus standing;
    if (const int error = fileSystem.status(target, standing))
        return failed(name, error);
    // The comparison with the entry's own name is case-sensitive. Anything at the target blocks
    // the rename, a folder included, and so does a melody of that name.
    if (name == entry.name || standing.kind != PathStatus::Missing || MelodyExists(folder, name, fileSystem))
        return outcome(BrowserChange::NameTaken, name);
    if (const int error = fileSystem.rename(folder + entry.fileName, target))
        return failed(name, error);
    return outcome(BrowserChange::Done, name);
}

std::variant<bool, FileError> CheckFolderEmpty(const QString& path, FileSystem& fileSystem)
{
    QList<FolderEntry> entries;
    if (const int error = fileSystem.listFolder(path, entries))
        return FileErrorOf(error);
    return entries.isEmpty();
}

std::optional<FileError> DeleteEntry(const QString& folder, const BrowserEntry& entry, FileSystem& fileSystem)
{
    const int error = entry.kind == BrowserEntry::Folder ? fileSystem.removeFolder(folder + entry.fileName)
                                                         : fileSystem.remove(folder + entry.fileName);
    return error ? std::optional(FileErrorOf(error)) : std::nullopt;
}
