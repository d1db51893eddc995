/*
 * Tests ApplyLanguage on fixture tables against three fake windows. It reads the table at
 * LanguageFilePath, applies the lines for the given window, and stops at the first faulty line,
 * then shows one read error. Texts set before a fault stay. A missing or unreadable table leaves
 * the windows as they were, and each call reads the file again.
 */
#include "services/LanguageTable.h"
#include "services/ProgramTexts.h"
#include "support/LanguageFakeWindows.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using language_catalogue::Property;
using language_catalogue::Target;

// The message the test dialogs record when a table cannot be read or holds a fault.
const QString ReadError = QStringLiteral("Error Reading file!!!");

// Fixture tables sit in the language folder under FIXTURES_DIR.
QString fixture(const char* name)
{
    return QStringLiteral(FIXTURES_DIR "/language/") + QString::fromUtf8(name);
}

Target caption(const char* name)
{
    return {Property::Caption, QString::fromUtf8(name)};
}
Target text(const char* name)
{
    return {Property::Text, QString::fromUtf8(name)};
}
Target variable(QString MessageTexts::*member)
{
    return {Property::Message, {}, 0, member};
}

// The About box text as the box shows it: the table's text, then the maker's two lines.
QString aboutText(const char* text)
{
    return QString::fromUtf8(text) + "\n" + AboutMakerDetails(LanguageState{}).replace("\r\n", "\n");
}

struct Shown {
    Target target;
    QString value;
};

struct ApplyCase {
    const char* fixture;
    const char* windowKey;
    std::vector<Shown> expected;
    bool readError;
};

void PrintTo(const ApplyCase& c, std::ostream* os)
{
    *os << c.fixture;
}

struct LanguageTableTest : ::testing::Test {
    LanguageTableTest()
    {
        for (const char* key : {"trmainf", "frmconfmetro", "frmabout"})
            windows[key] = makeFakeWindow(key);
    }

    // Keys are lowered here because the cases pass mixed-case keys such as frmAbout straight to
    // ApplyLanguage.
    QWidget* window(const QString& key) { return windows.at(key.toLower()).get(); }

    void apply(const char* fixtureName, const QString& key)
    {
        t.state.language.LanguageFilePath = fixture(fixtureName);
        ApplyLanguage(t.ctx, window(key), key);
    }

    TestContext t;
    std::map<QString, std::unique_ptr<QWidget>> windows;
};

class LanguageTableCaseTest : public LanguageTableTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(LanguageTableCaseTest, AppliesTheWindowsLinesUpToTheFirstFault)
{
    const ApplyCase& c = GetParam();

    apply(c.fixture, c.windowKey);

    for (const Shown& shown : c.expected) {
        EXPECT_EQ(shownText(t.ctx, window(c.windowKey), shown.target), shown.value)
            << shown.target.control.toStdString();
    }
    // Faulty fixtures show exactly one read error, after the lines before the fault have been
    // applied.
    EXPECT_EQ(t.dialogs.messages(), c.readError ? QStringList(ReadError) : QStringList());
}

const auto Text2 = text("Text2");
const auto Version = variable(&MessageTexts::VersionSuffix);

// A trailing empty line counts as a fault only after every text is set. In
// percent-one-character.csv the line after the one-character percent text is never reached, so
// TimeTakenPrefix stays empty. In help-reversed.csv the help text is joined while its first part
// is still empty, though MetroHelpText1 receives A afterwards.
INSTANTIATE_TEST_SUITE_P(Fixtures, LanguageTableCaseTest,
    ::testing::Values(
        ApplyCase{"key-case.csv", "frmAbout",
            {{Version, "English version"}, {Text2, aboutText("abc")}}, false},
        ApplyCase{"fourth-field.csv", "frmAbout", {{Text2, aboutText("a")}}, false},
        ApplyCase{"empty-text.csv", "frmAbout", {{Version, "v"}, {Text2, aboutText("")}}, false},
        ApplyCase{"blank-before-key.csv", "frmAbout", {{Version, "v"}, {Text2, ""}}, false},
        ApplyCase{"lf-no-final-break.csv", "frmAbout", {{Version, "v"}, {Text2, aboutText("x")}}, false},
        ApplyCase{"other-windows-lines.csv", "frmAbout", {{Version, "v"}}, false},
        ApplyCase{"windows-1252.csv", "frmAbout", {{Version, QString::fromUtf8("Versione è € ’")}}, false},
        ApplyCase{"trailing-empty-line.csv", "frmAbout", {{Version, "v"}, {Text2, aboutText("x")}}, true},
        ApplyCase{"short-line-of-other-window.csv", "frmAbout", {{Version, "v"}, {Text2, ""}}, true},
        ApplyCase{"id-not-a-number.csv", "frmAbout", {{Version, "v"}, {Text2, ""}}, true},
        ApplyCase{"percent-one-character.csv", "TRmainF",
            {{variable(&MessageTexts::CorrectAnswersPrefix), "ok"},
                {variable(&MessageTexts::PercentCorrectPrefix), "a"},
                {variable(&MessageTexts::TimeTakenPrefix), ""}},
            true},
        ApplyCase{"help-in-order.csv", "frmConfMetro", {{text("Text1"), "A\n\nB"}}, false},
        ApplyCase{"help-reversed.csv", "frmConfMetro",
            {{text("Text1"), "\n\nB"}, {variable(&MessageTexts::MetroHelpText1), "A"}}, false}));

TEST_F(LanguageTableTest, SwitchingToAMissingTableKeepsTheCurrentTexts)
{
    // The Italian fixture sets the main window's title and the mnuIt caption, which the missing
    // table must leave alone.
    apply("italian-main.csv", "TRmainF");
    ASSERT_TRUE(t.dialogs.messages().isEmpty());
    EXPECT_TRUE(LanguageFileExists(t.ctx));

    apply("langen.csv", "TRmainF"); // no such table among the fixtures

    // LanguageFileExists follows the current path, not the last table that was applied.
    EXPECT_FALSE(LanguageFileExists(t.ctx));
    EXPECT_EQ(t.dialogs.messages(), QStringList(ReadError));
    EXPECT_EQ(window("trmainf")->windowTitle(), "Lettura");
    EXPECT_EQ(shownText(t.ctx, window("trmainf"), caption("mnuIt")), "Italiano");
}

TEST_F(LanguageTableTest, AFolderIsNoTable)
{
    // A folder exists on disk but is no readable table, so LanguageFileExists is false and
    // applying it reports the read error.
    t.state.language.LanguageFilePath = QStringLiteral(FIXTURES_DIR "/language");
    EXPECT_FALSE(LanguageFileExists(t.ctx));
    ApplyLanguage(t.ctx, window("trmainf"), "TRmainF");
    EXPECT_EQ(t.dialogs.messages(), QStringList(ReadError));
}

TEST_F(LanguageTableTest, EveryCallReadsTheFileAgain)
{
    QTemporaryDir folder;
    t.state.language.LanguageFilePath = folder.filePath("langit.csv");
    const auto write = [&](const QByteArray& content) {
        QFile file(t.state.language.LanguageFilePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };

    write("79;frmAbout;first\r\n");
    ApplyLanguage(t.ctx, window("frmabout"), "frmAbout");
    write("79;frmAbout;second\r\n");
    ApplyLanguage(t.ctx, window("frmabout"), "frmAbout");

    // Id 79 of frmAbout sets VersionSuffix; seeing the second text means nothing was kept from the
    // first call.
    EXPECT_EQ(t.state.language.Texts.VersionSuffix, "second");
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

} // namespace
