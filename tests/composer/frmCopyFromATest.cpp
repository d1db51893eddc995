#include "composer/frmCopyFromA.h"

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

#include <cerrno>

namespace {

class frmCopyFromATest : public testing::Test {
protected:
    frmCopyFromATest() { t.state.folders.MelodyFolder = folder.path() + u'/'; }

    std::unique_ptr<frmCopyFromA> dialog(std::optional<QString> floppyFolder)
    {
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
    WriteTestFile(floppy.path() + "/uno.mel", "new one");
    WriteTestFile(floppy.path() + "/due.MEL", "new two");
    WriteTestFile(floppy.path() + "/tre.mel", "new three");
    WriteTestFile(floppy.path() + "/leggimi.txt", "text");
    WriteTestFile(folder.path() + "/uno.mel", "old one");
    composer.move(100, 80);
    const auto d = dialog(floppy.path() + u'/');
    d->Form_Activate();
    EXPECT_EQ(d->objectName(), "frmCopyFromA");
    EXPECT_EQ(d->pos(), composer.frameGeometry().topLeft() + QPoint(33, 33));
    EXPECT_EQ(d->findChild<QLabel*>("lblCurrPath")->text(), folder.path() + u'/');
    QListWidget* entries = list(*d);
    ASSERT_EQ(entries->count(), 3);
    EXPECT_EQ(entries->selectionMode(), QAbstractItemView::ExtendedSelection);

    d->cmdCopia_Click();
    EXPECT_EQ(refreshes, 0);
    for (const char* name : {"uno", "due"})
        entries->findItems(name, Qt::MatchExactly).first()->setSelected(true);
    d->cmdCopia_Click();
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
    EXPECT_EQ(t.dialogs.messages(), QStringList{QString::number(ENOMEDIUM) + "\r\n" + FileErrorOf(ENOMEDIUM).text});
    EXPECT_EQ(list(*missing)->count(), 0);

    t.dialogs.clear();
    WriteTestFile(floppy.path() + "/uno.mel", "new one");
    WriteTestFile(folder.path() + "/uno.mel", "old one");
    const auto d = dialog(floppy.path() + u'/');
    list(*d)->item(0)->setSelected(true);
    fileSystem.failing = FailingFileSystem::Write;
    fileSystem.error = ENOSPC;
    d->List1_DblClick();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"28\r\n" + FileErrorOf(ENOSPC).text});
    EXPECT_EQ(ReadTestFile(folder.path() + "/uno.mel"), "old one");
    EXPECT_EQ(refreshes, 0);
    EXPECT_FALSE(d->CopyBusy);
}

TEST_F(frmCopyFromATest, TakesItsCaptionsFromTheLanguageTable)
{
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
    d->CopyBusy = true;
    d->cmdChiudi_Click();
    EXPECT_TRUE(d->isVisible());
    d->CopyBusy = false;
    d->cmdChiudi_Click();
    EXPECT_FALSE(d->isVisible());
}

} // namespace
