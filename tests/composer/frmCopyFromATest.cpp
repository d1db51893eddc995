/*
 * Tests frmCopyFromA, the dialog that lists the .mel files in a floppy folder and copies the
 * selected ones into MelodyFolder. The fixture backs both folders with temporary directories,
 * passes a FailingFileSystem that can be told to fail a write with a chosen errno, and counts
 * refreshes through the callback it hands the dialog. dialog() activates the form before returning
 * it, and a null floppy folder stands for having no drive. Cases cover listing and overwriting, a
 * missing drive, a failed write, names that are not UTF-8, entries that change after listing,
 * captions, and closing while a copy is busy.
 */
#include "composer/frmCopyFromA.h"

#include "composer/files/FileNames.h"
#include "composer/files/MelodyFiles.h"
#include "core/ProgramState.h"
#include "support/FailingFileSystem.h"
#include "support/QStringPrinter.h"
#include "support/TestFiles.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

class frmCopyFromATest : public testing::Test {
protected:
    // The melody folder ends with a slash, and the path label is expected to show it that way.
    frmCopyFromATest() { t.state.folders.MelodyFolder = folder.path() + u'/'; }

    std::unique_ptr<frmCopyFromA> dialog(std::optional<QString> floppyFolder)
    {
        // Each call the dialog makes to the refresh callback is counted, so tests can check a
        // refresh happens only after a copy that succeeded.
        auto made = std::make_unique<frmCopyFromA>(t.ctx, &composer, std::move(floppyFolder),
            [this] { ++refreshes; }, fileSystem);
        made->Form_Activate();
        return made;
    }
    QListWidget* list(frmCopyFromA& d) { return d.findChild<QListWidget*>("List1"); }

    TestContext t;
    QWidget composer;
    QTemporaryDir floppy;
    QTemporaryDir folder;
    FailingFileSystem fileSystem;
    int refreshes = 0;
};

TEST_F(frmCopyFromATest, ListsAOnceAndCopiesTheSelectionIntoTheCurrentFolder)
{
    // Listed names drop the extension. due.MEL is listed despite its upper-case extension, and
    // leggimi.txt is not.
    WriteTestFile(floppy.path() + "/uno.mel", "new one");
    WriteTestFile(floppy.path() + "/due.MEL", "new two");
    WriteTestFile(floppy.path() + "/tre.mel", "new three");
    WriteTestFile(floppy.path() + "/leggimi.txt", "text");
    WriteTestFile(folder.path() + "/uno.mel", "old one");
    composer.move(100, 80);
    const auto d = dialog(floppy.path() + u'/');
    // A second activation must not add the entries twice: the list still holds three.
    d->Form_Activate();
    EXPECT_EQ(d->objectName(), "frmCopyFromA");
    // The dialog is expected at 33,33 from the composer's top-left frame corner.
    EXPECT_EQ(d->pos(), composer.frameGeometry().topLeft() + QPoint(33, 33));
    EXPECT_EQ(d->findChild<QLabel*>("lblCurrPath")->text(), folder.path() + u'/');
    QListWidget* entries = list(*d);
    ASSERT_EQ(entries->count(), 3);
    EXPECT_EQ(entries->selectionMode(), QAbstractItemView::ExtendedSelection);

    // With nothing selected, copying does nothing and triggers no refresh.
    d->cmdCopia_Click();
    EXPECT_EQ(refreshes, 0);
    for (const char* name : {"uno", "due"})
        entries->findItems(name, Qt::MatchExactly).first()->setSelected(true);
    d->cmdCopia_Click();
    // uno.mel is overwritten. due.MEL arrives as due.mel, the listed name plus ".mel", so the
    // folder holds exactly two files.
    EXPECT_EQ(ReadTestFile(folder.path() + "/uno.mel"), "new one");
    EXPECT_EQ(ReadTestFile(folder.path() + "/due.mel"), "new two");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(d->CopyBusy);
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(frmCopyFromATest, NoDriveAIsReportedAndAFailedCopyRefreshesNothing)
{
    const auto missing = dialog(std::nullopt);
    // The message is the errno number, a CRLF, then the text FileErrorOf gives for that number.
    EXPECT_EQ(t.dialogs.messages(), QStringList{QString::number(ENOMEDIUM) + "\r\n" + FileErrorOf(ENOMEDIUM).text});
    EXPECT_EQ(list(*missing)->count(), 0);

    t.dialogs.clear();
    WriteTestFile(floppy.path() + "/uno.mel", "new one");
    WriteTestFile(folder.path() + "/uno.mel", "old one");
    const auto d = dialog(floppy.path() + u'/');
    list(*d)->item(0)->setSelected(true);
    fileSystem.failing = FailingFileSystem::Write;
    fileSystem.error = ENOSPC;
    // A double click copies the selection too. The injected write failure leaves the old file in
    // place, triggers no refresh and clears CopyBusy.
    d->List1_DblClick();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"28\r\n" + FileErrorOf(ENOSPC).text});
    EXPECT_EQ(ReadTestFile(folder.path() + "/uno.mel"), "old one");
    EXPECT_EQ(refreshes, 0);
    EXPECT_FALSE(d->CopyBusy);
}

TEST_F(frmCopyFromATest, ANameThatIsNoUtf8IsCopiedUnderItsOwnBytes)
{
    // These names are raw bytes that are not valid UTF-8.
    const QByteArray floppyFolder = QFile::encodeName(floppy.path()) + '/';
    const QByteArray destination = QFile::encodeName(folder.path()) + "/vecchi\xe0/";
    MakeRawNamedFolder(destination);
    WriteRawNamedFile(floppyFolder + "caf\xe9.mel", "new one");
    WriteRawNamedFile(destination + "caf\xe9.mel", "old one");
    t.state.folders.MelodyFolder = FileNameFromBytes(destination);
    const auto d = dialog(QString::fromUtf8(floppyFolder));
    const QString unreadable = QString(QChar(0xFFFD));
    // Unreadable bytes show as U+FFFD in the label and list, yet the copy must reach the file
    // under its original bytes, replacing its contents.
    EXPECT_EQ(d->findChild<QLabel*>("lblCurrPath")->text(), folder.path() + QStringLiteral("/vecchi") + unreadable + u'/');
    ASSERT_EQ(list(*d)->count(), 1);
    EXPECT_EQ(list(*d)->item(0)->text(), QStringLiteral("caf") + unreadable);
    list(*d)->item(0)->setSelected(true);
    d->cmdCopia_Click();
    EXPECT_TRUE(t.dialogs.shown().empty()) << t.dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(RawFolderContents(destination), QList<QByteArray>{"caf\xe9.mel"});
    EXPECT_EQ(ReadRawNamedFile(destination + "caf\xe9.mel"), "new one");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(frmCopyFromATest, APipeOrAFileLargerThanAMelodyStopsTheCopyWithItsBox)
{
    const struct {
        const char* name;
        int error;
    } cases[] = {{"a pipe", NotARegularFile}, {"a large file", FileTooLarge}};
    for (const auto& c : cases) {
        const QTemporaryDir disk;
        const QTemporaryDir destination;
        t.state.folders.MelodyFolder = destination.path() + u'/';
        WriteTestFile(disk.path() + "/a.mel", "first");
        WriteTestFile(disk.path() + "/c.mel", "last");
        // Listed as a melody, then put in place of one, as a second program might.
        WriteTestFile(disk.path() + "/b.mel", "second");
        t.dialogs.clear();
        const auto d = dialog(disk.path() + u'/');
        ASSERT_EQ(list(*d)->count(), 3);
        // b.mel is replaced after listing, by a pipe or by a file one byte over LargestMelodyFile.
        ASSERT_TRUE(QFile::remove(disk.path() + "/b.mel"));
        if (c.error == NotARegularFile) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(disk.path() + "/b.mel").constData(), 0644), 0);
        } else {
            QFile large(disk.path() + "/b.mel");
            ASSERT_TRUE(large.open(QIODevice::WriteOnly));
            ASSERT_TRUE(large.resize(LargestMelodyFile + 1));
        }
        // Every row is selected, and order records the list order the copy follows.
        QStringList order;
        for (int row = 0; row < 3; ++row) {
            list(*d)->item(row)->setSelected(true);
            order.append(list(*d)->item(row)->text());
        }
        refreshes = 0;
        d->cmdCopia_Click();
        EXPECT_EQ(t.dialogs.messages(), QStringList{QString::number(c.error) + "\r\n" + FileErrorOf(c.error).text})
            << c.name;
        // What comes before it in the list is copied; it and what follows are not.
        const qsizetype at = order.indexOf(QStringLiteral("b"));
        QStringList copied = order.first(at);
        for (QString& name : copied)
            name += QStringLiteral(".mel");
        std::sort(copied.begin(), copied.end());
        EXPECT_EQ(FolderContents(destination.path()), copied) << c.name;
        EXPECT_EQ(refreshes, 0) << c.name;
        EXPECT_FALSE(d->CopyBusy);
    }
}

TEST_F(frmCopyFromATest, TakesItsCaptionsFromTheLanguageTable)
{
    // Loading the English table changes the title, label and button captions.
    t.state.language.LanguageFilePath = t.ctx.programPath("langen.csv");
    const auto d = dialog(floppy.path() + u'/');
    EXPECT_EQ(d->windowTitle(), "Copy files from floppy disk");
    EXPECT_EQ(d->findChild<QLabel*>("Label1")->text(), "Select the files you want to copy to:");
    EXPECT_EQ(d->findChild<QPushButton*>("cmdCopia")->text(), "Copy");
    EXPECT_EQ(d->findChild<QPushButton*>("cmdChiudi")->text(), "Close");
}

TEST_F(frmCopyFromATest, ClosingIsRefusedWhileCopying)
{
    const auto d = dialog(floppy.path() + u'/');
    d->show();
    // CopyBusy is set by hand: while it is true, cmdChiudi_Click leaves the dialog visible.
    d->CopyBusy = true;
    d->cmdChiudi_Click();
    EXPECT_TRUE(d->isVisible());
    d->CopyBusy = false;
    d->cmdChiudi_Click();
    EXPECT_FALSE(d->isVisible());
}

} // namespace
