/*
 * Checks SettingsStore reading and writing against a real INI file at the context's settings path.
 * Read failures show boxes with fixed texts, optional reads stay silent, each call goes back to
 * the file, and writes never create the file.
 */
#include "support/TestContext.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

struct SettingsStoreTest : ::testing::Test {
    TestContext t;
};

// With no file the read fails at opening ("Error1 Opening key: 2"). Once the file exists, a
// missing key fails at querying ("Error2"). Both give empty text.
TEST_F(SettingsStoreTest, ReadFailuresShowTheirBoxAndGiveEmptyText)
{
    EXPECT_EQ(t.settings.ReadRegString("Language"), "");
    t.writeSettings({{"Language", "it"}});
    EXPECT_EQ(t.settings.ReadRegString("TrLastS"), "");
    EXPECT_EQ(t.dialogs.messages(),
        QStringList({"Error1 Opening key: 2", "Error2 Querying key: 2"}));
}

// ReadOptionalString gives empty text with no box both for a missing file and for a missing key.
TEST_F(SettingsStoreTest, AnOptionalValueReadsQuietly)
{
    EXPECT_EQ(t.settings.ReadOptionalString("FloppyFolder"), "");
    t.writeSettings({{"Language", "it"}});
    EXPECT_EQ(t.settings.ReadOptionalString("FloppyFolder"), "");
    t.writeSettings({{"FloppyFolder", "/media/floppy/"}});
    EXPECT_EQ(t.settings.ReadOptionalString("FloppyFolder"), "/media/floppy/");
    EXPECT_TRUE(t.dialogs.shown().empty());
}

// Stored "a", NUL, "b" reads back as "a". Separators, commas, spaces and accented letters come
// back unchanged.
TEST_F(SettingsStoreTest, ValuesReadAsStoredTextCutAtTheFirstNul)
{
    t.writeSettings({{"Empty", ""}, {"Nul", QString("a") + QChar(0) + "b"},
        {"TrLastS", "43;53;0;30;n"}, {"LastDir", "/home/pupil/Melodie, vecchie/Perché/"}});
    EXPECT_EQ(t.settings.ReadRegString("Empty"), "");
    EXPECT_EQ(t.settings.ReadRegString("Nul"), "a");
    EXPECT_EQ(t.settings.ReadRegString("TrLastS"), "43;53;0;30;n");
    EXPECT_EQ(t.settings.ReadRegString("LastDir"), "/home/pupil/Melodie, vecchie/Perché/");
    EXPECT_TRUE(t.dialogs.shown().empty());
}

// Nothing is cached: a change made by another QSettings is seen by the next read, a write reaches
// the file at once, and a deleted file brings back the opening error.
TEST_F(SettingsStoreTest, EveryCallSeesTheFileAsItIsNow)
{
    t.writeSettings({{"Language", "it"}});
    EXPECT_EQ(t.settings.ReadRegString("Language"), "it");
    {
        QSettings other(t.settingsPath(), QSettings::IniFormat);
        other.setValue("Language", "en");
    }
    EXPECT_EQ(t.settings.ReadRegString("Language"), "en");

    t.settings.WriteRegString("Language", "it");
    EXPECT_EQ(QSettings(t.settingsPath(), QSettings::IniFormat).value("Language").toString(), "it");

    QFile::remove(t.settingsPath());
    EXPECT_EQ(t.settings.ReadRegString("Language"), "");
    EXPECT_EQ(t.dialogs.messages(), QStringList({"Error1 Opening key: 2"}));
}

// Writing with no file shows no box and leaves no file. With a file, a new key is added and the
// existing keys are kept.
TEST_F(SettingsStoreTest, WriteCreatesAMissingValueButNeverTheFile)
{
    t.settings.WriteRegString("Language", "en");
    EXPECT_FALSE(QFile::exists(t.settingsPath()));

    t.writeSettings({{"Language", "it"}});
    t.settings.WriteRegString("LastDir", "/tmp/");
    EXPECT_EQ(t.settings.ReadRegString("LastDir"), "/tmp/");
    EXPECT_EQ(t.settings.ReadRegString("Language"), "it");
    EXPECT_TRUE(t.dialogs.shown().empty());
}

} // namespace
