#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Files a test lays out on disk and reads back.

inline void WriteTestFile(const QString& path, const QByteArray& bytes = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The file's bytes; "(none)" when there is no such file.
inline QByteArray ReadTestFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Everything in a folder, hidden entries too, by name.
inline QStringList FolderContents(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Files whose names are bytes in any encoding, as a memory card mounted with an 8-bit character
// set gives them; QFile would take the name as UTF-8.
inline void WriteRawNamedFile(const QByteArray& path, const QByteArray& bytes = {})
{
    const int handle = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(handle, 0) << path.toStdString();
    ASSERT_EQ(::write(handle, bytes.constData(), bytes.size()), bytes.size());
    ::close(handle);
}

inline void MakeRawNamedFolder(const QByteArray& path)
{
    ASSERT_EQ(::mkdir(path.constData(), 0755), 0) << path.toStdString();
}

// The file's bytes; "(none)" when there is no such file.
inline QByteArray ReadRawNamedFile(const QByteArray& path)
{
    const int handle = ::open(path.constData(), O_RDONLY);
    if (handle < 0)
        return "(none)";
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t count; (count = ::read(handle, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, count);
    ::close(handle);
    return bytes;
}

// The names in a folder, hidden ones too, as bytes in byte order.
inline QList<QByteArray> RawFolderContents(const QByteArray& path)
{
    QList<QByteArray> names;
    if (DIR* folder = ::opendir(path.constData())) {
        while (const dirent* entry = ::readdir(folder)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(folder);
    }
    std::sort(names.begin(), names.end());
    return names;
}
