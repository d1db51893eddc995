/*
 * Builds the texts of the file error boxes. The general box shows the number and the system's
 * description. The drive A: box maps full-disk and no-medium errors onto its own numbers and
 * texts.
 */
#include "composer/files/FileErrorText.h"

#include <cerrno>

namespace {

// The carriage return and line feed that the box texts break with.
const QString LineBreak = QStringLiteral("\r\n");

// The numbers a floppy error box shows for its two errors of its own.
constexpr int DiskFullNumber = 61;
constexpr int DiskNotReadyNumber = 71;

QString floppyText(int number, const QString& description)
{
    return QStringLiteral("Errore: ") + QString::number(number) + LineBreak + LineBreak + description;
}

} // namespace

QString FileErrorText(const FileError& error)
{
    return QString::number(error.number) + LineBreak + error.text;
}

QString FloppyErrorText(const FileError& error, const MessageTexts& texts)
{
    switch (error.number) {
    case ENOSPC:
    case EDQUOT:
        return floppyText(DiskFullNumber, texts.MsgDiskFull);
    case ENOMEDIUM:
    case ENODEV:
    case ENXIO:
        return floppyText(DiskNotReadyNumber, texts.MsgDiskNotReady);
    default:
        return floppyText(error.number, error.text);
    }
}

FileError FloppyNotReady()
{
    return FileErrorOf(ENOMEDIUM);
}
