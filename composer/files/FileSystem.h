#pragma once

#include <QByteArray>
#include <QString>

// The few file operations saving and reading melodies make, each answering 0 or an errno value,
// so tests can make any of them fail. The real one calls the operating system.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates `path`, which must not exist yet, for writing.
    virtual int createNew(const QString& path, int& handle) = 0;
    // Writes some of `size` bytes and tells how many.
    virtual int write(int handle, const char* data, qsizetype size, qsizetype& written) = 0;
    // Puts what was written on the disk.
    virtual int flush(int handle) = 0;
    virtual int close(int handle) = 0;
    // Puts `from` in place of `to`, replacing it at once.
    virtual int rename(const QString& from, const QString& to) = 0;
    virtual int remove(const QString& path) = 0;
    virtual int readAll(const QString& path, QByteArray& bytes) = 0;
};

FileSystem& RealFileSystem();
