/*
 * Implements FileSystem over POSIX calls, converting each path back to its bytes and answering 0
 * or the errno of the failing call. A single PosixFileSystem, made on the first call of
 * RealFileSystem, serves every caller. createNew gives a handle that write, setOwner,
 * setPermissions, flush and close then take. The other operations work by path.
 */
#include "composer/files/FileSystem.h"

#include "composer/files/FileNames.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray nativePath(const QString& path)
{
    return FileNameBytes(path);
}

// The answer for what stands at a path: 0 for a regular file of at most `largest` bytes.
int refusal(const struct stat& info, qint64 largest)
{
    if (!S_ISREG(info.st_mode))
        return NotARegularFile;
    return info.st_size > largest ? FileTooLarge : 0;
}

// Reads the open file to its end, refusing it when it grows beyond `largest` meanwhile.
int readOpenFile(int handle, qint64 largest, QByteArray& bytes)
{
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(handle, buffer, sizeof buffer);
        // A read interrupted by a signal is simply tried again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        if (count == 0)
            return 0;
        // Checked before appending, so `bytes` never holds more than `largest`: with 90 bytes
        // held, a largest of 100 and a read of 20, the file is refused.
        if (bytes.size() + count > largest)
            return FileTooLarge;
        bytes.append(buffer, count);
    }
}

class PosixFileSystem final : public FileSystem {
public:
    int createNew(const QString& path, int& handle) override
    {
        // O_EXCL makes the open fail with EEXIST when anything is at the path already, so an
        // existing file is never truncated here.
        handle = ::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return handle < 0 ? errno : 0;
    }

    int write(int handle, const char* data, qsizetype size, qsizetype& written) override
    {
        const ssize_t result = ::write(handle, data, static_cast<size_t>(size));
        // A short write is no error: `written` says how much went, and the rest is left to the
        // caller.
        written = result < 0 ? 0 : result;
        return result < 0 ? errno : 0;
    }

    int setOwner(int handle, unsigned owner, unsigned group) override
    {
        return ::fchown(handle, static_cast<uid_t>(owner), static_cast<gid_t>(group)) < 0 ? errno : 0;
    }

    int setPermissions(int handle, unsigned permissions) override
    {
        return ::fchmod(handle, static_cast<mode_t>(permissions)) < 0 ? errno : 0;
    }

    int flush(int handle) override { return ::fsync(handle) < 0 ? errno : 0; }

    int close(int handle) override { return ::close(handle) < 0 ? errno : 0; }

    int rename(const QString& from, const QString& to) override
    {
        // std::rename on POSIX replaces an existing target in one step.
        return std::rename(nativePath(from).constData(), nativePath(to).constData()) < 0 ? errno : 0;
    }

    int remove(const QString& path) override
    {
        return ::unlink(nativePath(path).constData()) < 0 ? errno : 0;
    }

    int readAll(const QString& path, qint64 largest, QByteArray& bytes) override
    {
        bytes.clear();
        const QByteArray native = nativePath(path);
        // A device or a socket is not even opened. What stands there may change before the open:
        // without a writer a pipe would then hold the open for ever, so it never waits, and what
        // was opened is looked at again.
        struct stat info;
        // When stat fails, the open below reports the error itself.
        if (::stat(native.constData(), &info) == 0) {
            if (const int refused = refusal(info, largest))
                return refused;
        }
        // O_NOCTTY keeps a terminal from becoming the controlling one, and O_NONBLOCK makes
        // opening a pipe return at once.
        const int handle = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (handle < 0)
            return errno;
        // The fstat repeats the check on what was actually opened, in case the path changed after
        // the stat.
        int error = ::fstat(handle, &info) < 0 ? errno : refusal(info, largest);
        if (!error)
            error = readOpenFile(handle, largest, bytes);
        ::close(handle);
        if (error)
            bytes.clear();
        return error;
    }

    int status(const QString& path, PathStatus& status) override
    {
        status = PathStatus{};
        struct stat info;
        if (::stat(nativePath(path).constData(), &info) < 0)
            return errno == ENOENT || errno == ENOTDIR ? 0 : errno;
        status.kind = S_ISDIR(info.st_mode) ? PathStatus::Folder
            : S_ISREG(info.st_mode)         ? PathStatus::File
                                            : PathStatus::Other;
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type.
        status.permissions = info.st_mode & 07777;
        status.owner = info.st_uid;
        status.group = info.st_gid;
        return 0;
    }

    int checkWritable(const QString& path) override
    {
        return ::access(nativePath(path).constData(), W_OK) < 0 ? errno : 0;
    }

    QString canonicalPath(const QString& path) override
    {
        char resolved[PATH_MAX];
        // realpath needs every component to exist, so a path to a file not yet saved gives "".
        return ::realpath(nativePath(path).constData(), resolved) ? FileNameFromBytes(resolved) : QString();
    }

    int listFolder(const QString& path, QList<FolderEntry>& entries) override
    {
        entries.clear();
        const QByteArray folder = nativePath(path);
        DIR* listing = ::opendir(folder.constData());
        if (!listing)
            return errno;
        // errno is cleared before each readdir because readdir answers null both at the end and on
        // failure; only errno tells the two apart.
        errno = 0;
        while (const dirent* entry = ::readdir(listing)) {
            if (entry->d_name[0] == '.')
                continue;
            FolderEntry found{FileNameFromBytes(entry->d_name)};
            unsigned char type = entry->d_type;
            if (type == DT_LNK || type == DT_UNKNOWN) {
                // The kind a link leads to, as the file statements would see it.
                struct stat info;
                // fstatat without AT_SYMLINK_NOFOLLOW follows the link. A broken link, or anything
                // that is neither a folder nor a regular file, becomes unknown, so both flags stay
                // false.
                type = ::fstatat(::dirfd(listing), entry->d_name, &info, 0) < 0 ? DT_UNKNOWN
                    : S_ISDIR(info.st_mode)                                   ? DT_DIR
                    : S_ISREG(info.st_mode)                                   ? DT_REG
                                                                              : DT_UNKNOWN;
            }
            found.isFolder = type == DT_DIR;
            found.isFile = type == DT_REG;
            entries.append(found);
            errno = 0;
        }
        const int error = errno;
        ::closedir(listing);
        return error;
    }

    int makeFolder(const QString& path) override
    {
        // The 0777 here and the 0666 of createNew are lessened by the process umask.
        return ::mkdir(nativePath(path).constData(), 0777) < 0 ? errno : 0;
    }

    int removeFolder(const QString& path) override
    {
        return ::rmdir(nativePath(path).constData()) < 0 ? errno : 0;
    }
};

} // namespace

FileSystem& RealFileSystem()
{
    // A function-local static is made once, on first use, and lives until the program exits.
    static PosixFileSystem fileSystem;
    return fileSystem;
}
