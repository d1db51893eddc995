#include "composer/files/MelodyFiles.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {

// Tries a few names before giving up on a folder full of leftovers.
constexpr int TemporaryNameAttempts = 100;

// The write bits of owner, group and others.
constexpr unsigned AnyoneMayWrite = 0222;

// A short hidden name of its own beside the target, so a target whose name is as long as the
// folder allows still saves; not ending in ".mel", it is never listed as a melody.
QString temporaryName(const QString& path, int attempt)
{
    return path.left(path.lastIndexOf(u'/') + 1)
        + QStringLiteral(".varimbo-%1-%2.tmp").arg(QCoreApplication::applicationPid()).arg(attempt);
}

int writeAll(FileSystem& fileSystem, int handle, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        qsizetype written = 0;
        const int error = fileSystem.write(handle, bytes.constData() + done, bytes.size() - done, written);
        if (error == EINTR)
            continue;
        if (error)
            return error;
        if (written == 0)
            return EIO;
        done += written;
    }
    return 0;
}

// The new file takes the old one's owner and group where the system lets this user give them:
// an administrator's save leaves a pupil's melody the pupil's, and another user keeps at least a
// group of his own. Where owners cannot be given (no right, no owners on the disk) the file
// stays the saver's.
int keepOwner(FileSystem& fileSystem, int handle, const PathStatus& target)
{
    int error = fileSystem.setOwner(handle, target.owner, target.group);
    if (error == EPERM)
        error = fileSystem.setOwner(handle, UnchangedId, target.group);
    return error == EPERM || error == EOPNOTSUPP ? 0 : error;
}

// Writes, flushes and closes the temporary file; closes it whatever failed. A file that takes the
// place of another gets its owner, then its permissions: a change of owner clears the set-id
// bits.
int fillTemporary(FileSystem& fileSystem, int handle, const QByteArray& bytes, const PathStatus& target)
{
    int error = writeAll(fileSystem, handle, bytes);
    if (!error && target.kind == PathStatus::File) {
        error = keepOwner(fileSystem, handle, target);
        if (!error)
            error = fileSystem.setPermissions(handle, target.permissions);
    }
    if (!error)
        error = fileSystem.flush(handle);
    const int closeError = fileSystem.close(handle);
    return error ? error : closeError;
}

// A melody kept behind a link is replaced where the link leads, as a plain write would; the link
// stays. A link that leads nowhere, and a new file, are written as named.
QString fileBehindLinks(const QString& path, FileSystem& fileSystem)
{
    const QString target = fileSystem.canonicalPath(path);
    return target.isEmpty() ? path : target;
}

} // namespace

FileError FileErrorOf(int number)
{
    return FileError{number, QString::fromLocal8Bit(std::strerror(number))};
}

std::optional<FileError> ReplaceFile(const QString& path, const QByteArray& bytes, FileSystem& fileSystem)
{
    const QString file = fileBehindLinks(path, fileSystem);
    // The rename would replace a file this user may not write, or a folder's name it cannot take:
    // refuse as a plain write would. A file nobody may write was made read-only on purpose, and
    // stays so for an administrator too, whom the system's own check lets through.
    PathStatus target;
    if (const int error = fileSystem.status(file, target))
        return FileErrorOf(error);
    if (target.kind == PathStatus::Folder)
        return FileErrorOf(EISDIR);
    if (target.kind == PathStatus::File && (target.permissions & AnyoneMayWrite) == 0)
        return FileErrorOf(EACCES);
    if (target.kind != PathStatus::Missing) {
        if (const int error = fileSystem.checkWritable(file))
            return FileErrorOf(error);
    }
    QString temporary;
    int handle = -1;
    int error = EEXIST;
    for (int attempt = 0; attempt < TemporaryNameAttempts && error == EEXIST; ++attempt) {
        temporary = temporaryName(file, attempt);
        error = fileSystem.createNew(temporary, handle);
    }
    if (error)
        return FileErrorOf(error);
    error = fillTemporary(fileSystem, handle, bytes, target);
    if (!error)
        error = fileSystem.rename(temporary, file);
    if (error) {
        fileSystem.remove(temporary);
        return FileErrorOf(error);
    }
    return std::nullopt;
}

std::optional<FileError> SaveMelodyFile(const QString& path, const Melody& melody, FileSystem& fileSystem)
{
    // A name the code page cannot write would come back changed: the save fails instead.
    const std::optional<QByteArray> bytes = MelodyBytes(melody);
    if (!bytes)
        return FileErrorOf(EILSEQ);
    return ReplaceFile(path, *bytes, fileSystem);
}

MelodyFileReading LoadMelodyFile(const QString& path, FileSystem& fileSystem)
{
    QByteArray bytes;
    const int error = fileSystem.readAll(path, LargestMelodyFile, bytes);
    // What cannot be a melody is refused unread, as a damaged file.
    if (error == NotARegularFile || error == FileTooLarge)
        return MelodyDamage{1};
    if (error)
        return FileErrorOf(error);
    MelodyReading reading = ReadMelody(bytes);
    if (const MelodyDamage* damage = std::get_if<MelodyDamage>(&reading))
        return *damage;
    return std::get<Melody>(std::move(reading));
}
