/*
 * Tests the ini_text reader and writer for the [General] section against QSettings in both
 * directions, then the settings store of TestContext on files a user may leave behind.
 * ReadGeneralValues yields a map of General keys, or nothing when any line is damaged.
 * WithGeneralValue returns the file text with one key set and every other line kept. The store
 * tests write the settings file directly, then read or write through t.settings.
 */
#include "services/IniText.h"
#include "support/TestContext.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using ini_text::ReadGeneralValues;
using ini_text::WithGeneralValue;

// Texts that need quotes, escapes or UTF-8 in the file.
const QStringList TrickyValues{"it", "43;53;0;30;n", "/home/pupil/Melodie, vecchie/Perché/", " spaced ",
    "quote\" and back\\slash", "@at the start", "tab\tand\nbreak", "", "a=b", QString("nul") + QChar(0) + "7",
    "Notenschlüssel ♪ 𝄞"};

// Reads a whole file for comparison; the tests call it only on paths they have just written.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

struct IniTextTest : ::testing::Test {
    // A new file each time: Qt's settings classes keep what they parsed of a file by its name.
    QString freshPath() { return folder.filePath(QStringLiteral("%1.ini").arg(++files)); }

    QTemporaryDir folder;
    int files = 0;
};

TEST_F(IniTextTest, ReadsWhatQtSettingsWrote)
{
    const QString path = freshPath();
    {
        // Scoped so that the QSettings object is destroyed, and so writes its file, before the
        // bytes are read.
        QSettings settings(path, QSettings::IniFormat);
        for (int i = 0; i < TrickyValues.size(); ++i)
            settings.setValue(QStringLiteral("Value%1").arg(i), TrickyValues[i]);
        // This lands in the [Other] section, so the size check below shows that only General keys
        // are returned.
        settings.setValue(QStringLiteral("Other/Value0"), QStringLiteral("not general"));
    }
    const auto values = ReadGeneralValues(FileBytes(path));

    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->size(), TrickyValues.size());
    for (int i = 0; i < TrickyValues.size(); ++i)
        EXPECT_EQ(values->value(QStringLiteral("Value%1").arg(i)), TrickyValues[i]) << i;
}

TEST_F(IniTextTest, WritesWhatQtSettingsAndItselfReadBack)
{
    // Besides, texts UTF-8 cannot carry: a folder whose name is no UTF-8 keeps each of its bytes
    // as a lone surrogate, and a hex digit after one must not join its escape.
    const QStringList values = TrickyValues
        + QStringList{QStringLiteral("/media/vecchi%1/caf%2a/").arg(QChar(0xDCE0)).arg(QChar(0xDCE9)),
              QString(QChar(0xD800)) + QStringLiteral("x"), QStringLiteral("y") + QChar(0xDFFF)};
    QByteArray text;
    for (int i = 0; i < values.size(); ++i)
        text = WithGeneralValue(text, QStringLiteral("Value%1").arg(i), values[i]);
    // This is U+FFFD in UTF-8. A lone surrogate must reach the file as an escape, never as a
    // replacement character.
    EXPECT_FALSE(text.contains("\xef\xbf\xbd")) << "nothing written as a replacement character";
    const QString path = freshPath();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    QSettings settings(path, QSettings::IniFormat);
    ASSERT_EQ(settings.status(), QSettings::NoError);
    // Both readers must give back every value: QSettings from the file, and ReadGeneralValues from
    // the same bytes.
    const auto read = ReadGeneralValues(text);
    ASSERT_TRUE(read.has_value());
    for (int i = 0; i < values.size(); ++i) {
        const QString name = QStringLiteral("Value%1").arg(i);
        EXPECT_EQ(settings.value(name).toString(), values[i]) << i;
        EXPECT_EQ(read->value(name), values[i]) << i;
    }
}

TEST(IniText, ListsCommentsSectionsAndDamage)
{
    // Inline ';' comments and comment lines are dropped, and keys before any header count as
    // General. A BOM and the header's case are ignored, quotes are removed, and an unquoted comma
    // loses the space after it. An empty text is an empty map, while a line without '=', an open
    // bracket, a '#' line or binary data makes the whole result empty.
    const struct {
        const char* text;
        std::optional<QMap<QString, QString>> values;
    } cases[] = {
        {"[General]\nLanguage=en\n", QMap<QString, QString>{{"Language", "en"}}},
        {"Language = en ; chosen by hand\r\n; a comment line\r\n", QMap<QString, QString>{{"Language", "en"}}},
        {"\xEF\xBB\xBF[general]\nLastDir=/a, /b\n[Other]\nLanguage=it\n", QMap<QString, QString>{{"LastDir", "/a,/b"}}},
        {"[Other]\nx=1\n[General]\nTrLastS=\"1;2\"\n", QMap<QString, QString>{{"TrLastS", "1;2"}}},
        {"", QMap<QString, QString>{}},
        {"[General]\nLanguage=en\nthis line has no value\n", std::nullopt},
        {"[General\nLanguage=en\n", std::nullopt},
        {"# not a comment here\nLanguage=en\n", std::nullopt},
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadGeneralValues(QByteArray(c.text)), c.values) << c.text;
}

TEST(IniText, SettingAValueKeepsEveryOtherLine)
{
    // A new General section goes first, with a blank line before the next section. A new key goes
    // after the section's last key, before any blank line. A replaced value keeps its inline
    // comment. A text with no header gets the key appended, with the missing final break added.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "[General]\nLanguage=en\n"},
        {"[General]\nLanguage=it ; old\nLastDir=/tmp/\n", "[General]\nLanguage=en ; old\nLastDir=/tmp/\n"},
        {"; mine\n[General]\nLastDir=/tmp/\n\n[Other]\nLanguage=it\n",
            "; mine\n[General]\nLastDir=/tmp/\nLanguage=en\n\n[Other]\nLanguage=it\n"},
        {"[Other]\nLanguage=it", "[General]\nLanguage=en\n\n[Other]\nLanguage=it"},
        {"LastDir=/tmp/", "LastDir=/tmp/\nLanguage=en\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithGeneralValue(c.before, QStringLiteral("Language"), QStringLiteral("en")), QByteArray(c.after))
            << c.before;
}

// The store on the files a user may leave behind.
struct SettingsFileTest : ::testing::Test {
    void writeFile(const QByteArray& text)
    {
        QFile file(t.settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    TestContext t;
};

TEST_F(SettingsFileTest, DamagedFileFailsEveryRead)
{
    writeFile("[General]\nLanguage=en\ngarbage\n");

    EXPECT_EQ(t.settings.ReadRegString("Language"), "");
    EXPECT_EQ(t.settings.ReadRegString("Language"), "");

    // Two reads give two messages: the failure is reported at each read, not only once.
    EXPECT_EQ(t.dialogs.messages(), QStringList({"Error3 Querying key: 13", "Error3 Querying key: 13"}));
}

TEST_F(SettingsFileTest, FileReplacedWithTheSameSizeAndTimeGivesTheNewValue)
{
    writeFile("[General]\nLanguage=it\n");
    const QDateTime written = QFileInfo(t.settingsPath()).lastModified();
    EXPECT_EQ(t.settings.ReadRegString("Language"), "it");

    // This text has the same length as the first, and its time is set back below, so neither size
    // nor modification time tells the two files apart; the read must still see en.
    writeFile("[General]\nLanguage=en\n");
    QFile file(t.settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();

    EXPECT_EQ(t.settings.ReadRegString("Language"), "en");
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(SettingsFileTest, WriteReplacesTheFileWholeAndKeepsWhatElseItHeld)
{
    writeFile("; kept\n[General]\nLanguage=it\n[Other]\nx=1\n");
    const QString before = t.home.filePath(QStringLiteral("before.ini"));
    // A hard link to the current file: a write in place would change what the link shows too.
    ASSERT_EQ(link(QFile::encodeName(t.settingsPath()).constData(), QFile::encodeName(before).constData()), 0);

    t.settings.WriteRegString("Language", "en");

    // The old file is untouched: the new one took its place in one step.
    EXPECT_EQ(FileBytes(before), "; kept\n[General]\nLanguage=it\n[Other]\nx=1\n");
    EXPECT_EQ(FileBytes(t.settingsPath()), "; kept\n[General]\nLanguage=en\n[Other]\nx=1\n");
    // Only the settings file and the link remain, so no temporary file is left behind.
    EXPECT_EQ(QDir(t.home.path()).entryList(QDir::Files).size(), 2);
}

} // namespace
