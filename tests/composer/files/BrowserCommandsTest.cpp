/*
 * Checks the folder browser's commands against a real temporary folder: making melody folders,
 * renaming and deleting melodies, and asking whether a folder is empty. Each test places files
 * with the fixture's helpers and runs a command through a FailingFileSystem, which works on the
 * real disk until a test sets its `failing` operation and `error`. It then compares the returned
 * BrowserChange or FileError with the names actually left in the folder. The character sets that
 * each name box refuses are checked apart, by size and by sample strings.
 */
#include "composer/files/BrowserCommands.h"

#include "support/FailingFileSystem.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

class BrowserCommandsTest : public testing::Test {
protected:
    // Commands take the folder with a trailing slash and names are appended straight to it, as
    // file() also does.
    QString folder() const { return root.path() + u'/'; }
    void file(const QString& name) const
    {
        QFile created(folder() + name);
        // An ASSERT in a void helper ends only the helper, so a failed create still lets the
        // calling test run on.
        ASSERT_TRUE(created.open(QIODevice::WriteOnly));
        created.write("60;\r\n");
    }
    QStringList entries() const
    {
        // Hidden entries are included and sorting is by name with case counting, so expectations
        // are exact ordered lists and "Tema?.mel" sorts before "altro.mel".
        return QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    static BrowserEntry melody(const QString& name, const QString& fileName)
    {
        // The shown name and the real file name are separate, so a test can give a file whose
        // extension differs in case, as with "Altro.MEL".
        return BrowserEntry{BrowserEntry::Melody, name, fileName};
    }

    QTemporaryDir root;
    FailingFileSystem fileSystem;
};

// One row of a name table: what the user typed, the result expected, and the name the change
// reports, which is trimmed only when the result is Done.
struct NameCase {
    const char* typed;
    BrowserChange::Result result;
    const char* name;
};

TEST_F(BrowserCommandsTest, NewFolderNames)
{
    // A plain file, not a folder, so the "Nuova" row shows that any entry differing only in case
    // blocks a new folder.
    file("nuova");
    // Rows run in order against the same folder, so "CANTI DI NATALE" is taken by the folder the
    // row before it made; blank input trims to "" and gives Empty, while refused names come back
    // exactly as typed.
    const NameCase cases[] = {
        {"   ", BrowserChange::Empty, ""},
        {"x?", BrowserChange::BadName, "x?"},
        {"../up", BrowserChange::BadName, "../up"},
        {"a/b", BrowserChange::BadName, "a/b"},
        {"a\\b", BrowserChange::BadName, "a\\b"},
        {"Nuova", BrowserChange::NameTaken, "Nuova"},
        {" Canti di Natale ", BrowserChange::Done, "Canti di Natale"},
        {"CANTI DI NATALE", BrowserChange::NameTaken, "CANTI DI NATALE"},
        {"§1", BrowserChange::Done, "§1"},
    };
    for (const NameCase& c : cases) {
        const BrowserChange change = MakeMelodyFolder(folder(), QString::fromUtf8(c.typed), fileSystem);
        EXPECT_EQ(change.result, c.result) << c.typed;
        EXPECT_EQ(change.name, QString::fromUtf8(c.name));
    }
    // Only the two Done rows made folders; the refused rows left nothing behind.
    EXPECT_EQ(entries(), QStringList({"Canti di Natale", "nuova", QString::fromUtf8("§1")}));
}

TEST_F(BrowserCommandsTest, RenameNames)
{
    file("tema.mel");
    file("Altro.MEL");
    file("cartella.mel.bak");
    // A folder ending in ".mel" still blocks "dir" as a melody name, as the last table row
    // expects.
    QDir(root.path()).mkdir("dir.mel");
    // Renaming "tema" to its own name is NameTaken because its own file counts, and "Altro" is
    // taken by "Altro.MEL" despite the extension's case.
    const NameCase cases[] = {
        {"", BrowserChange::Empty, ""},
        {"a.b", BrowserChange::BadName, "a.b"},
        {"a/b", BrowserChange::BadName, "a/b"},
        {"tema", BrowserChange::NameTaken, "tema"},
        {"Altro", BrowserChange::NameTaken, "Altro"},
        {"dir", BrowserChange::NameTaken, "dir"},
    };
    for (const NameCase& c : cases) {
        const BrowserChange change = RenameMelody(folder(), melody("tema", "tema.mel"), QString::fromUtf8(c.typed), fileSystem);
        EXPECT_EQ(change.result, c.result) << c.typed;
        EXPECT_EQ(change.name, QString::fromUtf8(c.name));
    }
    // The question mark is refused only for new folders and saved names.
    EXPECT_EQ(RenameMelody(folder(), melody("tema", "tema.mel"), " Tema? ", fileSystem).result, BrowserChange::Done);
    // A rename that changes only the case of the melody's own name is Done, and the file is
    // written back with a lowercase ".mel".
    EXPECT_EQ(RenameMelody(folder(), melody("Altro", "Altro.MEL"), "altro", fileSystem).result, BrowserChange::Done);
    // The typed " Tema? " was trimmed and given ".mel"; "cartella.mel.bak" was never treated as a
    // melody.
    EXPECT_EQ(entries(), QStringList({"Tema?.mel", "altro.mel", "cartella.mel.bak", "dir.mel"}));
}

TEST_F(BrowserCommandsTest, AFailedRenameIsReportedAndChangesNothing)
{
    file("tema.mel");
    fileSystem.failing = FailingFileSystem::Rename;
    fileSystem.error = EROFS;
    const BrowserChange change = RenameMelody(folder(), melody("tema", "tema.mel"), "nuovo", fileSystem);
    EXPECT_EQ(change.result, BrowserChange::Failed);
    EXPECT_EQ(change.error, FileErrorOf(EROFS));
    // The failed rename leaves the original file in place under its old name.
    EXPECT_EQ(entries(), QStringList({"tema.mel"}));
}

TEST_F(BrowserCommandsTest, AFailedNewFolderIsReported)
{
    fileSystem.failing = FailingFileSystem::MakeFolder;
    fileSystem.error = EACCES;
    EXPECT_EQ(MakeMelodyFolder(folder(), "x", fileSystem).error, FileErrorOf(EACCES));
    fileSystem.failing = FailingFileSystem::ListFolder;
    // A failure while listing the folder also ends in Failed, and no folder is created by either
    // call.
    EXPECT_EQ(MakeMelodyFolder(folder(), "x", fileSystem).result, BrowserChange::Failed);
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(BrowserCommandsTest, OnlyEmptyFoldersAreRemoved)
{
    QDir(root.path()).mkpath("full");
    QDir(root.path()).mkpath("empty");
    QDir(root.path()).mkpath("hidden");
    file("full/readme.txt");
    file("hidden/.directory");
    // CheckFolderEmpty answers with a bool or, when the folder cannot be read, with the FileError,
    // as for the missing "gone/".
    EXPECT_EQ(CheckFolderEmpty(folder() + "full/", fileSystem), (std::variant<bool, FileError>(false)));
    EXPECT_EQ(CheckFolderEmpty(folder() + "empty/", fileSystem), (std::variant<bool, FileError>(true)));
    EXPECT_EQ(CheckFolderEmpty(folder() + "hidden/", fileSystem), (std::variant<bool, FileError>(true)));
    EXPECT_EQ(CheckFolderEmpty(folder() + "gone/", fileSystem), (std::variant<bool, FileError>(FileErrorOf(ENOENT))));

    EXPECT_EQ(DeleteEntry(folder(), {BrowserEntry::Folder, "empty", "empty"}, fileSystem), std::nullopt);
    // A folder whose only files are hidden counts as empty but cannot go: the system says why.
    EXPECT_EQ(DeleteEntry(folder(), {BrowserEntry::Folder, "hidden", "hidden"}, fileSystem), FileErrorOf(ENOTEMPTY));
    // "full" was never asked to go, and "hidden" stayed because the system refused.
    EXPECT_EQ(entries(), QStringList({"full", "hidden"}));
}

TEST_F(BrowserCommandsTest, DeletingAMelodyRemovesItsRealFile)
{
    file("Loud.MEL");
    file("Loud.mel.txt");
    // Deletion uses the entry's real file name, so "Loud.MEL" goes while "Loud.mel.txt", a
    // different name, stays.
    EXPECT_EQ(DeleteEntry(folder(), melody("Loud", "Loud.MEL"), fileSystem), std::nullopt);
    EXPECT_EQ(entries(), QStringList({"Loud.mel.txt"}));
    // Deleting the same entry again reports the system's ENOENT.
    EXPECT_EQ(DeleteEntry(folder(), melody("Loud", "Loud.MEL"), fileSystem), FileErrorOf(ENOENT));
}

TEST(RefusedCharacters, EachSetAsTheBoxesNeedIt)
{
    // The melody-name set holds one more character than the other two; the samples show '-'
    // refused in melody names while a space is accepted, '§' refused in renames but not in folder
    // names, and '?' accepted in renames.
    EXPECT_EQ(RefusedMelodyNameCharacters.size(), 23);
    EXPECT_EQ(RefusedFolderNameCharacters.size(), 22);
    EXPECT_EQ(RefusedRenameCharacters.size(), 22);
    EXPECT_TRUE(HoldsAnyOf("a-b", RefusedMelodyNameCharacters));
    EXPECT_FALSE(HoldsAnyOf("a b", RefusedMelodyNameCharacters));
    EXPECT_TRUE(HoldsAnyOf(QString::fromUtf8("a§"), RefusedRenameCharacters));
    EXPECT_FALSE(HoldsAnyOf(QString::fromUtf8("a§"), RefusedFolderNameCharacters));
    EXPECT_FALSE(HoldsAnyOf("a?", RefusedRenameCharacters));
}

} // namespace
