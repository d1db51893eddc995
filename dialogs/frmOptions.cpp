/*
 * Builds the theory reference card, a fixed 780×562 window with three tab buttons, three group-box
 * pages stacked on one area, and a Close button. Page 1 pairs note names and note values. Page 2
 * is the key-signature table, whose row buttons open one staff picture at a time or the scale
 * degrees. Page 3 is the interval chart and the inversion rule. Form_Load sets currentPage,
 * currentRow and currentTabColour, which cmdSel_Click and ToggleKeySignature then keep up to date.
 * Closing marks the card for a rebuild, so the next show deletes the canvas and runs buildControls
 * and Form_Load again.
 */
#include "dialogs/frmOptions.h"

#include "core/AppContext.h"
#include "dialogs/TheoryCardPictures.h"
#include "services/LanguageTable.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"
#include "ui/WindowLooks.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

const QColor TabHighlight(180, 254, 214);
// Row button colours: closed rows show "+" and open rows show "-" (see showRowButton).
const QColor ClosedRowColour = ColorFromBgr(0x8080FF);
const QColor OpenRowColour = ColorFromBgr(0xC0FFEE);
const QColor CellPaper(255, 255, 255);
const QColor CellHeading(226, 232, 242);

constexpr int CardWidth = 780;
constexpr int CardHeight = 562;
// All three pages are placed on this same area, one over another; only the current page is shown.
constexpr QRect PageArea(12, 52, 756, 458);

// One table row: the signed count of accidentals, then the texts of its altered notes, major key
// and minor key.
struct KeyRow {
    int fifths;
    const char* altered;
    const char* major;
    const char* minor;
};

// One row per key signature: none, one to seven sharps, one to seven flats.
const KeyRow KeyRows[15] = {
    {0, "", "(C)", "(A)"},
    {1, "Fa", "(G)", "(E)"},
    {2, "Fa,Do", "(D)", "(B)"},
    {3, "Fa,Do,Sol", "(A)", "(F\u266F)"},
    {4, "Fa,Do,Sol,Re", "(E)", "(C\u266F)"},
    {5, "Fa,Do,Sol,Re,La", "(B)", "(G\u266F)"},
    {6, "Fa,Do,Sol,Re,La,Mi", "(F\u266F)", "(D\u266F)"},
    {7, "Fa,Do,Sol,Re,La,Mi,Si", "(C\u266F)", "(A\u266F)"},
    {-1, "Si", "(F)", "(D)"},
    {-2, "Si,Mi", "(B\u266D)", "(G)"},
    {-3, "Si,Mi,La", "(E\u266D)", "(C)"},
    {-4, "Si,Mi,La,Re", "(A\u266D)", "(F)"},
    {-5, "Si,Mi,La,Re,Sol", "(D\u266D)", "(B\u266D)"},
    {-6, "Si,Mi,La,Re,Sol,Do", "(G\u266D)", "(E\u266D)"},
    {-7, "Si,Mi,La,Re,Sol,Do,Fa", "(C\u266D)", "(A\u266D)"},
};

// Chooses the back and text colours of an interval name and of its legend entry.
enum class Sound { Consonant, Dissonant, ConsonantIfMelodic };

struct IntervalName {
    const char* name; // nullptr: no interval of this kind spans the count
    Sound sound;
};

// The interval names of 0..13 semitones, written above and below the count.
const IntervalName NamesAbove[14] = {
    {nullptr, Sound::Consonant}, {nullptr, Sound::Consonant}, {"2 Mag", Sound::ConsonantIfMelodic},
    {"2 Ecc", Sound::Dissonant}, {"3 Mag", Sound::Consonant}, {"3 Ecc", Sound::Dissonant},
    {"4 Ecc", Sound::Dissonant}, {"5 Gius", Sound::Consonant}, {"5 Ecc", Sound::Dissonant},
    {"6 Mag", Sound::Consonant}, {"6 Ecc", Sound::Dissonant}, {"7 Mag", Sound::Dissonant},
    {"7 Ecc", Sound::Dissonant}, {"8 Ecc", Sound::Dissonant},
};
// Only 0..12 have a name below and only 2..13 a name above, which keeps the two label index ranges
// apart.
const IntervalName NamesBelow[14] = {
    {"2 Dim", Sound::Consonant}, {"2 Min", Sound::ConsonantIfMelodic}, {"3 Dim", Sound::Dissonant},
    {"3 Min", Sound::Consonant}, {"4 Dim", Sound::Dissonant}, {"4 Gius", Sound::Consonant},
    {"5 Dim", Sound::Dissonant}, {"6 Dim", Sound::Dissonant}, {"6 Min", Sound::Consonant},
    {"7 Dim", Sound::Dissonant}, {"7 Min", Sound::Dissonant}, {"8 Dim", Sound::Dissonant},
    {"8 Gius", Sound::Consonant}, {nullptr, Sound::Consonant},
};

// The label array index of each name: above, 2..7 semitones are 20..25 and 8..13 are 1..6;
// below, 0..12 semitones run from 19 down to 7.
int aboveLabelIndex(int semitones)
{
    // For example, 4 semitones gives 22 and 9 gives 2, so the above names use 1..6 and 20..25.
    return semitones <= 7 ? semitones + 18 : semitones - 7;
}

int belowLabelIndex(int semitones)
{
    // For example, 0 gives 19 and 12 gives 7, which never collides with the above indices.
    return 19 - semitones;
}

QColor soundBack(Sound s)
{
    // ConsonantIfMelodic leaves the switch and gets the last colour, as would any value outside
    // the three.
    switch (s) {
    case Sound::Consonant:
        return ColorFromBgr(0xFFFFC0);
    case Sound::Dissonant:
        return ColorFromBgr(0xE0E0E0);
    case Sound::ConsonantIfMelodic:
        break;
    }
    return ColorFromBgr(0xC0C0C0);
}

QColor soundText(Sound s)
{
    // Consonant names get one text colour; the other two kinds share the second.
    return s == Sound::Consonant ? ColorFromBgr(0xFF0000) : ColorFromBgr(255);
}

QColor semitoneBack(int semitones)
{
    // A count cell's colour depends only on this list, not on the Sound of the names above and
    // below it. For example, 8 semitones is in the list, but its name above is Dissonant.
    const bool consonant = QList<int>{0, 3, 4, 5, 7, 8, 9, 12}.contains(semitones);
    return ColorFromBgr(consonant ? 0xFFFFC0 : 0xC0FFFF);
}

QColor backColour(const QWidget* control)
{
    // Reads the Button role, the same role setBackColour writes, so a saved colour can be put back
    // exactly.
    return control->palette().color(QPalette::Button);
}

void setBackColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Button, colour);
    control->setPalette(palette);
}

// A label on a placed page or frame, at `geometry` in pixels within it.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
    Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* label = named(new QLabel(text, parent), name);
    label->setAlignment(alignment);
    // Placed by the canvas found for the parent, so the pixel geometry is converted the same way
    // as for every other control.
    DesignCanvas::of(parent)->placeInPixels(label, geometry);
    return label;
}

void colourCell(QLabel* label, const QColor& back, const QColor& text)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    // A label paints its Window colour only when auto-fill is on.
    label->setAutoFillBackground(true);
}

void setBold(QWidget* control)
{
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
}

} // namespace

frmOptions::frmOptions(AppContext& context)
    : ctx(context)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Promemoria"));
    setFixedSize(CardWidth, CardHeight);
    buildControls();
    Form_Load();
}

void frmOptions::buildControls()
{
    // The canvas is built at the card's pixel size converted to twips.
    canvas = DesignCanvas::forWindow(this, CardWidth * DesignCanvas::TwipsPerPixel,
        CardHeight * DesignCanvas::TwipsPerPixel);

    const char* tabCaptions[3] = {"Nomi Note", "Tonalità", "Intervalli"};
    for (int i = 0; i < 3; ++i) {
        cmdSel[i] = named(new QPushButton(QString::fromUtf8(tabCaptions[i]), canvas), "cmdSel", i);
        // The tabs start at x = 12, 170 and 328, each 150 pixels wide with an 8-pixel gap.
        canvas->placeInPixels(cmdSel[i], QRect(12 + i * 158, 12, 150, 34));
        // Not auto-default, so Enter keeps going to the Close button even when a tab has focus.
        cmdSel[i]->setAutoDefault(false);
        connect(cmdSel[i], &QPushButton::clicked, this, [this, i] { cmdSel_Click(i); });
    }
    auto* cmdOk = named(new QPushButton(QStringLiteral("Chiudi"), canvas), "cmdOk");
    canvas->placeInPixels(cmdOk, QRect(CardWidth - 124, CardHeight - 42, 112, 32));
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &frmOptions::cmdOk_Click);

    // Index 0 is unused: the pages are numbered 1 to 3, matching Frame1's indices and currentPage.
    const char* pageTitles[4] = {nullptr, "Nomi delle note, loro durata e simboli delle relative pause ",
        "Specchio delle tonalità ", "Intervalli "};
    for (int page = 1; page <= 3; ++page) {
        Frame1[page] = named(new QGroupBox(QString::fromUtf8(pageTitles[page]), canvas), "Frame1", page);
        canvas->placeInPixels(Frame1[page], PageArea);
    }
    buildNamesPage(Frame1[1]);
    buildKeysPage(Frame1[2]);
    buildIntervalsPage(Frame1[3]);
    // Shown explicitly, because on a rebuild from showEvent the canvas is created while the window
    // is already being shown.
    canvas->show();
}

void frmOptions::buildNamesPage(QWidget* page)
{
    const int rowHeight = 60; // of the note values, each with its staff
    const int valuesTop = 30;
    const int nameHeight = 34;
    // Centres the seven 34-pixel name rows against the seven 60-pixel value rows: 30 + (420 − 238)
    // / 2 = 121.
    const int nameTop = valuesTop + (7 * rowHeight - 7 * nameHeight) / 2;

    const char* italian[7] = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
    const char* letters[7] = {"C", "D", "E", "F", "G", "A", "B"};
    // Label36 0..6 hold the syllable names and 7..13 the letter names, paired row by row; the
    // 2-pixel shortfall leaves a gap between cells.
    for (int i = 0; i < 7; ++i) {
        QLabel* name = addLabel(page, ElementName("Label36", i), QString::fromLatin1(italian[i]),
            QRect(40, nameTop + i * nameHeight, 80, nameHeight - 2));
        colourCell(name, CellHeading, Qt::black);
        setBold(name);
        QLabel* letter = addLabel(page, ElementName("Label36", i + 7), QString::fromLatin1(letters[i]),
            QRect(122, nameTop + i * nameHeight, 80, nameHeight - 2));
        colourCell(letter, CellPaper, Qt::black);
    }

    const char* durations[7] = {"Semibreve", "Minima", "Semiminima", "Croma", "Semicroma", "Biscroma", "Semibiscroma"};
    for (int i = 0; i < 7; ++i) {
        QLabel* duration = addLabel(page, ElementName("lblnn", i), QString::fromLatin1(durations[i]),
            QRect(276, valuesTop + i * rowHeight, 150, rowHeight), Qt::AlignRight | Qt::AlignVCenter);
        setBold(duration);
    }
    // Given the same row height as the duration labels, so its rows line up with them.
    auto* image1 = named(new NoteValuesPicture(rowHeight, page), "Image1");
    canvas->placeInPixels(image1, QRect(444, valuesTop, 260, 7 * rowHeight));
}

void frmOptions::buildKeysPage(QWidget* page)
{
    KeyTableLayout table;
    // Five columns, 66, 178, 74, 74 and 34 pixels wide; the last holds the row buttons.
    table.columnEdges = {14, 80, 258, 332, 406, 440};
    table.top = 30;
    table.headingRowHeight = 22;
    table.rowHeight = 23;
    // Rows keep KeyRows' order, so row i of the picture and of the labels describe the same key.
    for (const KeyRow& row : KeyRows)
        table.rowFifths.append(row.fifths);
    const QVector<int>& x = table.columnEdges;
    const int h = table.headingRowHeight;

    auto* image3 = named(new KeyTablePicture(table, page), "Image3");
    // Covers the whole page and is created before the labels, so they lie on top of its ruling.
    canvas->placeInPixels(image3, QRect(0, 0, PageArea.width(), PageArea.height()));

    QLabel* headings[5] = {
        addLabel(page, QStringLiteral("Label37"), QStringLiteral("N° Acc."), QRect(x[0], table.top, x[1] - x[0], 2 * h)),
        addLabel(page, ElementName("lblNa", 0), QStringLiteral("Nota alterata"), QRect(x[1], table.top, x[2] - x[1], 2 * h)),
        addLabel(page, QStringLiteral("lblModo"), QStringLiteral("Modo"), QRect(x[2], table.top, x[4] - x[2], h)),
        addLabel(page, QStringLiteral("lblMa"), QStringLiteral("Maggiore"), QRect(x[2], table.top + h, x[3] - x[2], h)),
        addLabel(page, QStringLiteral("lblMi"), QStringLiteral("Minore"), QRect(x[3], table.top + h, x[4] - x[3], h)),
    };
    for (QLabel* heading : headings)
        setBold(heading);

    // The pictures sit 40 pixels right of the table's last rule, at x = 480.
    const QRect pictureArea(x.last() + 40, table.top, 250, 198);
    for (int row = 1; row <= 15; ++row) {
        const KeyRow& data = KeyRows[row - 1];
        const int top = table.rowTop(row - 1);
        // Row 1 has no accidentals and gets no altered-note label. lblNa0 is the heading, so
        // lblNa1..14 are rows 2..15; rows use Label 2r − 1 and 2r.
        if (row > 1)
            addLabel(page, ElementName("lblNa", row - 1), QString::fromUtf8(data.altered),
                QRect(x[1], top, x[2] - x[1], table.rowHeight));
        addLabel(page, QStringLiteral("Label%1").arg(2 * row - 1), QString::fromUtf8(data.major),
            QRect(x[2], top, x[3] - x[2], table.rowHeight));
        addLabel(page, QStringLiteral("Label%1").arg(2 * row), QString::fromUtf8(data.minor),
            QRect(x[3], top, x[4] - x[3], table.rowHeight));

        // Each picture stands level with its row, as far as the page allows.
        Img[row] = named(new KeySignaturePicture(data.fifths, page), "Img", row);
        // With rowTop = 74 + 23·i and bottom 419, the bounds are 30 and 221. Row 1 gives −14,
        // clamped to 30; row 8 gives 147; row 15 gives 308, clamped to 221. The table must stay at
        // least 198 pixels tall for these bounds to stay in order.
        const int pictureTop = std::clamp(top + table.rowHeight / 2 - pictureArea.height() / 2, pictureArea.top(),
            table.bottom() - pictureArea.height());
        canvas->placeInPixels(Img[row], QRect(pictureArea.left(), pictureTop, pictureArea.width(), pictureArea.height()));
    }

    const int degreesButtonTop = table.bottom() + 6;
    // Ton 1..15 are the row buttons, and Ton 16 opens the scale degrees.
    for (int index = 1; index <= 16; ++index) {
        Ton[index] = named(new QPushButton(QStringLiteral("+"), page), "Ton", index);
        Ton[index]->setAutoDefault(false);
        // No focus, so clicking a row button leaves the keyboard focus where it was.
        Ton[index]->setFocusPolicy(Qt::NoFocus);
        setBold(Ton[index]);
        setBackColour(Ton[index], ClosedRowColour);
        // the scale degrees' button sits under the row buttons
        const int top = index <= 15 ? table.rowTop(index - 1) : degreesButtonTop;
        // Each button sits 4 pixels inside the button column and 1 pixel inside its row: x 410,
        // width 26, height 21.
        canvas->placeInPixels(Ton[index], QRect(x[4] + 4, top + 1, x[5] - x[4] - 8, table.rowHeight - 2));
        connect(Ton[index], &QPushButton::clicked, this, [this, index] { Ton_Click(index); });
    }
    Ton[16]->setToolTip(QStringLiteral("Gradi"));

    // The scale degrees open beside the table, their foot level with their button.
    const int degreesHeight = 236;
    Gradi = named(new QGroupBox(QStringLiteral("Gradi della scala"), page), "Gradi");
    // The group box's top is 425 + 23 − 236 = 212, so it ends at 448, the foot of the degrees
    // button's row.
    canvas->placeInPixels(Gradi, QRect(pictureArea.left(), degreesButtonTop + table.rowHeight - degreesHeight,
        pictureArea.width(), degreesHeight));
    const char* degrees[7] = {" I      Tonica", " II     Sopratonica", " III    Mediante", " IV    Sottodominante",
        " V     Dominante", " VI    Sopradominante", " VII   Sensibile"};
    for (int i = 0; i < 7; ++i)
        addLabel(Gradi, ElementName("Label35", i), QString::fromLatin1(degrees[i]), QRect(24, 32 + i * 28, 240, 26),
            Qt::AlignLeft | Qt::AlignVCenter);
}

void frmOptions::buildIntervalsPage(QWidget* page)
{
    auto* chart = named(new QFrame(page), "FrmIntervalli");
    chart->setFrameShape(QFrame::StyledPanel);
    // The chart is 732 pixels wide, 12 pixels in from each side of the page.
    const QRect chartArea(12, 36, PageArea.width() - 24, 240);
    canvas->placeInPixels(chart, chartArea);

    const int margin = 12;
    const int headingWidth = 58;
    const int cellWidth = 44;
    const int cellHeight = 40;
    // Names above the count go on row 0, the counts on row 1 and the names below on row 2, 4
    // pixels apart.
    const int rowTops[3] = {18, 18 + cellHeight + 4, 18 + 2 * (cellHeight + 4)};
    auto cellRect = [&](int semitones, int rowTop) {
        // The cell for s semitones starts at 74 + 46s; s = 13 gives x 672, ending at 716 inside
        // the chart.
        return QRect(margin + headingWidth + 4 + semitones * (cellWidth + 2), rowTop, cellWidth, cellHeight);
    };

    QLabel* semitoneHeading = addLabel(chart, QStringLiteral("Label31"), QStringLiteral("Semit."),
        QRect(margin, rowTops[1], headingWidth, cellHeight));
    setBold(semitoneHeading);
    for (int semitones = 0; semitones <= 13; ++semitones) {
        QLabel* count = addLabel(chart, ElementName("LblSemi", semitones), QString::number(semitones),
            cellRect(semitones, rowTops[1]));
        colourCell(count, semitoneBack(semitones), Qt::black);
        setBold(count);
        // A null name leaves the cell empty: 0 and 1 semitones above, 13 below.
        if (const IntervalName& above = NamesAbove[semitones]; above.name) {
            QLabel* name = addLabel(chart, ElementName("Label4", aboveLabelIndex(semitones)),
                QString::fromLatin1(above.name), cellRect(semitones, rowTops[0]));
            colourCell(name, soundBack(above.sound), soundText(above.sound));
        }
        if (const IntervalName& below = NamesBelow[semitones]; below.name) {
            QLabel* name = addLabel(chart, ElementName("Label4", belowLabelIndex(semitones)),
                QString::fromLatin1(below.name), cellRect(semitones, rowTops[2]));
            colourCell(name, soundBack(below.sound), soundText(below.sound));
        }
    }

    const struct {
        const char* name;
        const char* text;
        Sound sound;
    } legend[3] = {
        {"Label32", "Intervalli consonanti", Sound::Consonant},
        {"Label33", "Intervalli dissonanti", Sound::Dissonant},
        {"Label34", "Consonanti se l'intervallo è melodico", Sound::ConsonantIfMelodic},
    };
    const int legendTop = rowTops[2] + cellHeight + 24;
    // Three entries with 12-pixel gaps between 12-pixel margins: (732 − 24 − 24) / 3 = 228 pixels
    // each.
    const int legendWidth = (chartArea.width() - 2 * margin - 2 * 12) / 3;
    for (int i = 0; i < 3; ++i) {
        QLabel* key = addLabel(chart, QLatin1String(legend[i].name), QString::fromUtf8(legend[i].text),
            QRect(margin + i * (legendWidth + 12), legendTop, legendWidth, 44));
        colourCell(key, soundBack(legend[i].sound), soundText(legend[i].sound));
        key->setWordWrap(true);
    }

    // The two rows of the inversion rule line up letter under letter.
    QFont columns = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Enlarged by 1.4 times the system's fixed-width size; it stays fixed width, so the letters of
    // both rows keep their columns.
    columns.setPointSizeF(columns.pointSizeF() * 1.4);
    columns.setBold(true);
    const char* rule[4] = {"Intervallo", "2 3 4 5 6 7 M m G E D", "Rivolto", "7 6 5 4 3 2 m M G D E"};
    // chartArea.bottom() is 275, so the two rule lines start at 315 and 355.
    const int ruleTop = chartArea.bottom() + 40;
    for (int line = 0; line < 2; ++line) {
        const int top = ruleTop + line * 40;
        // lblInter 0 and 2 are the headings, and 1 and 3 are the letter sequences beside them.
        QLabel* heading = addLabel(page, ElementName("lblInter", 2 * line), QString::fromLatin1(rule[2 * line]),
            QRect(150, top, 140, 36), Qt::AlignRight | Qt::AlignVCenter);
        setBold(heading);
        // its own font before it is placed, so that the font scales from its own size
        auto* sequence = named(new QLabel(QString::fromLatin1(rule[2 * line + 1]), page), "lblInter", 2 * line + 1);
        sequence->setFont(columns);
        sequence->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        colourCell(sequence, CellPaper, Qt::black);
        sequence->setIndent(12);
        canvas->placeInPixels(sequence, QRect(306, top, 300, 36));
    }
}

void frmOptions::Form_Load()
{
    if (LanguageFileExists(ctx))
        ApplyLanguage(ctx, this, QStringLiteral("frmOptions"));
    // Only page 1, the row 1 picture and its open button remain visible; pages 2 and 3, the other
    // pictures and the degrees start hidden.
    Frame1[2]->hide();
    Frame1[3]->hide();
    for (int row = 2; row <= 15; ++row)
        Img[row]->hide();
    Gradi->hide();
    currentRow = 1;
    showRowButton(1, true);
    currentPage = 1;
    // The tab's own colour is saved before the highlight, so it can be put back when another tab
    // is chosen.
    currentTabColour = backColour(cmdSel[0]);
    setBackColour(cmdSel[0], TabHighlight);
}

void frmOptions::Form_Activate()
{
    // Through the tab's own steps, so that no other page stays open under page 1.
    cmdSel_Click(0);
    // Shown directly as well, because cmdSel_Click returns at once when page 1 is already current.
    Frame1[1]->show();
}

void frmOptions::cmdSel_Click(int Index)
{
    // Clicking the current tab does nothing; otherwise the highlight would be saved as that tab's
    // own colour.
    if (Index + 1 == currentPage)
        return;
    setBackColour(cmdSel[currentPage - 1], currentTabColour);
    // The new page is shown before the old one is hidden, and the old tab gets its saved colour
    // back.
    Frame1[Index + 1]->show();
    Frame1[currentPage]->hide();
    currentTabColour = backColour(cmdSel[Index]);
    setBackColour(cmdSel[Index], TabHighlight);
    currentPage = Index + 1;
}

void frmOptions::Ton_Click(int Index)
{
    ToggleKeySignature(Index);
}

void frmOptions::ToggleKeySignature(int row)
{
    // The degrees open or close, and the open key picture closes either way. currentRow is kept,
    // so a later row click still finds the right picture to hide.
    if (row == 16) {
        const bool open = Gradi->isHidden();
        Gradi->setVisible(open);
        showRowButton(16, open);
        Img[currentRow]->hide();
        showRowButton(currentRow, false);
        return;
    }
    // Any row click closes the degrees.
    Gradi->hide();
    showRowButton(16, false);
    if (Img[row]->isHidden()) {
        Img[row]->show();
        showRowButton(row, true);
        // Only one key picture is open at a time: opening a row closes the one open before.
        if (currentRow != row) {
            Img[currentRow]->hide();
            showRowButton(currentRow, false);
        }
        currentRow = row;
    } else {
        // Clicking the open row closes it and leaves currentRow as it is, so no picture stays open
        // until another click.
        Img[row]->hide();
        showRowButton(row, false);
    }
}

void frmOptions::showRowButton(int Index, bool open)
{
    Ton[Index]->setText(open ? QStringLiteral("-") : QStringLiteral("+"));
    setBackColour(Ton[Index], open ? OpenRowColour : ClosedRowColour);
}

void frmOptions::cmdOk_Click()
{
    close();
}

void frmOptions::showEvent(QShowEvent* event)
{
    // The rebuild deletes the canvas together with every control under it, then builds and loads
    // afresh. The card therefore reopens on page 1 with the language texts applied again.
    if (reloadOnShow) {
        reloadOnShow = false;
        delete canvas;
        buildControls();
        Form_Load();
    }
    Form<QDialog>::showEvent(event);
}

void frmOptions::hideEvent(QHideEvent* event)
{
    // Closing (or Esc) unloads the card; minimising does not.
    if (!event->spontaneous())
        reloadOnShow = true;
    Form<QDialog>::hideEvent(event);
}
