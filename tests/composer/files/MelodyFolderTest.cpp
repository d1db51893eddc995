/*
 * Checks the melody browser's listing and path helpers against a temporary folder and a
 * FailingFileSystem that can be told to fail a listing. The tests cover which names become entries
 * and how they are sorted and labelled, where a melody's file lies whatever the case of its
 * extension, and how the parent folder, the volume root and the drive A folder are chosen. The
 * fixture helpers create files and subfolders under the temporary root, and texts() reduces the
 * entries for that root to their shown labels.
 */
#include "composer/files/MelodyFolder.h"

#include "support/FailingFileSystem.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

class MelodyFolderTest : public testing::Test {
protected:
    // The trailing slash matches the folder form that the path helpers take and return in every
    // test below.
    QString folder() const { return root.path() + u'/'; }

    void file(const QString& name) const
    {
        QFile created(folder() + name);
        // Opening for writing creates an empty file. A failing ASSERT here only leaves this
        // helper, so the test goes on.
        ASSERT_TRUE(created.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    void subfolder(const QString& name) const { ASSERT_TRUE(QDir(root.path()).mkpath(name)); }

    // atVolumeRoot is passed straight to BrowserEntries, where it decides whether ".." is listed.
    QStringList texts(bool atVolumeRoot = false)
    {
        QStringList shown;
        for (const BrowserEntry& entry : BrowserEntries(folder(), atVolumeRoot, fileSystem))
            shown.append(entry.text());
        return shown;
    }

    QTemporaryDir root;
    // Listing works until a test sets failing. The unlistable-folder test sets failing and error
    // and later clears failing again.
    FailingFileSystem fileSystem;
};

// Folder labels start with this prefix. A melody file whose name starts with it keeps it in its
// label, so only the entry kind tells the two apart.
const QString Mark = QString(FolderMark) + u' ';

TEST_F(MelodyFolderTest, FoldersComeFirstThenMelodiesEachByLowerCaseCodes)
{
    // Names starting with a full stop are dropped, except "..". Only .mel names in any case become
    // melodies, and only the last extension is cut off. Lower-case codes put "a.b" (97) before "X"
    // (120).
    subfolder("b");
    subfolder("A");
    subfolder("-x");
    file("z.mel");
    file("Y.mel");
    file("notes.txt");
    file("a.b.mel");
    file("X.MEL");
    file(".hidden.mel");
    subfolder(".config");
    // The parent ".." sorts among the folders: a hyphen comes before the full stop.
    EXPECT_EQ(texts(), QStringList({Mark + "-x", Mark + "..", Mark + "A", Mark + "b", "a.b", "X", "Y", "z"}));
    // With atVolumeRoot set the ".." entry is gone and the rest is unchanged.
    EXPECT_EQ(texts(true), QStringList({Mark + "-x", Mark + "A", Mark + "b", "a.b", "X", "Y", "z"}));
}

TEST_F(MelodyFolderTest, EntriesKeepTheirKindAndRealFileName)
{
    file(Mark + "x.mel");
    file("Loud.Mel");
    // A folder keeps its whole name as its text even when it ends in .mel.
    subfolder("old.mel");
    const QList<BrowserEntry> entries = BrowserEntries(folder(), true, fileSystem);
    EXPECT_EQ(entries, QList<BrowserEntry>({{BrowserEntry::Folder, "old.mel", "old.mel"},
                           {BrowserEntry::Melody, "Loud", "Loud.Mel"},
                           {BrowserEntry::Melody, Mark + "x", Mark + "x.mel"}}));
}

TEST_F(MelodyFolderTest, AFolderThatCannotBeListedGivesNoEntries)
{
    file("a.mel");
    // A listing that fails gives an empty list rather than an error.
    fileSystem.failing = FailingFileSystem::ListFolder;
    fileSystem.error = EACCES;
    EXPECT_TRUE(texts().isEmpty());
    fileSystem.failing = FailingFileSystem::None;
    // A folder that does not exist also gives no entries.
    EXPECT_TRUE(BrowserEntries(folder() + "gone/", false, fileSystem).isEmpty());
}

TEST_F(MelodyFolderTest, AMelodyIsKeptInItsOwnFileWhateverTheExtensionsCase)
{
    file("Old.MEL");
    file("other.mel");
    EXPECT_EQ(MelodyFilePath(folder(), "Old", fileSystem), folder() + "Old.MEL");
    EXPECT_EQ(MelodyFilePath(folder(), "other", fileSystem), folder() + "other.mel");
    // The base name must match exactly; only the extension's case is free. With no matching file
    // the path ends in lower-case .mel.
    EXPECT_EQ(MelodyFilePath(folder(), "old", fileSystem), folder() + "old.mel");
    EXPECT_TRUE(MelodyExists(folder(), "Old", fileSystem));
    EXPECT_FALSE(MelodyExists(folder(), "new", fileSystem));
}

TEST(MelodyFolderPaths, ParentFolderDropsTheLastFolder)
{
    // The last folder is dropped and the trailing slash kept; the root stays the root.
    EXPECT_EQ(ParentFolder("/home/pupil/Melodie/"), "/home/pupil/");
    EXPECT_EQ(ParentFolder("/home/"), "/");
    EXPECT_EQ(ParentFolder("/"), "/");
}

TEST(MelodyFolderPaths, TheVolumeOfAFolderIsItsLongestMountFolder)
{
    const QList<Volume> volumes = {{"/", false}, {"/media/pupil/STICK/", true}, {"/media/pupil/ST/", true}};
    EXPECT_EQ(VolumeRootOf(volumes, "/media/pupil/STICK/songs/"), "/media/pupil/STICK/");
    EXPECT_EQ(VolumeRootOf(volumes, "/media/pupil/STICK/"), "/media/pupil/STICK/");
    // Mount folders match whole folders only. "/media/pupil/STICKER/" starts with neither
    // "/media/pupil/STICK/" nor "/media/pupil/ST/", so only "/" holds it.
    EXPECT_EQ(VolumeRootOf(volumes, "/media/pupil/STICKER/"), "/");
    // With no volumes there is no root, and the result is an empty string.
    EXPECT_EQ(VolumeRootOf({}, "/home/"), "");
}

TEST(MelodyFolderPaths, DriveAIsTheNamedFolderElseTheFirstRemovableVolume)
{
    QTemporaryDir named;
    FailingFileSystem fileSystem;
    const QList<Volume> volumes = {{"/", false}, {"/media/a", true}, {"/media/b/", true}};
    EXPECT_EQ(FloppyFolder(named.path(), volumes, fileSystem), named.path() + u'/');
    // A named folder that does not exist gives nullopt instead of falling back to the volumes.
    EXPECT_EQ(FloppyFolder(named.path() + "/gone", volumes, fileSystem), std::nullopt);
    // With no name the first removable volume in list order wins, and its missing trailing slash
    // is added.
    EXPECT_EQ(FloppyFolder("", volumes, fileSystem), "/media/a/");
    EXPECT_EQ(FloppyFolder("", {{"/", false}}, fileSystem), std::nullopt);
}

} // namespace
