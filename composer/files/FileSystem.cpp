#include "composer/files/FileSystem.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

class PosixFileSystem final : public FileSystem {
public:
    int createNew(const QString& path, int& handle) override
    {
        handle = ::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return handle < 0 ? errno : 0;
    }

    int write(int handle, const char* data, qsizetype size, qsizetype& written) override
    {
        const ssize_t result = ::write(handle, data, static_cast<size_t>(size));
        written = result < 0 ? 0 : result;
        return result < 0 ? errno : 0;
    }

    int setPermissions(int handle, unsigned permissions) override
    {
        return ::fchmod(handle, static_cast<mode_t>(permissions)) < 0 ? errno : 0;
    }

    int flush(int handle) override { return ::fsync(handle) < 0 ? errno : 0; }

    int close(int handle) override { return ::close(handle) < 0 ? errno : 0; }

    int rename(const QString& from, const QString& to) override
    {
        return std::rename(nativePath(from).constData(), nativePath(to).constData()) < 0 ? errno : 0;
    }

    int remove(const QString& path) override
    {
        return ::unlink(nativePath(path).constData()) < 0 ? errno : 0;
    }

    int readAll(const QString& path, QByteArray& bytes) override
    {
        const int handle = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC);
        if (handle < 0)
            return errno;
        bytes.clear();
        char buffer[65536];
        int error = 0;
        for (;;) {
            const ssize_t count = ::read(handle, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                error = errno;
            if (count <= 0)
                break;
            bytes.append(buffer, count);
        }
        ::close(handle);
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
        status.permissions = info.st_mode & 07777;
        return 0;
    }

    int checkWritable(const QString& path) override
    {
        return ::access(nativePath(path).constData(), W_OK) < 0 ? errno : 0;
    }

    int listFolder(const QString& path, QList<FolderEntry>& entries) override
    {
        entries.clear();
        const QByteArray folder = nativePath(path);
        DIR* listing = ::opendir(folder.constData());
        if (!listing)
            return errno;
        errno = 0;
        while (const dirent* entry = ::readdir(listing)) {
            if (entry->d_name[0] == '.')
                continue;
            FolderEntry found{QFile::decodeName(entry->d_name)};
            unsigned char type = entry->d_type;
            if (type == DT_LNK || type == DT_UNKNOWN) {
                // The kind a link leads to, as the file statements would see it.
                struct stat info;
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
    static PosixFileSystem fileSystem;
    return fileSystem;
}
