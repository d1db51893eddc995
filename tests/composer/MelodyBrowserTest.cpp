/*
 * Drives the melody browser panel through its click handlers and compares what it lists, what
 * boxes it shows and what it leaves on disk. Each test builds a bare panel of named controls and
 * collects them into MelodyBrowserControls. It then runs the browser against a temporary folder
 * with a fake host, fake drives, a file system that can be set to fail and dialogs answered in
 * advance through the test context. Folders list as FolderMark and a space before the name, and
 * melodies list without their extension.
 */
#include "composer/MelodyBrowser.h"

#include "composer/files/FileNames.h"
#include "composer/files/MelodyFiles.h"
#include "core/ProgramState.h"
#include "platform/virtual/FakeDrives.h"
#include "support/FailingFileSystem.h"
#include "support/QStringPrinter.h"
#include "support/TestContext.h"
#include "support/TestFiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Answers whether a melody is playing, counts requests to focus the play button and records every
// entry the browser opens.
struct FakeHost final : MelodyBrowserHost {
    bool isPlaying = false;
    int focused = 0;
    QList<BrowserEntry> opened;
    bool playing() const override { return isPlaying; }
    void focusPlayButton() override { ++focused; }
    void openEntry(const BrowserEntry& entry) override { opened.append(entry); }
};

// The panel as the composer builds it.
QWidget* panel()
{
    auto* frame = new QWidget;
    frame->setObjectName("Fr2");
    new QLabel(frame);
    frame->findChild<QLabel*>()->setObjectName("lblPercorso");
    (new QComboBox(frame))->setObjectName("cmbDrive");
    (new QListWidget(frame))->setObjectName("List1");
    // The browser's controls are collected from the frame by these object names, so a renamed
    // button here leaves that control unfound.
    for (const char* name : {"cmdEseguiFile", "cmdMkdir", "cmdDelete", "cmdRename", "cmdD", "cmdChiudi"})
        (new QPushButton(frame))->setObjectName(name);
    // Starts hidden so the opening test can see mnuApri_Click show it.
    frame->hide();
    return frame;
}

class MelodyBrowserTest : public testing::Test {
protected:
    MelodyBrowserTest()
    {
        // One drive, the file-system root. Tests that need a second drive append the temporary
        // folder.
        drives.volumes = {{"/", false}};
        t.state.folders.MelodyFolder = root();
        // Fixed texts let the expected boxes be exact strings: prefixes are joined with the name,
        // as in "Esiste già: Nuova" or "Eliminare la cartella vuota ?".
        MessageTexts& texts = t.state.language.Texts;
        texts.NewFolderPrompt = "Nome della cartella:";
        texts.NewFolderTitle = "Nuova cartella";
        texts.MsgBadFolderName = "Nome di cartella non valido";
        texts.MsgFolderExists = "Esiste già: ";
        texts.DeleteFolderQuestion = "Eliminare la cartella ";
        texts.MsgFolderNotEmpty = "La cartella non è vuota";
        texts.DeleteMelodyQuestion = "Eliminare la melodia ";
        texts.MsgMelodyNameExists = "Nome già usato: ";
        texts.MsgBadNewName = "Nome non valido";
        texts.RenameMelodyTitle = "Rinomina";
        texts.RenamePrompt = "Nuovo nome:";
    }

    // With its trailing slash, the form in which MelodyFolder is kept and compared.
    QString root() const { return disk.path() + u'/'; }
    void file(const QString& name) const
    {
        QFile created(root() + name);
        // An ASSERT in a void helper only leaves the helper, so the test goes on after a failed
        // create.
        ASSERT_TRUE(created.open(QIODevice::WriteOnly));
    }
    void subfolder(const QString& name) const { ASSERT_TRUE(QDir(disk.path()).mkpath(name)); }
    QListWidget* list() const { return controls.List1; }
    QStringList listed() const
    {
        QStringList texts;
        for (int row = 0; row < list()->count(); ++row)
            texts.append(list()->item(row)->text());
        return texts;
    }
    void select(const QString& text)
    {
        const QList<QListWidgetItem*> found = list()->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list()->setCurrentItem(found.first());
    }
    QStringList onDisk(const QString& folder = {}) const
    {
        // Sorted by name with letter case counted, so "Tema nuovo.mel" comes before "altro.mel".
        return QDir(root() + folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Members start in this order: the frame before its controls are found, and the controls
    // before the browser that takes them.
    TestContext t;
    QTemporaryDir disk;
    FakeDrives drives;
    FailingFileSystem fileSystem;
    FakeHost host;
    std::unique_ptr<QWidget> frame{panel()};
    MelodyBrowserControls controls = MelodyBrowserControls::find(frame.get());
    MelodyBrowser browser{controls, host, t.ctx, drives, fileSystem};
};

const QString Mark = QString(FolderMark) + u' ';

TEST_F(MelodyBrowserTest, OpeningShowsThePanelTheDrivesAndTheFolder)
{
    subfolder("Canti");
    file("Tema.mel");
    t.state.folders.MelodyFolder = root() + "Canti/";
    drives.volumes.append({root(), true});
    browser.mnuApri_Click();
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(controls.cmbDrive->count(), 2);
    EXPECT_EQ(controls.cmbDrive->currentText(), root());
    // The folder as it is named on disk, in its own letter case.
    EXPECT_EQ(controls.lblPercorso->text(), root() + "Canti/");
    EXPECT_EQ(controls.lblPercorso->toolTip(), u' ' + root() + "Canti/" + u' ');
    EXPECT_EQ(listed(), QStringList{Mark + ".."});

    // Already open with a filled list: nothing to do.
    t.state.folders.MelodyFolder = root();
    // The list still holds only "..", not the root's "Canti" folder.
    browser.mnuApri_Click();
    EXPECT_EQ(listed(), QStringList{Mark + ".."});

    browser.cmdChiudi_Click();
    EXPECT_TRUE(frame->isHidden());
    // Closing the panel hands focus back to the host's play button once.
    EXPECT_EQ(host.focused, 1);
}

TEST_F(MelodyBrowserTest, ChoosingADriveListsItsRootWithoutParent)
{
    subfolder("b");
    file("z.mel");
    t.state.folders.MelodyFolder = "/";
    drives.volumes.append({root(), true});
    browser.ListaD();
    EXPECT_EQ(controls.cmbDrive->currentText(), "/");
    controls.cmbDrive->setCurrentIndex(1);
    // Index 1 is the appended temporary folder. At a drive's root the list has no ".." entry, and
    // folders come before melodies.
    browser.cmbdrive_Click();
    EXPECT_EQ(t.state.folders.MelodyFolder, root());
    EXPECT_EQ(listed(), QStringList({Mark + "b", "z"}));
}

TEST_F(MelodyBrowserTest, TheDemoButtonGoesToTheProgramsDemoFolder)
{
    // Relies on the test context's program folder holding Melodie/Demo with its demo melody.
    browser.cmdD_Click();
    EXPECT_EQ(t.state.folders.MelodyFolder, t.ctx.programPath("Melodie/Demo/"));
    EXPECT_TRUE(listed().contains("Inno alla gioia")) << listed().join(", ").toStdString();
}

TEST_F(MelodyBrowserTest, WhilePlayingTheListsStayAsTheyAre)
{
    file("a.mel");
    browser.ListaFD();
    file("b.mel");
    host.isPlaying = true;
    // While the host is playing, neither list is refreshed: b.mel stays unlisted and the drive box
    // stays empty. The double click and delete below do nothing either.
    browser.ListaFD();
    browser.ListaD();
    EXPECT_EQ(listed(), QStringList({Mark + "..", "a"}));
    EXPECT_EQ(controls.cmbDrive->count(), 0);
    select("a");
    browser.List1_DblClick();
    browser.cmdDelete_Click();
    EXPECT_TRUE(host.opened.isEmpty());
    EXPECT_EQ(onDisk(), QStringList({"a.mel", "b.mel"}));
}

TEST_F(MelodyBrowserTest, PlayOpensTheSelectedEntryWithItsKindAndFile)
{
    file(Mark + "x.mel");
    subfolder("x");
    browser.ListaFD();
    // The melody file named with the mark and the folder "x" show the same text. Folders list
    // first, so row 1 is the folder and row 2 is the melody.
    EXPECT_EQ(listed(), QStringList({Mark + "..", Mark + "x", Mark + "x"}));
    list()->setCurrentRow(2);
    browser.cmdEseguiFile_Click();
    list()->setCurrentRow(1);
    browser.List1_DblClick();
    // An entry carries its kind, its listed name without the mark or extension, and its file name.
    EXPECT_EQ(host.opened, QList<BrowserEntry>({{BrowserEntry::Melody, Mark + "x", Mark + "x.mel"},
                               {BrowserEntry::Folder, "x", "x"}}));
    list()->clearSelection();
    // With nothing selected, play opens nothing.
    browser.cmdEseguiFile_Click();
    EXPECT_EQ(host.opened.size(), 2);
}

TEST_F(MelodyBrowserTest, NewFolderBoxes)
{
    file("nuova");
    const struct {
        const char* typed;
        QStringList messages;
    } cases[] = {
        {"", {}},
        {"x?", {"Nome di cartella non valido"}},
        {"Nuova", {"Esiste già: Nuova"}},
        {" Canti ", {}},
    };
    for (const auto& c : cases) {
        t.dialogs.clear();
        t.dialogs.answerInput(c.typed);
        browser.cmdMkdir_Click();
        EXPECT_EQ(t.dialogs.messages(), c.messages) << c.typed;
    }
    EXPECT_EQ(t.dialogs.shown().front().title, "Nuova cartella");
    EXPECT_EQ(onDisk(), QStringList({"Canti", "nuova"}));
    // The file "nuova" has no melody extension and is not listed.
    EXPECT_EQ(listed(), QStringList({Mark + "..", Mark + "Canti"}));

    fileSystem.failing = FailingFileSystem::MakeFolder;
    fileSystem.error = EACCES;
    t.dialogs.clear();
    t.dialogs.answerInput("Altra");
    browser.cmdMkdir_Click();
    // A failed folder creation reports the error's number and its text on two lines.
    EXPECT_EQ(t.dialogs.messages(), QStringList{"13\r\n" + FileErrorOf(EACCES).text});
}

TEST_F(MelodyBrowserTest, DeleteAsksForEmptyFoldersAndMelodiesOnly)
{
    subfolder("vuota");
    subfolder("piena");
    file("piena/leggimi.txt");
    file("tema.mel");
    browser.ListaFD();

    select(Mark + "..");
    // Deleting ".." asks nothing and only returns focus to the play button.
    browser.cmdDelete_Click();
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_EQ(host.focused, 1);

    select(Mark + "piena");
    browser.cmdDelete_Click();
    // A folder with anything inside is refused with a message before any question.
    EXPECT_EQ(t.dialogs.messages(), QStringList{"La cartella non è vuota"});

    t.dialogs.clear();
    select(Mark + "vuota");
    t.dialogs.answerYesNo(false);
    browser.cmdDelete_Click();
    select("tema");
    t.dialogs.answerYesNo(true);
    browser.cmdDelete_Click();
    ASSERT_EQ(t.dialogs.shown().size(), 2u);
    EXPECT_EQ(t.dialogs.shown()[0].text, "Eliminare la cartella vuota ?");
    EXPECT_EQ(t.dialogs.shown()[1].text, "Eliminare la melodia tema ?");
    EXPECT_EQ(onDisk(), QStringList({"piena", "vuota"}));
    EXPECT_EQ(listed(), QStringList({Mark + "..", Mark + "piena", Mark + "vuota"}));

    select(Mark + "vuota");
    t.dialogs.answerYesNo(true);
    browser.cmdDelete_Click();
    EXPECT_EQ(onDisk(), QStringList{"piena"});
    // Each of the five delete clicks here, refusals included, ends by focusing the play button.
    EXPECT_EQ(host.focused, 5);
}

TEST_F(MelodyBrowserTest, NamesThatAreNoUtf8AreShownAsTheyDecodeAndActedOnByTheirBytes)
{
    const QByteArray folder = QFile::encodeName(root()) + "vecchi\xe0/";
    MakeRawNamedFolder(folder);
    WriteRawNamedFile(folder + "caf\xe9.mel", "one");
    WriteRawNamedFile(folder + "t\xe8.mel", "two");
    t.state.folders.MelodyFolder = FileNameFromBytes(folder);
    browser.ListaFD();
    const QString unreadable = QString(QChar(0xFFFD));
    // Bytes that are not valid UTF-8 show as U+FFFD in the path label and in the list.
    EXPECT_EQ(controls.lblPercorso->text(), root() + QStringLiteral("vecchi") + unreadable + u'/');
    EXPECT_EQ(listed(), QStringList({Mark + "..", QStringLiteral("caf") + unreadable, QStringLiteral("t") + unreadable}));

    select(QStringLiteral("t") + unreadable);
    browser.cmdEseguiFile_Click();
    ASSERT_EQ(host.opened.size(), 1);
    // Opening passes the file's own bytes, not the decoded text.
    EXPECT_EQ(FileNameBytes(host.opened[0].fileName), "t\xe8.mel");

    select(QStringLiteral("caf") + unreadable);
    t.dialogs.answerInput(QString::fromUtf8("Caffè"));
    browser.cmdRename_Click();
    // The new name is written as UTF-8 and the file's contents move with it.
    EXPECT_EQ(RawFolderContents(folder), (QList<QByteArray>{"Caff\xc3\xa8.mel", "t\xe8.mel"}));
    EXPECT_EQ(ReadRawNamedFile(folder + "Caff\xc3\xa8.mel"), "one");

    select(QStringLiteral("t") + unreadable);
    t.dialogs.answerYesNo(true);
    browser.cmdDelete_Click();
    EXPECT_EQ(t.dialogs.shown().back().text, QStringLiteral("Eliminare la melodia t") + unreadable + QStringLiteral(" ?"));
    EXPECT_EQ(RawFolderContents(folder), QList<QByteArray>{"Caff\xc3\xa8.mel"});
    EXPECT_EQ(listed(), QStringList({Mark + "..", QString::fromUtf8("Caffè")}));
    EXPECT_EQ(t.dialogs.messages(), QStringList());
}

TEST_F(MelodyBrowserTest, RenameBoxes)
{
    file("tema.mel");
    file("altro.mel");
    subfolder("cartella");
    browser.ListaFD();
    select(Mark + "cartella");
    browser.cmdRename_Click();
    // Renaming a folder shows no box at all.
    EXPECT_TRUE(t.dialogs.shown().empty());

    const struct {
        const char* typed;
        QStringList messages;
    } cases[] = {
        {"tema", {"Nome già usato: tema"}},
        {"altro", {"Nome già usato: altro"}},
        {"a.b", {"Nome non valido"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        t.dialogs.clear();
        select("tema");
        t.dialogs.answerInput(c.typed);
        browser.cmdRename_Click();
        EXPECT_EQ(t.dialogs.messages(), c.messages) << c.typed;
        ASSERT_FALSE(t.dialogs.shown().empty());
        EXPECT_EQ(t.dialogs.shown().front().text, "Nuovo nome:");
        EXPECT_EQ(t.dialogs.shown().front().title, "Rinomina");
    }
    select("tema");
    t.dialogs.answerInput("Tema nuovo");
    browser.cmdRename_Click();
    EXPECT_EQ(onDisk(), QStringList({"Tema nuovo.mel", "altro.mel", "cartella"}));
    // On disk the order counts letter case, but the list puts "altro" before "Tema nuovo", so the
    // listing ignores case.
    EXPECT_EQ(listed(), QStringList({Mark + "..", Mark + "cartella", "altro", "Tema nuovo"}));
}

} // namespace
