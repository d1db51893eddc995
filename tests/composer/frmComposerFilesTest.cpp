/*
 * Drives the composer window's file handling end to end: the file menu, opening demo melodies and
 * files written into a temporary folder, damaged or unusual files, saving, and playing each demo
 * through. ComposerFilesTest sets the language texts the tests compare against. It opens entries
 * by selecting their exact text in the window's list and running cmdEseguiFile_Click, and it reads
 * program changes back from the recorded MIDI messages. Most tests point
 * t.state.folders.MelodyFolder at the fixture's QTemporaryDir, with a trailing slash, before
 * mnuApri_Click, so the list shows that folder. DemoPlaybackTest reuses the same fixture with each
 * demo name as its parameter.
 */
#include "ComposerFixture.h"

#include "composer/files/FileNames.h"
#include "composer/files/MelodyFiles.h"
#include "composer/files/MelodyFolder.h"
#include "core/ProgramState.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>

#include <map>

#include <sys/stat.h>

namespace {

struct ComposerFilesTest : ComposerFixture {
    // Sets the texts before each test body, so that dialog messages and the rebuilt whole-piece
    // bookmark can be compared as literal strings.
    ComposerFilesTest()
    {
        // The damaged-file box is expected as this text, then CR LF, then "riga" and the line
        // number.
        t.state.language.Texts.MsgMelodyFileDamaged = QStringLiteral("File danneggiato");
        t.state.language.Texts.SaveAsPrompt = QStringLiteral("Nome:");
        // Item 0 of the bookmarks is rebuilt in the language in use when the soprano is read.
        t.state.language.Texts.WholePieceBookmarkName = QStringLiteral(" Intero brano");
    }

    QListWidget* list() const { return control<QListWidget>(QStringLiteral("List1")); }
    // Selects the one list item whose text matches exactly and runs it as the open button would.
    // ASSERT_EQ in a void helper returns only from the helper, so a missing or duplicated entry
    // fails the test while the caller goes on.
    void open(const QString& entry)
    {
        const QList<QListWidgetItem*> found = list()->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        list()->setCurrentItem(found.first());
        window->cmdEseguiFile_Click();
    }
    // Opens the file list, switches it with cmdD_Click to the listing the demos are picked from,
    // then opens the named demo.
    void openDemo(const QString& name)
    {
        window->mnuApri_Click();
        window->cmdD_Click();
        open(name);
    }
    // Program changes as (channel, program).
    std::vector<std::pair<int, int>> programChanges() const
    {
        std::vector<std::pair<int, int>> found;
        // A program change has 0xC in the high nibble of its status byte and the channel in the
        // low nibble, so status 0xC3 with data1 58 becomes (3, 58).
        for (const Event& e : messages()) {
            if ((e.status() & 0xF0) == 0xC0)
                found.emplace_back(e.status() & 0x0F, e.data1());
        }
        return found;
    }

    // Deleted with the fixture, so files a test writes or saves there never outlast it.
    QTemporaryDir folder;
};

TEST_F(ComposerFilesTest, TheFileMenuHoldsItsItemsInOrder)
{
    QStringList names;
    // Separators are recorded as "-" so the check also fixes where they fall between the named
    // actions.
    for (const QAction* action : control<QMenu>(QStringLiteral("file"))->actions())
        names.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(names, QStringList({"mnuApri", "mnuSalva", "mnuSaveAs", "-", "mnuSalvaA", "mnuCopyFromA", "-",
                         "mnuChiudi"}));
}

TEST_F(ComposerFilesTest, OpeningTheChoraleTakesOverEveryVoiceUnmodifiedAndNamed)
{
    openDemo(QStringLiteral("Corale Old Hundredth"));
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_EQ(window->Nf, "Corale Old Hundredth");
    EXPECT_EQ(text(QStringLiteral("lblNome")), "Corale Old Hundredth");
    EXPECT_FALSE(modified());
    EXPECT_FALSE(window->LoadingMelody);
    for (const VoiceIndex v : {Soprano, Contralto, Tenore, Basso})
        EXPECT_FALSE(voice(v).isEmpty()) << v;
    EXPECT_EQ(voice(Soprano).NoteCount(), 32);
    EXPECT_EQ(text(QStringLiteral("lblNt")), "32");
    EXPECT_EQ(text(QStringLiteral("lblNini")), "1");
    EXPECT_EQ(text(QStringLiteral("lblNfine")), "32");
    EXPECT_EQ(text(QStringLiteral("lblNfineT")), "33");
    EXPECT_EQ(control<QScrollBar>(QStringLiteral("Slider1"))->value(), 72);
    // Channels 0 to 3 each get one program change, and the fourth voice's program shows in
    // lblInstr(3) as "58-Tuba".
    EXPECT_EQ(programChanges(), (std::vector<std::pair<int, int>>{{0, 52}, {1, 53}, {2, 57}, {3, 58}}));
    EXPECT_EQ(text(QStringLiteral("lblInstr(3)")), "58-Tuba");
    EXPECT_EQ(control<QListWidget>(QStringLiteral("lstBookMark"))->count(), 3);
    EXPECT_FALSE(control(QStringLiteral("frBookMark"))->isHidden());
    EXPECT_EQ(window->score.VoceAtt, Soprano);

    // Saved again elsewhere, the file comes out byte for byte.
    t.state.folders.MelodyFolder = folder.path() + u'/';
    // Scripts the answer to the next input box, which Save As takes as the file name, so the copy
    // lands as copia.mel in the temporary folder.
    t.dialogs.answerInput(QStringLiteral("copia"));
    window->mnuSaveAs_Click();
    // Comparing bytes with the shipped demo under the program path shows that loading and saving
    // again neither loses nor adds anything.
    EXPECT_EQ(ReadTestFile(folder.path() + "/copia.mel"),
        ReadTestFile(t.ctx.programPath(QStringLiteral("Melodie/Demo/Corale Old Hundredth.mel"))));
    EXPECT_EQ(text(QStringLiteral("lblNome")), "Salvato: copia");
}

TEST_F(ComposerFilesTest, AMetronomeLineSetsTheBarButNotWhetherItClicks)
{
    openDemo(QStringLiteral("Inno alla gioia"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("Pulsazioni"))->currentText(), "4");
    EXPECT_EQ(control<QComboBox>(QStringLiteral("DurataPulsazioni"))->currentText(), "4");
    EXPECT_EQ(control<QScrollBar>(QStringLiteral("InizioPuls"))->value(), 1);
    EXPECT_FALSE(window->MetroOn);
    EXPECT_EQ(voice(Tenore).NoteString, "");
    EXPECT_EQ(text(QStringLiteral("lblInstr(2)")), text(QStringLiteral("lblInstr(1)")));
}

TEST_F(ComposerFilesTest, ADamagedFileLeavesTheWindowAsItWas)
{
    const QString path = folder.path() + QStringLiteral("/rotta.mel");
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("60;62;\r\n1;\r\nn;n;\r\n 60 \r\n 0 \r\n");
    damaged.close();
    // A note inserted and a name set beforehand give the window content, a name and a modified
    // state to compare after the failed open.
    window->cmdInsNota_Click();
    window->Nf = QStringLiteral("mia");
    const Voice before = voice(Soprano);
    t.state.folders.MelodyFolder = folder.path() + u'/';
    window->mnuApri_Click();
    open(QStringLiteral("rotta"));
    EXPECT_EQ(t.dialogs.messages(), QStringList{"File danneggiato\r\nriga 2"});
    EXPECT_EQ(voice(Soprano), before);
    EXPECT_EQ(window->Nf, "mia");
    EXPECT_TRUE(modified());
    EXPECT_FALSE(window->LoadingMelody);
}

TEST_F(ComposerFilesTest, AMelodyWithStaleBookmarksIsSavedAfterAnInsertAndOpensAgain)
{
    // A table saved with CR CR LF line ends leaves a CR in the whole-piece name.
    t.state.language.Texts.WholePieceBookmarkName = QStringLiteral(" Intero brano\r");
    // The bookmark line holds entries of start, end and name separated by byte 0xF7, which reads
    // back as ÷; the second entry's end lies far past the three notes.
    WriteTestFile(folder.path() + "/vecchia.mel",
        "60;62;64;\r\n1;1;1;\r\nn;n;n;\r\n 60 \r\n 0 \r\n"
        "1 \xf7 3 \xf7 Intero brano;2 \xf7 999999999 \xf7 vecchio;\r\n");
    t.state.folders.MelodyFolder = folder.path() + u'/';
    window->mnuApri_Click();
    open(QStringLiteral("vecchia"));
    // Inserting a note at step 1 lengthens the piece from 3 to 4 notes. After saving and
    // reopening, the whole-piece bookmark reads 1 ÷ 4, and the one that started at 2 starts at 3
    // while keeping its end of 999999999.
    window->lblStep_Click(1);
    window->cmdInsertNote_Click();
    ASSERT_EQ(voice(Soprano).NoteCount(), 4);
    window->mnuSalva_Click();
    EXPECT_TRUE(t.dialogs.shown().empty()) << t.dialogs.messages().join(u'|').toStdString();

    window->cmdReset_Click();
    open(QStringLiteral("vecchia"));
    EXPECT_TRUE(t.dialogs.shown().empty()) << t.dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(voice(Soprano).NoteCount(), 4);
    auto* bookmarks = control<QListWidget>(QStringLiteral("lstBookMark"));
    ASSERT_EQ(bookmarks->count(), 2);
    // The CR at the end of the language text does not reach item 0.
    EXPECT_EQ(bookmarks->item(0)->text(), QString::fromUtf8("1 ÷ 4 ÷ Intero brano"));
    EXPECT_EQ(bookmarks->item(1)->text(), QString::fromUtf8("3 ÷ 999999999 ÷ vecchio"));
}

TEST_F(ComposerFilesTest, AFolderAndAMelodyNamedInLatin1OpenSaveInPlaceAndStayCurrent)
{
    // Names as a memory card mounted with an 8-bit character set gives them.
    const QByteArray root = QFile::encodeName(folder.path()) + '/';
    // Bytes 0xE0 here and 0xE9 below are not valid UTF-8 where they stand, so the list shows
    // U+FFFD in their place.
    const QByteArray old = root + "vecchi\xe0/";
    MakeRawNamedFolder(old);
    WriteRawNamedFile(old + "caf\xe9.mel", "60;62;\r\n1;1;\r\nn;n;\r\n 60 \r\n 0 \r\n");
    t.state.folders.MelodyFolder = folder.path() + u'/';
    window->mnuApri_Click();
    const QString unreadable = QString(QChar(0xFFFD));
    // Folder entries are listed after FolderMark and a space, and opening one makes it the current
    // path.
    open(QString(FolderMark) + QStringLiteral(" vecchi") + unreadable);
    EXPECT_EQ(text(QStringLiteral("lblPercorso")), folder.path() + QStringLiteral("/vecchi") + unreadable + u'/');
    open(QStringLiteral("caf") + unreadable);
    EXPECT_TRUE(t.dialogs.shown().empty()) << t.dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(voice(Soprano).NoteString, "60;62;");
    EXPECT_EQ(text(QStringLiteral("lblNome")), QStringLiteral("caf") + unreadable);

    // Save replaces the file the melody came from, not one named after the shown text.
    enter({64});
    window->mnuSalva_Click();
    EXPECT_TRUE(t.dialogs.shown().empty()) << t.dialogs.messages().join(u'|').toStdString();
    // Only the original raw-named file remains, so nothing was written under a name built from the
    // U+FFFD text.
    EXPECT_EQ(RawFolderContents(old), QList<QByteArray>{"caf\xe9.mel"});
    EXPECT_TRUE(ReadRawNamedFile(old + "caf\xe9.mel").startsWith("60;62;64;\r\n"));

    // The folder comes back at the next opening with its own bytes.
    ASSERT_TRUE(window->close());
    ComposerFixture::open();
    EXPECT_EQ(FileNameBytes(t.state.folders.MelodyFolder), old);
    window->mnuApri_Click();
    EXPECT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->item(1)->text(), QStringLiteral("caf") + unreadable);
}

TEST_F(ComposerFilesTest, APipeOrAHugeFileInPlaceOfAMelodyIsRefusedAtOnceAsDamaged)
{
    // Written as plain files first, so that mnuApri_Click lists all three names; two are then
    // replaced behind the list's back.
    for (const char* name : {"rotta", "tubo", "enorme"})
        WriteTestFile(folder.path() + u'/' + QLatin1String(name) + ".mel", "x;\r\n");
    t.state.folders.MelodyFolder = folder.path() + u'/';
    window->mnuApri_Click();
    // Put in place of listed melodies, as another program might.
    ASSERT_TRUE(QFile::remove(folder.path() + "/tubo.mel"));
    // A FIFO with no writer would hold up any open for reading, so reaching the damaged message
    // shows the file is refused without being read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.path() + "/tubo.mel").constData(), 0644), 0);
    QFile huge(folder.path() + "/enorme.mel");
    // One byte over LargestMelodyFile; QFile::resize fills the grown part with zero bytes.
    ASSERT_TRUE(huge.resize(LargestMelodyFile + 1));
    window->cmdInsNota_Click();
    const Voice before = voice(Soprano);

    open(QStringLiteral("rotta"));
    const QStringList damagedAtLine1 = t.dialogs.messages();
    ASSERT_EQ(damagedAtLine1.size(), 1);
    for (const char* name : {"tubo", "enorme"}) {
        t.dialogs.clear();
        open(QString::fromLatin1(name));
        EXPECT_EQ(t.dialogs.messages(), damagedAtLine1) << name;
        EXPECT_EQ(voice(Soprano), before) << name;
    }
}

TEST_F(ComposerFilesTest, AnEmptySopranoLoadsEmptyWithTheOtherVoicesAndPlaysNothing)
{
    // Three empty lines leave the soprano empty, while the later "basso" section carries two bass
    // notes.
    WriteTestFile(folder.path() + "/bassi.mel", "\r\n\r\n\r\n 60 \r\n 0 \r\nbasso;32\r\n36;38;\r\n1;1;\r\nn;n;\r\n");
    t.state.folders.MelodyFolder = folder.path() + u'/';
    window->mnuApri_Click();
    open(QStringLiteral("bassi"));
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_TRUE(voice(Soprano).isEmpty());
    EXPECT_EQ(voice(Basso).NoteCount(), 2);
    EXPECT_EQ(window->Nf, "bassi");
    for (const char* label : {"lblNt", "lblNini", "lblNfine"})
        EXPECT_FALSE(text(QString::fromLatin1(label)).contains(u'-')) << label;
    // Velocity 0 on every note message across channels 1 to 4 means that nothing was started, at
    // most released.
    for (int channel = 1; channel <= 4; ++channel) {
        for (const auto& [time, note, velocity] : notes(channel))
            EXPECT_EQ(velocity, 0) << "channel " << channel << " note " << note;
    }
    EXPECT_EQ(text(QStringLiteral("cmdPlay")), "Play");
}

TEST_F(ComposerFilesTest, SaveAfterResetAsksBeforeReplacingTheFileTheOldMelodyCameFrom)
{
    t.state.folders.MelodyFolder = folder.path() + u'/';
    window->cmdInsNota_Click();
    // The first save has no name and asks for one; "tema" names tema.mel, and afterwards the
    // melody is no longer modified.
    t.dialogs.answerInput(QStringLiteral("tema"));
    window->mnuSalva_Click();
    const QByteArray saved = ReadTestFile(folder.path() + "/tema.mel");
    EXPECT_FALSE(modified());

    window->cmdReset_Click();
    window->cmdInsPausa_Click();
    // After the reset and a rest, setting Nf to the old name makes mnuSalvaCont_Click aim at the
    // file the first melody was saved in.
    window->Nf = QStringLiteral("tema");
    window->mnuSalvaCont_Click();
    // The file keeps its first bytes and the last box shown is a question.
    EXPECT_EQ(ReadTestFile(folder.path() + "/tema.mel"), saved);
    ASSERT_FALSE(t.dialogs.shown().empty());
    EXPECT_EQ(t.dialogs.shown().back().kind, ScriptedDialogs::Shown::Question);
}

} // namespace

namespace {

struct DemoPlaybackTest : ComposerFilesTest, ::testing::WithParamInterface<const char*> {};

// Every note that sounded on a voice's channel was released by its end.
TEST_P(DemoPlaybackTest, EachDemoOpensWithoutABoxAndPlaysToItsEnd)
{
    openDemo(QString::fromUtf8(GetParam()));
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_EQ(text(QStringLiteral("cmdPlay")), "Play");
    EXPECT_FALSE(window->LoadingMelody);
    int notes = 0;
    for (int channel = 1; channel <= 4; ++channel) {
        // Per-note count of start messages not yet matched by a velocity-0 message.
        std::map<int, int> sounding;
        for (const auto& [time, note, velocity] : this->notes(channel)) {
            if (velocity > 0) {
                ++sounding[note];
                ++notes;
            } else if (sounding[note] > 0) {
                --sounding[note];
            }
        }
        for (const auto& [note, count] : sounding)
            EXPECT_EQ(count, 0) << GetParam() << ": channel " << channel << " note " << note;
    }
    // More than 20 starts across the four channels rules out a demo that played almost nothing.
    EXPECT_GT(notes, 20);
}

INSTANTIATE_TEST_SUITE_P(Demos, DemoPlaybackTest,
    ::testing::Values("Inno alla gioia", "Fra Martino", "Greensleeves", "Corale Old Hundredth"));

} // namespace
