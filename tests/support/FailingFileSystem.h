/*
 * Wraps the real file system so that a test can make one chosen operation fail, or cut writes
 * short. Each override first checks whether `failing` names its own operation; if so, it returns
 * `error` without touching the disk, and otherwise it forwards to the real file system. Tests set
 * `failing`, `error` and `largestWrite` before running the code under test, then read
 * `ownersGiven` afterwards.
 */
#pragma once

#include "composer/files/FileSystem.h"

#include <algorithm>
#include <utility>

// The real file system, except that one chosen operation fails with a chosen errno, and writes
// may be cut into small pieces as a busy disk cuts them.
class FailingFileSystem final : public FileSystem {
public:
    enum Operation {
        None, CreateNew, Write, SetOwner, SetPermissions, Flush, Close, Rename, Remove, ReadAll, Status,
        CheckWritable, ListFolder, MakeFolder, RemoveFolder
    };

    // With None, no override matches, so every call goes through. canonicalPath has no member here
    // and never fails.
    Operation failing = None;
    // Returned in place of the real call's result whenever `failing` matches. The real operation
    // is then not performed.
    int error = 0;
    qsizetype largestWrite = 0; // 0: as much as asked
    QList<std::pair<unsigned, unsigned>> ownersGiven; // each setOwner's owner and group

    int createNew(const QString& path, int& handle) override
    {
        return failing == CreateNew ? error : real().createNew(path, handle);
    }
    int write(int handle, const char* data, qsizetype size, qsizetype& written) override
    {
        if (failing == Write)
            return error;
        // The request is clamped, not split. With size 10 and largestWrite 4, the real write is
        // asked for 4 bytes, and `written` reports what it took, so the caller has to loop for the
        // rest.
        return real().write(handle, data, largestWrite > 0 ? std::min(size, largestWrite) : size, written);
    }
    int setOwner(int handle, unsigned owner, unsigned group) override
    {
        // Recorded before the failure check, so a failing setOwner still appears in the list.
        ownersGiven.append({owner, group});
        return failing == SetOwner ? error : real().setOwner(handle, owner, group);
    }
    int setPermissions(int handle, unsigned permissions) override
    {
        return failing == SetPermissions ? error : real().setPermissions(handle, permissions);
    }
    int flush(int handle) override { return failing == Flush ? error : real().flush(handle); }
    int close(int handle) override
    {
        // The handle is really closed even when Close is set to fail; only the reported result is
        // replaced.
        const int closed = real().close(handle);
        return failing == Close ? error : closed;
    }
    int rename(const QString& from, const QString& to) override
    {
        return failing == Rename ? error : real().rename(from, to);
    }
    int remove(const QString& path) override { return failing == Remove ? error : real().remove(path); }
    int readAll(const QString& path, qint64 largest, QByteArray& bytes) override
    {
        return failing == ReadAll ? error : real().readAll(path, largest, bytes);
    }
    int status(const QString& path, PathStatus& status) override
    {
        return failing == Status ? error : real().status(path, status);
    }
    int checkWritable(const QString& path) override
    {
        return failing == CheckWritable ? error : real().checkWritable(path);
    }
    QString canonicalPath(const QString& path) override { return real().canonicalPath(path); }
    int listFolder(const QString& path, QList<FolderEntry>& entries) override
    {
        return failing == ListFolder ? error : real().listFolder(path, entries);
    }
    int makeFolder(const QString& path) override
    {
        return failing == MakeFolder ? error : real().makeFolder(path);
    }
    int removeFolder(const QString& path) override
    {
        return failing == RemoveFolder ? error : real().removeFolder(path);
    }

private:
    static FileSystem& real() { return RealFileSystem(); }
};
