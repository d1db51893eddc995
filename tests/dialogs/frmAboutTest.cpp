/*
 * Opens the about box from a test context and checks what it takes from the program state. The
 * version line and description follow the language table in use; with no table, or with its file
 * missing, the title is the Italian one and the description is empty. It also checks the rounded
 * mask, the gradient background and the ways the box closes. AboutTest owns the TestContext each
 * box is built from, so state set before openBox is what the box sees.
 */
#include "dialogs/frmAbout.h"

#include "Version.h"
#include "services/LanguageTable.h"
#include "support/TestContext.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

struct AboutTest : ::testing::Test {
    // Tests change t.state before calling this, so the box is built on the state the test
    // prepared.
    std::unique_ptr<frmAbout> openBox()
    {
        auto box = std::make_unique<frmAbout>(t.ctx);
        box->show();
        return box;
    }

    // Labels are found by object name, so renaming one in the dialog breaks these lookups.
    static QString text(const frmAbout& box, const char* label) { return box.findChild<QLabel*>(label)->text(); }

    TestContext t;
};

TEST_F(AboutTest, WithoutALanguageTableTheVersionLineEndsAtTheDash)
{
    const auto box = openBox();

    EXPECT_EQ(box->windowTitle(), "Informazioni sulla versione");
    EXPECT_EQ(text(*box, "lblVersion"), VersionLine(version::Major, version::Minor, version::Revision, ""));
    // Even with an empty suffix, VersionLine keeps the " - " separator, as the 10.0.12 case
    // further down also shows.
    EXPECT_TRUE(text(*box, "lblVersion").endsWith(" - "));
    EXPECT_TRUE(box->findChild<QPlainTextEdit*>("Text2")->toPlainText().isEmpty());
}

TEST_F(AboutTest, VersionLineEndsWithTheLanguagesSuffix)
{
    t.state.language.Texts.VersionSuffix = "Versione italiana";

    const auto box = openBox();

    EXPECT_EQ(text(*box, "lblVersion"),
        VersionLine(version::Major, version::Minor, version::Revision, "Versione italiana"));
}

TEST_F(AboutTest, LanguageTableGivesTheSuffixAndTheDescription)
{
    ChooseLanguage(t.ctx, QStringLiteral("en"));

    const auto box = openBox();

    EXPECT_EQ(text(*box, "lblVersion"),
        VersionLine(version::Major, version::Minor, version::Revision, t.state.language.Texts.VersionSuffix));
    // Makes the comparison above meaningful: with an empty suffix it would pass just as well with
    // no table loaded.
    EXPECT_FALSE(t.state.language.Texts.VersionSuffix.isEmpty());
    EXPECT_FALSE(box->findChild<QPlainTextEdit*>("Text2")->toPlainText().isEmpty());
    // Loading the "en" table raised no message box.
    EXPECT_TRUE(t.dialogs.shown().empty());
}

struct MakerCase {
    // the table chosen, none when empty
    const char* language;
    const char* title;
    // how the description ends; an empty description when null
    const char* detailsEnd;
    // the chosen table's file is not there
    bool tableFileMissing = false;
};

// Names each case in test output; a case without a table prints as "no table", and a missing file
// adds " missing".
void PrintTo(const MakerCase& c, std::ostream* os)
{
    *os << (*c.language ? c.language : "no table") << (c.tableFileMissing ? " missing" : "");
}

class AboutMakerTest : public AboutTest, public ::testing::WithParamInterface<MakerCase> {};

TEST_P(AboutMakerTest, TheMakersTextsSpeakTheLanguageOfTheTableInUse)
{
    const MakerCase c = GetParam();
    // An empty language leaves the state as TestContext built it, with no table chosen.
    if (*c.language)
        ChooseLanguage(t.ctx, QString::fromLatin1(c.language));
    // Set after choosing, so the chosen language stays while its file path points to a name the
    // test never creates.
    if (c.tableFileMissing)
        t.state.language.LanguageFilePath = t.ctx.programPath(QStringLiteral("no-table.csv"));

    const auto box = openBox();

    EXPECT_EQ(text(*box, "lblTitle"), QString::fromUtf8(c.title));
    const QString description = box->findChild<QPlainTextEdit*>("Text2")->toPlainText();
    if (c.detailsEnd)
        EXPECT_TRUE(description.endsWith(QString::fromUtf8(c.detailsEnd))) << description.toStdString();
    else
        EXPECT_TRUE(description.isEmpty()) << description.toStdString();
}

// The last case chooses "en" but loses its file, and expects the same Italian title and empty
// description as no table at all.
INSTANTIATE_TEST_SUITE_P(Tables, AboutMakerTest,
    ::testing::Values(MakerCase{"", "Varimbo - musica per allievi e insegnanti", nullptr},
        MakerCase{"it", "Varimbo - musica per allievi e insegnanti",
            ".\nVarimbo è fatto dagli sviluppatori di Varimbo.\n\n"
            "Uso libero a scuola, nei corsi di musica e a casa."},
        MakerCase{"en", "Varimbo - music education for pupils and teachers",
            ".\nVarimbo is made by the Varimbo developers.\n\nFree to use in schools, music classes and at home."},
        MakerCase{"en", "Varimbo - musica per allievi e insegnanti", nullptr, true}));

TEST(VersionLine, NumbersWithoutLeadingZerosOrBlanks)
{
    EXPECT_EQ(VersionLine(1, 2, 0, "English version"), "Vers. 1.2.0 - English version");
    EXPECT_EQ(VersionLine(10, 0, 12, ""), "Vers. 10.0.12 - ");
}

TEST_F(AboutTest, RoundedShapeOnTheWarmGradient)
{
    const auto box = openBox();

    const QRegion shape = box->mask();
    // The bounding box covers the full 345 by 240 area while each corner pixel lies outside the
    // region, which is what makes the shape rounded; the mid-top and mid-left edge points stay
    // inside.
    EXPECT_EQ(shape.boundingRect(), QRect(0, 0, 345, 240));
    for (const QPoint corner : {QPoint(0, 0), QPoint(344, 0), QPoint(0, 239), QPoint(344, 239)})
        EXPECT_FALSE(shape.contains(corner)) << corner.x() << "," << corner.y();
    EXPECT_TRUE(shape.contains(QPoint(172, 0)));
    EXPECT_TRUE(shape.contains(QPoint(0, 120)));

    const QImage background = box->findChild<QWidget*>("frmBg")->grab().toImage();
    // Read at mid-height, the leftmost and rightmost columns give the two end colours of a
    // left-to-right gradient.
    EXPECT_EQ(background.pixelColor(0, 120), QColor(255, 191, 58));
    EXPECT_EQ(background.pixelColor(344, 120), QColor(255, 239, 154));
}

struct KeyCase {
    Qt::Key key;
    bool closes;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << QKeySequence(c.key).toString().toStdString() << (c.closes ? " closes" : " stays");
}

class AboutKeyTest : public AboutTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AboutKeyTest, EscapeAndEnterClose)
{
    const auto box = openBox();

    QTest::keyClick(box.get(), GetParam().key);

    EXPECT_EQ(box->isVisible(), !GetParam().closes);
}

// Only Escape and Return close; a letter key and a function key leave the box shown.
INSTANTIATE_TEST_SUITE_P(Keys, AboutKeyTest,
    ::testing::Values(KeyCase{Qt::Key_Escape, true}, KeyCase{Qt::Key_Return, true}, KeyCase{Qt::Key_A, false},
        KeyCase{Qt::Key_F1, false}));

TEST_F(AboutTest, OkCloses)
{
    const auto box = openBox();

    QTest::mouseClick(box->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);

    EXPECT_FALSE(box->isVisible());
}

} // namespace
