/*
 * Checks a three-page card built from a TestContext. Tab buttons cmdSel(0..2) show pages
 * Frame1(1..3) and highlight only their own tab. Row buttons Ton(1..15) open one key-signature
 * picture at a time, and Ton(16) toggles the scale degrees. Labels name keys and intervals in the
 * legend's colours. Every control is reached by object name, so the naming scheme with its (i)
 * suffixes is itself under test, and each Form_Activate must bring back page one with row one
 * open.
 */
#include "dialogs/TheoryCardPictures.h"
#include "dialogs/frmOptions.h"
#include "notation/StaffDrawing.h"
#include "support/TestContext.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using notation::Clef;

const QColor TabHighlight(180, 254, 214);
const QColor ClosedRow(255, 128, 128); // &H8080FF
const QColor OpenRow(238, 255, 192); // &HC0FFEE

// Reads the Button role, the role a push button paints its face with, so it reflects colours set
// through the palette.
QColor back(const QWidget* w)
{
    return w->palette().color(QPalette::Button);
}

struct frmOptionsTest : ::testing::Test {
    TestContext t;
    frmOptions card{t.ctx};
    // The face colour of a fresh QPushButton, which a tab must get back once it loses the
    // highlight.
    const QColor plainButton = QPushButton().palette().color(QPalette::Button);

    template <class T = QWidget>
    T* control(const QString& name)
    {
        T* found = card.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Pages are numbered 1 to 3 while tabs are 0 to 2, so tab i shows page i + 1.
    QWidget* page(int i) { return control(QStringLiteral("Frame1(%1)").arg(i)); }
    QPushButton* tab(int i) { return control<QPushButton>(QStringLiteral("cmdSel(%1)").arg(i)); }
    QPushButton* ton(int i) { return control<QPushButton>(QStringLiteral("Ton(%1)").arg(i)); }
    QWidget* picture(int row) { return control(QStringLiteral("Img(%1)").arg(row)); }

    // Uses isHidden rather than isVisible, so page state can be checked in tests that never show
    // the card.
    std::vector<int> shownPages()
    {
        std::vector<int> shown;
        for (int i = 1; i <= 3; ++i)
            if (!page(i)->isHidden())
                shown.push_back(i);
        return shown;
    }

    // Only `page` is shown and only its tab carries the highlight.
    void expectPage(int shown)
    {
        EXPECT_EQ(shownPages(), std::vector<int>{shown});
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(back(tab(i)), i + 1 == shown ? TabHighlight : plainButton) << "tab " << i;
    }

    // Only row `open`'s picture is shown (0: none) and every row button tells its state.
    void expectOpenRow(int open)
    {
        // Rows 1 to 15 each have a button and a picture; Ton(16) belongs to the scale degrees and
        // is checked by expectScaleDegrees.
        for (int row = 1; row <= 15; ++row) {
            EXPECT_EQ(picture(row)->isHidden(), row != open) << "row " << row;
            EXPECT_EQ(ton(row)->text(), row == open ? "-" : "+") << "row " << row;
            EXPECT_EQ(back(ton(row)), row == open ? OpenRow : ClosedRow) << "row " << row;
        }
    }

    void expectScaleDegrees(bool shown)
    {
        EXPECT_EQ(control(QStringLiteral("Gradi"))->isHidden(), !shown);
        EXPECT_EQ(ton(16)->text(), shown ? "-" : "+");
        EXPECT_EQ(back(ton(16)), shown ? OpenRow : ClosedRow);
    }
};

TEST_F(frmOptionsTest, EveryOpeningStartsOnPageOneWithRowOneOpen)
{
    EXPECT_EQ(card.windowTitle(), "Promemoria");
    // The second pass starts after the first one left page 2, row 7 and the scale degrees open, so
    // it shows that Form_Activate resets them.
    for (int opening = 1; opening <= 2; ++opening) {
        card.show();
        card.Form_Activate();
        SCOPED_TRACE(opening);
        expectPage(1);
        expectOpenRow(1);
        expectScaleDegrees(false);

        card.cmdSel_Click(2);
        card.Ton_Click(7);
        card.Ton_Click(16);
        card.cmdOk_Click();
        EXPECT_FALSE(card.isVisible());
    }
}

TEST_F(frmOptionsTest, EachTabShowsItsPageAndMarksOnlyItself)
{
    // Visits each tab coming from both of its neighbours, so a highlight left on the previous tab
    // is caught.
    for (int index : {2, 0, 1, 2, 1, 0}) {
        card.cmdSel_Click(index);
        SCOPED_TRACE(index);
        expectPage(index + 1);
    }
}

TEST_F(frmOptionsTest, TabOfThePageShownChangesNothingNotEvenColours)
{
    for (int index : {0, 1, 2}) {
        card.cmdSel_Click(index);
        card.cmdSel_Click(index);
        SCOPED_TRACE(index);
        expectPage(index + 1);
        // Leaving must give the tab its own colour back, not the highlight.
        card.cmdSel_Click((index + 1) % 3);
        EXPECT_EQ(back(tab(index)), plainButton);
    }
}

TEST_F(frmOptionsTest, RowButtonsOpenOnePictureAtATime)
{
    // Clicking the open row closes it, leaving 0 (none open); clicking another row opens only that
    // one.
    const struct {
        int click;
        int open;
    } steps[] = {{3, 3}, {3, 0}, {3, 3}, {5, 5}};
    card.cmdSel_Click(1);
    for (const auto& step : steps) {
        card.Ton_Click(step.click);
        SCOPED_TRACE(step.click);
        expectOpenRow(step.open);
        expectScaleDegrees(false);
    }
}

TEST_F(frmOptionsTest, ScaleDegreesCloseTheOpenPictureAndARowButtonClosesThem)
{
    // Opening the degrees closes row 1's picture, which is open from the start; a row button
    // closes the degrees in turn.
    card.Ton_Click(16);
    expectScaleDegrees(true);
    expectOpenRow(0);

    card.Ton_Click(16);
    expectScaleDegrees(false);
    expectOpenRow(0);

    card.Ton_Click(16);
    card.Ton_Click(1);
    expectScaleDegrees(false);
    expectOpenRow(1);
}

// One row of the key table: row 1 has no accidentals, rows 2 to 8 add one sharp each and rows 9 to
// 15 one flat each.
struct KeyRowCase {
    int row;
    const char* altered;
    const char* major;
    const char* minor;
    int sharps;
    int flats;
    std::vector<int> trebleSteps; // 0 = bottom line, 8 = top line
};

void PrintTo(const KeyRowCase& c, std::ostream* os)
{
    *os << "row " << c.row;
}

class frmOptionsKeyRowTest : public frmOptionsTest, public ::testing::WithParamInterface<KeyRowCase> {};

TEST_P(frmOptionsKeyRowTest, RowNamesItsKeysAndDrawsItsSignature)
{
    const KeyRowCase c = GetParam();
    // Row 1 has no altered-notes label, so rows 2 to 15 use lblNa(row - 1), that is lblNa(1) to
    // lblNa(14).
    if (c.row > 1)
        EXPECT_EQ(control<QLabel>(QStringLiteral("lblNa(%1)").arg(c.row - 1))->text(), QString::fromUtf8(c.altered));
    // Each row has two key labels, Label(2*row-1) for the major and Label(2*row) for the minor, so
    // row 3 uses Label5 and Label6.
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label%1").arg(2 * c.row - 1))->text(), QString::fromUtf8(c.major));
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label%1").arg(2 * c.row))->text(), QString::fromUtf8(c.minor));

    // fifths is positive for sharps and negative for flats, so row 10's -2 gives 0 sharps and 2
    // flats.
    const int fifths = control<KeySignaturePicture>(QStringLiteral("Img(%1)").arg(c.row))->fifths();
    EXPECT_EQ(std::max(fifths, 0), c.sharps);
    EXPECT_EQ(std::max(-fifths, 0), c.flats);
    // Checks where each accidental is drawn as well as how many there are.
    EXPECT_EQ(notation::keySignatureSteps(Clef::Treble, fifths), c.trebleSteps);
}

// Sharps F C G D A E B from the top line down and up; flats B E A D G C F from the middle line.
INSTANTIATE_TEST_SUITE_P(AllRows, frmOptionsKeyRowTest,
    ::testing::Values(KeyRowCase{1, "", "(C)", "(A)", 0, 0, {}},
        KeyRowCase{2, "Fa", "(G)", "(E)", 1, 0, {8}},
        KeyRowCase{3, "Fa,Do", "(D)", "(B)", 2, 0, {8, 5}},
        KeyRowCase{4, "Fa,Do,Sol", "(A)", "(F♯)", 3, 0, {8, 5, 9}},
        KeyRowCase{5, "Fa,Do,Sol,Re", "(E)", "(C♯)", 4, 0, {8, 5, 9, 6}},
        KeyRowCase{6, "Fa,Do,Sol,Re,La", "(B)", "(G♯)", 5, 0, {8, 5, 9, 6, 3}},
        KeyRowCase{7, "Fa,Do,Sol,Re,La,Mi", "(F♯)", "(D♯)", 6, 0, {8, 5, 9, 6, 3, 7}},
        KeyRowCase{8, "Fa,Do,Sol,Re,La,Mi,Si", "(C♯)", "(A♯)", 7, 0, {8, 5, 9, 6, 3, 7, 4}},
        KeyRowCase{9, "Si", "(F)", "(D)", 0, 1, {4}},
        KeyRowCase{10, "Si,Mi", "(B♭)", "(G)", 0, 2, {4, 7}},
        KeyRowCase{11, "Si,Mi,La", "(E♭)", "(C)", 0, 3, {4, 7, 3}},
        KeyRowCase{12, "Si,Mi,La,Re", "(A♭)", "(F)", 0, 4, {4, 7, 3, 6}},
        KeyRowCase{13, "Si,Mi,La,Re,Sol", "(D♭)", "(B♭)", 0, 5, {4, 7, 3, 6, 2}},
        KeyRowCase{14, "Si,Mi,La,Re,Sol,Do", "(G♭)", "(E♭)", 0, 6, {4, 7, 3, 6, 2, 5}},
        KeyRowCase{15, "Si,Mi,La,Re,Sol,Do,Fa", "(C♭)", "(A♭)", 0, 7, {4, 7, 3, 6, 2, 5, 1}}));

// Indexes the legend array below, so its order must match Label32, Label33 and Label34.
enum class Sound { Consonant, Dissonant, ConsonantIfMelodic };

TEST_F(frmOptionsTest, IntervalNamesStandInTheirColumnsInTheLegendsColours)
{
    const struct {
        int index;
        int semitones;
        bool above;
        const char* name;
        Sound sound;
    } cells[] = {
        {20, 2, true, "2 Mag", Sound::ConsonantIfMelodic}, {21, 3, true, "2 Ecc", Sound::Dissonant},
        {22, 4, true, "3 Mag", Sound::Consonant}, {23, 5, true, "3 Ecc", Sound::Dissonant},
        {24, 6, true, "4 Ecc", Sound::Dissonant}, {25, 7, true, "5 Gius", Sound::Consonant},
        {1, 8, true, "5 Ecc", Sound::Dissonant}, {2, 9, true, "6 Mag", Sound::Consonant},
        {3, 10, true, "6 Ecc", Sound::Dissonant}, {4, 11, true, "7 Mag", Sound::Dissonant},
        {5, 12, true, "7 Ecc", Sound::Dissonant}, {6, 13, true, "8 Ecc", Sound::Dissonant},
        {19, 0, false, "2 Dim", Sound::Consonant}, {18, 1, false, "2 Min", Sound::ConsonantIfMelodic},
        {17, 2, false, "3 Dim", Sound::Dissonant}, {16, 3, false, "3 Min", Sound::Consonant},
        {15, 4, false, "4 Dim", Sound::Dissonant}, {14, 5, false, "4 Gius", Sound::Consonant},
        {13, 6, false, "5 Dim", Sound::Dissonant}, {12, 7, false, "6 Dim", Sound::Dissonant},
        {11, 8, false, "6 Min", Sound::Consonant}, {10, 9, false, "7 Dim", Sound::Dissonant},
        {9, 10, false, "7 Min", Sound::Dissonant}, {8, 11, false, "8 Dim", Sound::Dissonant},
        {7, 12, false, "8 Gius", Sound::Consonant},
    };
    const struct {
        QColor back;
        QColor text;
    } legend[] = {
        {QColor(192, 255, 255), QColor(0, 0, 255)}, // &HFFFFC0 on &HFF0000
        {QColor(224, 224, 224), QColor(255, 0, 0)}, // &HE0E0E0 on 255
        {QColor(192, 192, 192), QColor(255, 0, 0)}, // &HC0C0C0 on 255
    };
    // The three legend labels set the colours every interval name must carry.
    const char* legendLabels[] = {"Label32", "Label33", "Label34"};
    for (int i = 0; i < 3; ++i) {
        const QPalette p = control(QLatin1String(legendLabels[i]))->palette();
        EXPECT_EQ(p.color(QPalette::Window), legend[i].back) << legendLabels[i];
        EXPECT_EQ(p.color(QPalette::WindowText), legend[i].text) << legendLabels[i];
    }

    // Each name must stand in the column of its semitone count: above the count for the upper row
    // of names, below it for the lower row.
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.index);
        const auto* name = control<QLabel>(QStringLiteral("Label4(%1)").arg(cell.index));
        const QWidget* count = control(QStringLiteral("LblSemi(%1)").arg(cell.semitones));
        EXPECT_EQ(name->text(), cell.name);
        EXPECT_EQ(name->geometry().center().x(), count->geometry().center().x());
        EXPECT_EQ(name->geometry().center().y() < count->geometry().center().y(), cell.above);
        EXPECT_EQ(name->palette().color(QPalette::Window), legend[int(cell.sound)].back);
        EXPECT_EQ(name->palette().color(QPalette::WindowText), legend[int(cell.sound)].text);
    }

    // Semitone counts whose column head has the consonant colour; every other count gets the pale
    // yellow head.
    const std::vector<int> consonantCounts = {0, 3, 4, 5, 7, 8, 9, 12};
    for (int semitones = 0; semitones <= 13; ++semitones) {
        // std::count returns 0 or 1 here, which converts to the bool.
        const bool consonant = std::count(consonantCounts.begin(), consonantCounts.end(), semitones);
        EXPECT_EQ(control(QStringLiteral("LblSemi(%1)").arg(semitones))->palette().color(QPalette::Window),
            consonant ? QColor(192, 255, 255) : QColor(255, 255, 192))
            << semitones;
    }
}

// The language table finds its targets by these names.
TEST_F(frmOptionsTest, EveryControlTheLanguageTableNamesExists)
{
    // Single controls first; addRange then adds indexed names such as cmdSel(0) to cmdSel(2).
    QStringList names = {"cmdOk", "lblModo", "lblMa", "lblMi", "Gradi", "Ton(16)", "Label32", "Label33", "Label34"};
    auto addRange = [&](const char* name, int from, int to) {
        for (int i = from; i <= to; ++i)
            names << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
    };
    addRange("cmdSel", 0, 2);
    addRange("Frame1", 1, 3);
    addRange("lblnn", 0, 6);
    addRange("lblNa", 0, 14);
    addRange("Label35", 0, 6);
    addRange("lblInter", 0, 3);
    addRange("Label4", 1, 25);
    // Exactly one widget per name, so a missing or a duplicated object name fails here.
    for (const QString& name : names)
        EXPECT_EQ(card.findChildren<QWidget*>(name).size(), 1) << name.toStdString();
}

} // namespace
