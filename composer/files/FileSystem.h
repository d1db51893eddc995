#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cerrno>

// Paths and names are QStrings that keep a name's bytes whatever its encoding (FileNames.h).

// What stands at a path, links followed.
struct PathStatus {
    enum Kind { Missing, Folder, File, Other };
    Kind kind = Missing;
    unsigned permissions = 0; // the permission bits of the mode
    unsigned owner = 0;       // user and group ids
    unsigned group = 0;
};

// What readAll answers for a path that is no regular file (a pipe, a device, a folder), and for
// a file larger than the caller takes.
inline constexpr int NotARegularFile = EINVAL;
inline constexpr int FileTooLarge = EFBIG;
// The id setOwner leaves as it is.
inline constexpr unsigned UnchangedId = static_cast<unsigned>(-1);

// One visible entry of a folder listing.
struct FolderEntry {
    QString name;
    bool isFolder = false;
    bool isFile = false; // a regular file
    bool operator==(const FolderEntry&) const = default;
};

// The few file operations saving, reading and browsing melodies make, each answering 0 or an
// errno value, so tests can make any of them fail. The real one calls the operating system.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates `path`, which must not exist yet, for writing.
    virtual int createNew(const QString& path, int& handle) = 0;
    // Writes some of `size` bytes and tells how many.
    virtual int write(int handle, const char* data, qsizetype size, qsizetype& written) = 0;
    // Gives the open file this owner and group.
    virtual int setOwner(int handle, unsigned owner, unsigned group) = 0;
    // Gives the open file these permission bits.
    virtual int setPermissions(int handle, unsigned permissions) = 0;
    // Puts what was written on the disk.
    virtual int flush(int handle) = 0;
    virtual int close(int handle) = 0;
    // Puts `from` in place of `to`, replacing it at once.
    virtual int rename(const QString& from, const QString& to) = 0;
    virtual int remove(const QString& path) = 0;
    // Reads a whole regular file of at most `largest` bytes. Anything else is refused at once,
    // before a byte is read: opening never waits, as it would on a pipe with no writer.
    virtual int readAll(const QString& path, qint64 largest, QByteArray& bytes) = 0;

    // A missing path is no error: its kind says so.
    virtual int status(const QString& path, PathStatus& status) = 0;
    // 0 when this user may write the file at `path`.
    virtual int checkWritable(const QString& path) = 0;
    // The path with every link, "." and ".." resolved; "" when it leads to nothing.
    virtual QString canonicalPath(const QString& path) = 0;
    // The entries of a folder in the order the file system keeps them, without "." and ".."
    // and without hidden ones (a name starting with ".").
    virtual int listFolder(const QString& path, QList<FolderEntry>& entries) = 0;
    virtual int makeFolder(const QString& path) = 0;
    // Removes an empty folder.
    virtual int removeFolder(const QString& path) = 0;
};

FileSystem& RealFileSystem();
