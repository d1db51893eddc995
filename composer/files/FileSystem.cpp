#include "composer/files/FileSystem.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

class PosixFileSystem final : public FileSystem {
public:
    int createNew(const QString& path, int& handle) override
    {
        handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return handle < 0 ? errno : 0;
    }

    int write(int handle, const char* data, qsizetype size, qsizetype& written) override
    {
        const ssize_t result = ::write(handle, data, static_cast<size_t>(size));
        written = result < 0 ? 0 : result;
        return result < 0 ? errno : 0;
    }

    int flush(int handle) override { return ::fsync(handle) < 0 ? errno : 0; }

    int close(int handle) override { return ::close(handle) < 0 ? errno : 0; }

    int rename(const QString& from, const QString& to) override
    {
        return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) < 0 ? errno : 0;
    }

    int remove(const QString& path) override
    {
        return ::unlink(QFile::encodeName(path).constData()) < 0 ? errno : 0;
    }

    int readAll(const QString& path, QByteArray& bytes) override
    {
        const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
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
};

} // namespace

FileSystem& RealFileSystem()
{
    static PosixFileSystem fileSystem;
    return fileSystem;
}
