/*
 * Drives MelodyFileCommands, which save, save as, save to floppy and open melodies. The commands
 * run against a FakeFilesView that records what the window is told, ScriptedDialogs that give
 * answers queued by the test, FakeDrives that list volumes, and a FailingFileSystem over real
 * temporary folders for melodies and for the floppy. Each test sets the view's fields, queues
 * answers and runs a command, then checks the files on disk, the boxes shown and the view's
 * fields. The commands remember the file the current melody was saved to or opened from, so a save
 * asks first only before replacing some other melody's file.
 */
#include "composer/files/MelodyFileCommands.h"

#include "composer/files/MelodyFiles.h"
#include "composer/files/MelodyFormat.h"
#include "core/ProgramState.h"
#include "platform/virtual/FakeDrives.h"
#include "support/FailingFileSystem.h"
#include "support/MelodyFixtures.h"
#include "support/QStringPrinter.h"
#include "support/TestFiles.h"
#include "support/ScriptedDialogs.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// The window's side, as plain fields.
struct FakeFilesView final : ComposerFilesView {
    Melody melody;
    QString Nf;
    QString lblNome;
    // The view starts as modified, so a test can see a successful save clear the mark.
    bool modified = true;
    bool browserShown = false;
    QString selected;
    int refreshes = 0;
    // One entry per setBusy call, in order, so tests can check that busy was switched on and then
    // off.
    QList<bool> busy;
    // Set only when a loaded melody is applied, so a refused file leaves it empty.
    std::optional<Melody> applied;
    int plays = 0;

    Melody currentMelody() const override { return melody; }
    QString melodyName() const override { return Nf; }
    void setMelodyName(const QString& name) override { Nf = name; }
    QString nameLabel() const override { return lblNome; }
    void setNameLabel(const QString& text) override { lblNome = text; }
    void hideModifiedMark() override { modified = false; }
    void openBrowser() override { browserShown = true; }
    QString selectedBrowserText() const override { return selected; }
    void refreshBrowser() override { ++refreshes; }
    void setBusy(bool on) override { busy.append(on); }
    // Does what a window does on a load: it takes the melody, sets both name fields to the name
    // and clears the modified mark.
    void applyLoadedMelody(const Melody& loaded, const QString& name) override
    {
        applied = loaded;
        melody = loaded;
        Nf = name;
        lblNome = name;
        modified = false;
    }
    void playMelody() override { ++plays; }
};

Melody tune(const char* notes)
{
    return SopranoMelody(notes, 0);
}

QByteArray bytesOf(const char* notes)
{
    // The exact bytes the composer writes for the tune, used as the expected contents of saved
    // files.
    return *MelodyBytes(tune(notes));
}

class MelodyFileCommandsTest : public testing::Test {
protected:
    MelodyFileCommandsTest()
    {
        // Saves go into the temporary melody folder, and the message texts are fixed strings so
        // that boxes can be compared exactly.
        t.state.folders.MelodyFolder = folder();
        MessageTexts& texts = t.state.language.Texts;
        texts.SaveAsTitle = "Salva con nome";
        texts.SaveAsPrompt = "Nome della melodia:";
        texts.MsgBadMelodyName = "Nome non valido";
        texts.MsgMelodyExists = "Esiste già: ";
        texts.MsgOverwriteQuestion = "Sovrascrivere?";
        texts.MsgSavedToFloppy = "salvato su A:";
        texts.MsgDiskFull = "Disco pieno";
        texts.MsgDiskNotReady = "Unità non pronta";
        texts.MsgMelodyFileDamaged = "File danneggiato";
        // A melody with a note, since an empty soprano makes saveAs only open the browser.
        view.melody = tune("60;");
    }

    QString folder() const { return melodies.path() + u'/'; }
    QString floppyFolder() const { return floppy.path() + u'/'; }
    QStringList shown() const { return t.dialogs.messages(); }
    // Only the yes/no boxes, for tests that count overwrite questions apart from other messages.
    QStringList questions() const
    {
        QStringList texts;
        for (const ScriptedDialogs::Shown& box : t.dialogs.shown()) {
            if (box.kind == ScriptedDialogs::Shown::Question)
                texts.append(box.text);
        }
        return texts;
    }

    TestContext t;
    QTemporaryDir melodies;
    QTemporaryDir floppy;
    FakeDrives drives;
    FailingFileSystem fileSystem;
    FakeFilesView view;
    // Members are built in declaration order, so everything this object is given already exists
    // when it is constructed.
    MelodyFileCommands commands{view, t.state.folders, t.state.language, t.dialogs, t.settings, drives, fileSystem};
};

TEST_F(MelodyFileCommandsTest, SaveAsNames)
{
    const struct {
        const char* typed;
        // The row's "written" value is empty when nothing is written; "nameAfter" is the name the
        // view must hold afterwards.
        const char* written; // "" when nothing is written
        const char* nameAfter;
        bool refused;
    } cases[] = {
        {" Inno alla gioia ", "Inno alla gioia.mel", "Inno alla gioia", false},
        {"a-b", "", "", true},
        {"../fuori", "", "", true},
        {"x?", "", "", true},
        {"", "", "", false},
    };
    for (const auto& c : cases) {
        // The view and dialogs are reset for each row, but the folder is not, so the end check
        // sees every file any row wrote.
        view.Nf.clear();
        view.lblNome.clear();
        view.modified = true;
        t.dialogs.clear();
        t.dialogs.answerInput(QString::fromUtf8(c.typed));
        commands.saveAs();
        EXPECT_TRUE(view.browserShown);
        EXPECT_EQ(view.Nf, QString::fromUtf8(c.nameAfter)) << c.typed;
        EXPECT_EQ(shown(), c.refused ? QStringList{"Nome non valido"} : QStringList()) << c.typed;
        const bool written = *c.written;
        if (written)
            EXPECT_EQ(ReadTestFile(folder() + QString::fromUtf8(c.written)), bytesOf("60;"));
        // A successful save sets the label to the fixed prefix "Salvato: " plus the name and
        // clears the modified mark.
        EXPECT_EQ(view.lblNome, written ? "Salvato: " + view.Nf : QString());
        EXPECT_EQ(view.modified, !written);
    }
    EXPECT_EQ(FolderContents(folder()), QStringList{"Inno alla gioia.mel"});
    // The folder is refreshed once, for the only row that saved.
    EXPECT_EQ(view.refreshes, 1);
}

TEST_F(MelodyFileCommandsTest, SaveAsProposesTheSelectedEntryAndKeepsANamedMelodysNameWhenRefused)
{
    view.selected = "tema";
    view.Nf = "vecchio";
    view.lblNome = "vecchio";
    t.dialogs.answerInput("tema-2");
    commands.saveAs();
    // Two boxes appear, the prompt with its title and text from MessageTexts, then the refusal of
    // "tema-2"; the refused name leaves Nf as it was.
    ASSERT_EQ(t.dialogs.shown().size(), 2u);
    EXPECT_EQ(t.dialogs.shown()[0].text, "Nome della melodia:");
    EXPECT_EQ(t.dialogs.shown()[0].title, "Salva con nome");
    EXPECT_EQ(view.Nf, "vecchio");
}

TEST_F(MelodyFileCommandsTest, SaveAsOverAnExistingMelodyAsksFirst)
{
    WriteTestFile(folder() + "tema.mel", "old");
    view.Nf = "prima";
    view.lblNome = "prima";
    t.dialogs.answerInput("tema");
    t.dialogs.answerYesNo(false);
    commands.saveAs();
    // The question joins MsgMelodyExists, the name, a CRLF and MsgOverwriteQuestion.
    EXPECT_EQ(questions(), QStringList{"Esiste già: tema\r\nSovrascrivere?"});
    EXPECT_EQ(ReadTestFile(folder() + "tema.mel"), "old");
    // Answering no writes nothing and keeps the previous name.
    EXPECT_EQ(view.Nf, "prima");

    t.dialogs.answerInput("tema");
    t.dialogs.answerYesNo(true);
    commands.saveAs();
    EXPECT_EQ(ReadTestFile(folder() + "tema.mel"), bytesOf("60;"));
    EXPECT_EQ(view.Nf, "tema");
}

TEST_F(MelodyFileCommandsTest, SaveAsWithAnEmptySopranoOnlyOpensTheBrowser)
{
    view.melody = Melody();
    commands.saveAs();
    EXPECT_TRUE(view.browserShown);
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(MelodyFileCommandsTest, SaveReplacesItsOwnFileButAsksBeforeAnotherMelodysOfItsName)
{
    t.dialogs.answerInput("tema");
    // An unnamed melody asks for a name first, as save as does.
    commands.save();
    EXPECT_EQ(ReadTestFile(folder() + "tema.mel"), bytesOf("60;"));

    view.melody = tune("62;");
    commands.save();
    EXPECT_EQ(ReadTestFile(folder() + "tema.mel"), bytesOf("62;"));
    // Replacing the file this melody was saved to asks nothing.
    EXPECT_TRUE(questions().isEmpty());

    // Browsing to another folder that holds a melody of the same name.
    QDir(melodies.path()).mkdir("altra");
    WriteTestFile(folder() + "altra/tema.mel", "other");
    // The same name in another folder is a different melody's file, so the next save must ask.
    t.state.folders.MelodyFolder = folder() + "altra/";
    t.dialogs.answerYesNo(false);
    commands.save();
    EXPECT_EQ(questions(), QStringList{"Esiste già: tema\r\nSovrascrivere?"});
    EXPECT_EQ(ReadTestFile(folder() + "altra/tema.mel"), "other");

    t.dialogs.answerYesNo(true);
    commands.save();
    EXPECT_EQ(ReadTestFile(folder() + "altra/tema.mel"), bytesOf("62;"));
    // After the yes the file there is the melody's own, so this save asks nothing and the count
    // stays at two.
    commands.save();
    EXPECT_EQ(questions().size(), 2);
}

TEST_F(MelodyFileCommandsTest, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    WriteTestFile(folder() + "tema.mel", "old");
    view.Nf = "tema";
    view.lblNome = "tema";
    // A failure at each step of writing and replacing the file.
    const FailingFileSystem::Operation failing[] = {FailingFileSystem::CreateNew, FailingFileSystem::Write,
        FailingFileSystem::Flush, FailingFileSystem::Rename};
    for (const FailingFileSystem::Operation operation : failing) {
        t.dialogs.clear();
        fileSystem.failing = operation;
        fileSystem.error = ENOSPC;
        commands.SalvaMelodia("tema");
        // The plain FileErrorText form: the error's number, a CRLF and the system's text.
        EXPECT_EQ(shown(), QStringList{"28\r\n" + FileErrorOf(ENOSPC).text}) << operation;
        EXPECT_EQ(ReadTestFile(folder() + "tema.mel"), "old");
        EXPECT_EQ(FolderContents(folder()), QStringList{"tema.mel"});
    }
    // Every save failed, so the modified mark, the label and the browser are left as they were.
    EXPECT_TRUE(view.modified);
    EXPECT_EQ(view.lblNome, "tema");
    EXPECT_EQ(view.refreshes, 0);
}

TEST_F(MelodyFileCommandsTest, SavingOverAReadOnlyMelodyIsRefusedAndReported)
{
    WriteTestFile(folder() + "tema.mel", "old");
    // The file is made read-only, and the save is expected to fail with EACCES and leave it whole.
    ASSERT_TRUE(QFile::setPermissions(folder() + "tema.mel", QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    view.Nf = "tema";
    view.lblNome = "tema";
    commands.SalvaMelodia("tema");
    EXPECT_EQ(shown(), QStringList{"13\r\n" + FileErrorOf(EACCES).text});
    EXPECT_EQ(ReadTestFile(folder() + "tema.mel"), "old");
    EXPECT_EQ(FolderContents(folder()), QStringList{"tema.mel"});
    EXPECT_TRUE(view.modified);
    EXPECT_EQ(view.lblNome, "tema");
}

TEST_F(MelodyFileCommandsTest, SavingIntoAFolderThatIsGoneIsReported)
{
    // A melody folder that no longer exists gives ENOENT and leaves the melody marked modified.
    t.state.folders.MelodyFolder = folder() + "gone/";
    commands.SalvaMelodia("tema");
    EXPECT_EQ(shown(), QStringList{"2\r\n" + FileErrorOf(ENOENT).text});
    EXPECT_TRUE(view.modified);
}

TEST_F(MelodyFileCommandsTest, SaveToFloppyWritesTheSameBytesOnA)
{
    // The floppy is found through the FloppyFolder setting.
    t.writeSettings({{"FloppyFolder", floppyFolder()}});
    view.Nf = "tema";
    view.lblNome = "tema";
    commands.saveToFloppy();
    EXPECT_EQ(ReadTestFile(floppyFolder() + "tema.mel"), bytesOf("60;"));
    EXPECT_EQ(shown(), QStringList{"tema.mel\r\nsalvato su A:"});
    EXPECT_FALSE(view.modified);
    // Saving to the floppy clears the modified mark but leaves the label and the melody folder
    // untouched, with busy switched on and then off.
    EXPECT_EQ(view.lblNome, "tema");
    EXPECT_EQ(view.refreshes, 0);
    EXPECT_EQ(view.busy, QList<bool>({true, false}));
    EXPECT_EQ(FolderContents(folder()), QStringList());
}

TEST_F(MelodyFileCommandsTest, SaveToFloppyAsksAnUnnamedMelodysNameAndEmptiesARefusedOne)
{
    // With no FloppyFolder setting, the floppy is the listed volume marked true.
    drives.volumes = {{"/", false}, {floppyFolder(), true}};
    t.dialogs.answerInput(" nuova ");
    commands.saveToFloppy();
    // The typed name is trimmed and kept as the melody's name.
    EXPECT_EQ(view.Nf, "nuova");
    EXPECT_EQ(ReadTestFile(floppyFolder() + "nuova.mel"), bytesOf("60;"));

    view.Nf = "a.b";
    t.dialogs.clear();
    commands.saveToFloppy();
    // A refused name that was already set is emptied, and the refusal is shown.
    EXPECT_EQ(view.Nf, "");
    EXPECT_EQ(shown(), QStringList{"Nome non valido"});
}

TEST_F(MelodyFileCommandsTest, FloppyErrors)
{
    view.Nf = "tema";
    commands.saveToFloppy();
    // With no setting and no volumes there is no floppy, which shows the not-ready message.
    EXPECT_EQ(shown(), QStringList{"Errore: 71\r\n\r\nUnità non pronta"});
    EXPECT_TRUE(view.modified);

    drives.volumes = {{floppyFolder(), true}};
    WriteTestFile(floppyFolder() + "tema.mel", "old");
    const struct {
        int error;
        QString shown;
    } cases[] = {
        {ENOSPC, "Errore: 61\r\n\r\nDisco pieno"},
        {EIO, "Errore: 5\r\n\r\n" + FileErrorOf(EIO).text},
    };
    // Writes fail from here on, with each row's error.
    fileSystem.failing = FailingFileSystem::Write;
    for (const auto& c : cases) {
        t.dialogs.clear();
        fileSystem.error = c.error;
        commands.saveToFloppy();
        EXPECT_EQ(shown(), QStringList{c.shown});
        EXPECT_EQ(ReadTestFile(floppyFolder() + "tema.mel"), "old");
        // A failed write to the floppy keeps its old file and leaves nothing else there.
        EXPECT_EQ(FolderContents(floppyFolder()), QStringList{"tema.mel"});
    }
    EXPECT_TRUE(view.modified);
    // Busy is switched off again even after a failure.
    EXPECT_EQ(view.busy.last(), false);
}

TEST_F(MelodyFileCommandsTest, OpeningAMelodyAppliesOnlyAWholeFileThenPlays)
{
    WriteTestFile(folder() + "buona.mel", bytesOf("64;"));
    WriteTestFile(folder() + "rotta.mel", "60;\r\n1;\r\nn;\r\n 60 \r\n");
    commands.openEntry({BrowserEntry::Melody, "rotta", "rotta.mel"});
    EXPECT_EQ(shown(), QStringList{"File danneggiato\r\nriga 5"});
    EXPECT_FALSE(view.applied);
    commands.openEntry({BrowserEntry::Melody, "gone", "gone.mel"});
    EXPECT_EQ(shown().last(), "2\r\n" + FileErrorOf(ENOENT).text);
    // Neither the damaged nor the missing file was applied or played.
    EXPECT_EQ(view.plays, 0);

    commands.openEntry({BrowserEntry::Melody, "buona", "buona.mel"});
    ASSERT_TRUE(view.applied);
    EXPECT_EQ(*view.applied, tune("64;"));
    EXPECT_EQ(view.Nf, "buona");
    // Only a whole file is applied, and it is then played once.
    EXPECT_EQ(view.plays, 1);

    // The opened file is the melody's own: saving it asks nothing.
    commands.save();
    EXPECT_TRUE(questions().isEmpty());
    // Forgetting the file means the melody no longer owns "buona.mel", so the next save asks
    // before replacing it.
    commands.forgetMelodyFile();
    t.dialogs.answerYesNo(false);
    commands.save();
    EXPECT_EQ(questions().size(), 1);
}

TEST_F(MelodyFileCommandsTest, FolderEntriesMoveTheBrowser)
{
    commands.openEntry({BrowserEntry::Folder, "sub", "sub"});
    // A folder entry moves into it by appending its file name and a slash.
    EXPECT_EQ(t.state.folders.MelodyFolder, folder() + "sub/");
    commands.openEntry({BrowserEntry::Parent, "..", ""});
    EXPECT_EQ(t.state.folders.MelodyFolder, folder());
    // Each move refreshes the browser once.
    EXPECT_EQ(view.refreshes, 2);
}

} // namespace
