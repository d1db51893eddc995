/*
 * Checks listing melodies on a floppy folder and copying them into the melody folder, using two
 * real temporary folders. ListFloppyMelodies gives a FloppyMelody, a name and a file name, for
 * each regular file ending in ".mel" in any case. CopyFloppyMelodies copies the chosen melodies
 * one by one and stops at the first error, which it returns. It writes each under its name plus
 * ".mel", so only a destination with exactly that name is replaced.
 */
#include "composer/files/FloppyTransfer.h"

#include "support/FailingFileSystem.h"
#include "support/QStringPrinter.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

namespace {

class FloppyTransferTest : public testing::Test {
protected:
    // Paths are built with a trailing slash and file names appended straight to it.
    static QString path(const QTemporaryDir& dir) { return dir.path() + u'/'; }

    QTemporaryDir floppy;
    QTemporaryDir folder;
    FailingFileSystem fileSystem;
};

TEST_F(FloppyTransferTest, ListsTheMelodyFilesOfA)
{
    WriteTestFile(path(floppy) + "uno.mel", "1");
    WriteTestFile(path(floppy) + "DUE.MEL", "2");
    WriteTestFile(path(floppy) + "tre.txt", "3");
    // A folder named like a melody is not listed.
    QDir(floppy.path()).mkdir("quattro.mel");
    FloppyListing listing = ListFloppyMelodies(path(floppy), fileSystem);
    EXPECT_EQ(listing.error, std::nullopt);
    // Sorted here so the comparison does not rest on the order the listing returns.
    std::sort(listing.melodies.begin(), listing.melodies.end(),
        [](const FloppyMelody& a, const FloppyMelody& b) { return a.name < b.name; });
    // The extension is dropped from the name whatever its case, and "tre.txt" is not listed.
    EXPECT_EQ(listing.melodies, QList<FloppyMelody>({{"DUE", "DUE.MEL"}, {"uno", "uno.mel"}}));

    // A missing floppy folder is reported as the listing's error.
    EXPECT_EQ(ListFloppyMelodies(path(floppy) + "gone/", fileSystem).error, FileErrorOf(ENOENT));
}

TEST_F(FloppyTransferTest, CopiesReplaceTheMelodyOfThatName)
{
    WriteTestFile(path(floppy) + "uno.mel", "new one");
    WriteTestFile(path(floppy) + "DUE.MEL", "new two");
    WriteTestFile(path(folder) + "Uno.mel", "other");
    WriteTestFile(path(folder) + "DUE.mel", "old two");
    EXPECT_EQ(CopyFloppyMelodies(path(floppy), {{"uno", "uno.mel"}, {"DUE", "DUE.MEL"}}, path(folder), fileSystem),
        std::nullopt);
    EXPECT_EQ(ReadTestFile(path(folder) + "uno.mel"), "new one");
    // "Uno.mel" differs in case from the written "uno.mel", so it is a separate file and is kept.
    EXPECT_EQ(ReadTestFile(path(folder) + "Uno.mel"), "other");
    EXPECT_EQ(ReadTestFile(path(folder) + "DUE.mel"), "new two");
    // Hidden files are counted too, so three entries also means no temporary copy was left.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(FloppyTransferTest, AFailedCopyStopsTheRestAndKeepsTheOldFile)
{
    WriteTestFile(path(floppy) + "uno.mel", "new one");
    WriteTestFile(path(floppy) + "due.mel", "new two");
    WriteTestFile(path(folder) + "uno.mel", "old one");
    fileSystem.failing = FailingFileSystem::Write;
    fileSystem.error = ENOSPC;
    EXPECT_EQ(CopyFloppyMelodies(path(floppy), {{"uno", "uno.mel"}, {"due", "due.mel"}}, path(folder), fileSystem),
        FileErrorOf(ENOSPC));
    EXPECT_EQ(ReadTestFile(path(folder) + "uno.mel"), "old one");
    // The copy stopped at the first failure: the old "uno.mel" is whole and "due.mel" was never
    // made.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"uno.mel"});

    fileSystem.failing = FailingFileSystem::None;
    // A listed melody whose file is missing on the floppy fails the copy with ENOENT.
    EXPECT_EQ(CopyFloppyMelodies(path(floppy), {{"tre", "tre.mel"}}, path(folder), fileSystem), FileErrorOf(ENOENT));
}

} // namespace
