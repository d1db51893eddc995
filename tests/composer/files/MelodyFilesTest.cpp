/*
 * Checks saving and loading melody files in a real temporary folder. SaveMelodyFile and
 * ReplaceFile write a temporary file and only then rename it over the target. The tests fail each
 * step in turn and expect a FileError with the errno and its strerror text, the old file whole and
 * no stray file. A replaced file must keep its permissions, owner, group and any symbolic link
 * leading to it. LoadMelodyFile gives a MelodyFileReading holding the Melody, the MelodyDamage
 * line or a FileError, and pipes, sockets and oversized files are reported as damaged.
 */
#include "composer/files/MelodyFiles.h"

#include "support/FailingFileSystem.h"
#include "support/MelodyFixtures.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

Melody melody(const char* notes)
{
    return SopranoMelody(notes, 16);
}

class MelodyFilesTest : public testing::Test {
protected:
    QString path(const char* name = "tune.mel") const { return folder.path() + u'/' + QLatin1String(name); }

    QByteArray contents(const char* name = "tune.mel") const
    {
        QFile file(path(name));
        // A missing file reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    FailingFileSystem fileSystem;
};

TEST_F(MelodyFilesTest, SaveWritesTheMelodyAndLeavesNothingElse)
{
    ASSERT_EQ(SaveMelodyFile(path(), melody("60;"), fileSystem), std::nullopt);
    // The exact bytes of a saved one-note melody.
    EXPECT_EQ(contents(), "60;\r\n1;\r\nn;\r\n 60 \r\n 16 \r\n");
    ASSERT_EQ(SaveMelodyFile(path(), melody("72;"), fileSystem), std::nullopt);
    EXPECT_EQ(contents(), "72;\r\n1;\r\nn;\r\n 60 \r\n 16 \r\n");
    // One entry only, so the temporary file was not left behind.
    EXPECT_EQ(entries(), QStringList{"tune.mel"});
}

TEST_F(MelodyFilesTest, WritesCutIntoPiecesStillWriteEverything)
{
    // Each write is capped at a few bytes, so the save must keep writing until every byte is out.
    fileSystem.largestWrite = 3;
    ASSERT_EQ(SaveMelodyFile(path(), melody("60;"), fileSystem), std::nullopt);
    EXPECT_EQ(contents(), "60;\r\n1;\r\nn;\r\n 60 \r\n 16 \r\n");
}

TEST_F(MelodyFilesTest, AFailedSaveLeavesTheOldFileWhole)
{
    const struct {
        FailingFileSystem::Operation operation;
        int error;
    } cases[] = {
        {FailingFileSystem::CreateNew, ENOSPC},
        {FailingFileSystem::CreateNew, EACCES},
        {FailingFileSystem::Write, ENOSPC},
        {FailingFileSystem::Write, EDQUOT},
        {FailingFileSystem::SetOwner, EIO},
        {FailingFileSystem::SetPermissions, EPERM},
        {FailingFileSystem::Flush, EIO},
        {FailingFileSystem::Close, EIO},
        {FailingFileSystem::Rename, EXDEV},
        {FailingFileSystem::Rename, EACCES},
    };
    // A first save gives each failing case an old file to protect.
    ASSERT_EQ(SaveMelodyFile(path(), melody("60;"), fileSystem), std::nullopt);
    const QByteArray old = contents();
    for (const auto& c : cases) {
        fileSystem.failing = c.operation;
        fileSystem.error = c.error;
        const std::optional<FileError> error = SaveMelodyFile(path(), melody("72;"), fileSystem);
        ASSERT_TRUE(error) << c.operation << " " << c.error;
        EXPECT_EQ(error->number, c.error);
        // The text is strerror's message decoded with the local 8-bit codec.
        EXPECT_EQ(error->text, QString::fromLocal8Bit(std::strerror(c.error)));
        EXPECT_EQ(contents(), old) << c.operation;
        EXPECT_EQ(entries(), QStringList{"tune.mel"}) << c.operation;
    }
}

TEST_F(MelodyFilesTest, AReadOnlyTargetIsRefusedAsAPlainWriteWouldBe)
{
    ASSERT_EQ(SaveMelodyFile(path(), melody("60;"), fileSystem), std::nullopt);
    const QByteArray old = contents();
    // The test may run as root, whom no permission bit stops: the check itself answers.
    fileSystem.failing = FailingFileSystem::CheckWritable;
    fileSystem.error = EACCES;
    // The check's answer alone refuses the save, with nothing written.
    EXPECT_EQ(SaveMelodyFile(path(), melody("72;"), fileSystem), FileErrorOf(EACCES));
    EXPECT_EQ(contents(), old);
    EXPECT_EQ(entries(), QStringList{"tune.mel"});
}

TEST_F(MelodyFilesTest, AReadOnlyFileIsKeptWithItsPermissionsEvenForAnAdministrator)
{
    ASSERT_EQ(SaveMelodyFile(path(), melody("60;"), fileSystem), std::nullopt);
    const QByteArray old = contents();
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path(), readOnly));
    const QFileDevice::Permissions before = QFile::permissions(path());
    // The same refusal holds whether ReplaceFile is given melody bytes or any other bytes.
    for (const QByteArray& bytes : {*MelodyBytes(melody("72;")), QByteArray("copied")}) {
        const std::optional<FileError> error = ReplaceFile(path(), bytes, fileSystem);
        EXPECT_EQ(error, FileErrorOf(EACCES));
        EXPECT_EQ(contents(), old);
        // The refusal leaves the file's permission bits as they were.
        EXPECT_EQ(QFile::permissions(path()), before);
        EXPECT_EQ(entries(), QStringList{"tune.mel"});
    }
}

TEST_F(MelodyFilesTest, AReplacedFileKeepsItsPermissionsAndAFolderIsNotReplaced)
{
    ASSERT_EQ(SaveMelodyFile(path(), melody("60;"), fileSystem), std::nullopt);
    const QFileDevice::Permissions chosen = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path(), chosen));
    // Replacing a file that is writable by its owner succeeds.
    ASSERT_EQ(SaveMelodyFile(path(), melody("72;"), fileSystem), std::nullopt);
    // The bits for owner, group and others; Qt adds the current user's on top.
    EXPECT_EQ(QFile::permissions(path()) & QFileDevice::Permissions(0x7077), chosen);

    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("dir.mel")));
    // A folder in the target's place is not replaced: the save fails with EISDIR and the folder
    // stays.
    EXPECT_EQ(SaveMelodyFile(path("dir.mel"), melody("72;"), fileSystem), FileErrorOf(EISDIR));
    EXPECT_TRUE(QFileInfo(path("dir.mel")).isDir());
}

TEST_F(MelodyFilesTest, AReplacedFileKeepsItsOwnerAndGroup)
{
    ASSERT_EQ(SaveMelodyFile(path(), melody("60;"), fileSystem), std::nullopt);
    const QByteArray target = QFile::encodeName(path());
    constexpr uid_t Pupil = 4242;
    constexpr gid_t Class = 4343;
    // Giving a file to other ids needs privilege, so without it the test is skipped rather than
    // failed.
    if (::chown(target.constData(), Pupil, Class) != 0)
        GTEST_SKIP() << "this user cannot give files to another owner";
    // Set-id bits, which a change of owner clears, stay: the owner is given first.
    ASSERT_EQ(::chmod(target.constData(), 06755), 0);
    ASSERT_EQ(SaveMelodyFile(path(), melody("72;"), fileSystem), std::nullopt);
    struct stat info;
    ASSERT_EQ(::stat(target.constData(), &info), 0);
    EXPECT_EQ(info.st_uid, Pupil);
    EXPECT_EQ(info.st_gid, Class);
    // Both the set-id bits and the permission bits match what was set before the save.
    EXPECT_EQ(info.st_mode & 07777, 06755u);
    EXPECT_EQ(contents(), "72;\r\n1;\r\nn;\r\n 60 \r\n 16 \r\n");
}

TEST_F(MelodyFilesTest, WhereTheOwnerCannotBeGivenTheGroupIsTriedAndTheSaveGoesOn)
{
    ASSERT_EQ(SaveMelodyFile(path(), melody("60;"), fileSystem), std::nullopt);
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    for (const int refusal : {EPERM, EOPNOTSUPP}) {
        fileSystem.ownersGiven.clear();
        fileSystem.failing = FailingFileSystem::SetOwner;
        fileSystem.error = refusal;
        // A refused change of owner, for either reason, does not stop the save.
        EXPECT_EQ(SaveMelodyFile(path(), melody("72;"), fileSystem), std::nullopt) << refusal;
        EXPECT_EQ(contents(), "72;\r\n1;\r\nn;\r\n 60 \r\n 16 \r\n");
    }
    fileSystem.ownersGiven.clear();
    fileSystem.error = EPERM;
    ASSERT_EQ(SaveMelodyFile(path(), melody("74;"), fileSystem), std::nullopt);
    // The calls recorded: owner and group first, then, once that is refused, only the group, with
    // UnchangedId for the owner.
    EXPECT_EQ(fileSystem.ownersGiven, (QList<std::pair<unsigned, unsigned>>{
        {info.st_uid, info.st_gid}, {UnchangedId, info.st_gid}}));
}

TEST_F(MelodyFilesTest, TheLongestNameSavesAgainAndAgain)
{
    // 255 bytes, the most a name may have; the temporary file's name is short of its own.
    const QByteArray name = QByteArray(251, 'a') + ".mel";
    // Saving twice shows that replacing works at this length, not only creating.
    ASSERT_EQ(SaveMelodyFile(path(name.constData()), melody("60;"), fileSystem), std::nullopt);
    ASSERT_EQ(SaveMelodyFile(path(name.constData()), melody("72;"), fileSystem), std::nullopt);
    EXPECT_EQ(contents(name.constData()), "72;\r\n1;\r\nn;\r\n 60 \r\n 16 \r\n");
    EXPECT_EQ(entries(), QStringList{QString::fromLatin1(name)});
}

TEST_F(MelodyFilesTest, APipeASocketAndAnOversizedFileAreRefusedUnreadAsDamaged)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.mel")).constData(), 0644), 0);
    // Nobody writes to the pipe: a read that waited for a writer would never end.
    EXPECT_EQ(LoadMelodyFile(path("pipe.mel"), fileSystem), MelodyFileReading(MelodyDamage{1}));

    // A socket cannot even be opened as a file.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(path("socket.mel"));
    // The address was zeroed and the path is shorter than sun_path, so the copied path stays
    // zero-terminated.
    ASSERT_LT(socketPath.size(), qsizetype(sizeof address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(LoadMelodyFile(path("socket.mel"), fileSystem), MelodyFileReading(MelodyDamage{1}));
    ::close(socket);

    QFile huge(path("huge.mel"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(LargestMelodyFile + 1)); // sparse: no block is written
    huge.close();
    EXPECT_EQ(LoadMelodyFile(path("huge.mel"), fileSystem), MelodyFileReading(MelodyDamage{1}));
}

TEST_F(MelodyFilesTest, AMelodyBehindALinkIsReplacedWhereTheLinkLeads)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("kept")));
    ASSERT_EQ(SaveMelodyFile(path("kept/tune.mel"), melody("60;"), fileSystem), std::nullopt);
    ASSERT_TRUE(QFile::link(path("kept/tune.mel"), path("link.mel")));
    ASSERT_EQ(SaveMelodyFile(path("link.mel"), melody("72;"), fileSystem), std::nullopt);
    // The link is still a link after the save.
    EXPECT_TRUE(QFileInfo(path("link.mel")).isSymLink());
    EXPECT_EQ(contents("kept/tune.mel"), "72;\r\n1;\r\nn;\r\n 60 \r\n 16 \r\n");
    // The new bytes reached the link's target, and no temporary file was left in its folder.
    EXPECT_EQ(QDir(path("kept")).entryList(QDir::Files | QDir::Hidden), QStringList{"tune.mel"});
}

TEST_F(MelodyFilesTest, SavingIntoAMissingFolderIsReported)
{
    const QString missing = folder.path() + QStringLiteral("/gone/tune.mel");
    // Called without a FailingFileSystem, so the error is the real one from the system.
    const std::optional<FileError> error = SaveMelodyFile(missing, melody("60;"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, ENOENT);
    EXPECT_FALSE(error->text.isEmpty());
}

TEST_F(MelodyFilesTest, ANameTheCodePageLacksFailsTheSave)
{
    ASSERT_EQ(SaveMelodyFile(path(), melody("60;"), fileSystem), std::nullopt);
    Melody named = melody("72;");
    named.bookmarks = {QString::fromUtf8("1 ÷ 1 ÷ Intero brano"), QString::fromUtf8("1 ÷ 1 ÷ 日本")};
    // The save fails with EILSEQ while encoding the bookmarks, and the earlier file stays whole.
    const std::optional<FileError> error = SaveMelodyFile(path(), named, fileSystem);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, EILSEQ);
    EXPECT_EQ(contents(), "60;\r\n1;\r\nn;\r\n 60 \r\n 16 \r\n");
    EXPECT_EQ(entries(), QStringList{"tune.mel"});
}

TEST_F(MelodyFilesTest, LoadGivesTheMelodyTheDamageOrTheFileError)
{
    ASSERT_EQ(SaveMelodyFile(path(), melody("60;"), fileSystem), std::nullopt);
    const MelodyFileReading good = LoadMelodyFile(path(), fileSystem);
    ASSERT_TRUE(std::holds_alternative<Melody>(good));
    EXPECT_EQ(std::get<Melody>(good), melody("60;"));

    ASSERT_EQ(ReplaceFile(path("bad.mel"), "60;\r\n1;\r\nn;\r\n 60 \r\n"), std::nullopt);
    EXPECT_EQ(LoadMelodyFile(path("bad.mel")), MelodyFileReading(MelodyDamage{5}));

    EXPECT_EQ(LoadMelodyFile(path("none.mel")), MelodyFileReading(FileErrorOf(ENOENT)));

    fileSystem.failing = FailingFileSystem::ReadAll;
    fileSystem.error = EIO;
    // A read that fails reports the FileError rather than damage.
    EXPECT_EQ(LoadMelodyFile(path(), fileSystem), MelodyFileReading(FileErrorOf(EIO)));
}

} // namespace
