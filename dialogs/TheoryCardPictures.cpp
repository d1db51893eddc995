/*
 * Paints three fixed pictures, each a QWidget that does all its work in paintEvent from a value
 * set at construction. The first is a column of note and rest glyphs, one row per Duration up to
 * SixtyFourth. The second is a treble and a bass staff with one key signature. The third is a
 * key-signature table. The two staff pictures size their StaffDrawing objects from the widget's
 * size; the table follows the column edges and row positions of a KeyTableLayout. paintPaper gives
 * the staff pictures their white, ruled ground.
 */
#include "dialogs/TheoryCardPictures.h"

#include "notation/StaffDrawing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using notation::Clef;
using notation::Duration;
using notation::StaffDrawing;

namespace {

const QColor Paper(255, 255, 255);
const QColor Rule(90, 90, 90);
const QColor HeadingShade(226, 232, 242);
const QColor RowShade(246, 246, 240);

void paintPaper(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, Paper);
    painter.setPen(Rule);
    // The border is drawn one pixel in from the right and bottom so that those edges stay inside
    // the widget. The pen then goes back to black for the glyphs.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
}

} // namespace

NoteValuesPicture::NoteValuesPicture(int rowHeight, QWidget* parent)
    : QWidget(parent)
    , rowHeight(rowHeight)
{
}

void NoteValuesPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPaper(painter, rect());
    // Room above each staff for the flags of the shortest notes, below it for their rests.
    // Whole pixels keep the staff lines sharp.
    const qreal spacing = std::floor(rowHeight / 7.4);
    const qreal noteX = width() * 0.3;
    const qreal restX = width() * 0.65;
    // Row n shows Duration(n), so all rows fit only in a widget at least (SixtyFourth + 1) ×
    // rowHeight tall.
    for (int row = 0; row <= int(Duration::SixtyFourth); ++row) {
        const auto duration = Duration(row);
        // The top line sits a rounded 1.8 spacings into its row, plus half a pixel so that a
        // one-pixel line fills one pixel row. For example, rowHeight 80 gives spacing 10 and tops
        // at 18.5, 98.5 and so on.
        const StaffDrawing staff(painter, row * rowHeight + std::round(1.8 * spacing) + 0.5, spacing);
        staff.drawLines(spacing, width() - spacing);
        staff.drawNote(duration, 1, noteX, notation::Stem::Up);
        staff.drawRest(duration, restX);
    }
}

KeySignaturePicture::KeySignaturePicture(int fifths, QWidget* parent)
    : QWidget(parent)
    , keyFifths(fifths)
{
}

void KeySignaturePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPaper(painter, rect());

    // Two staves four spaces apart, with room above and below for clefs and accidentals.
    const qreal spacing = std::floor(height() / 18.0);
    const qreal left = std::round(1.5 * spacing) + 0.5;
    const qreal right = width() - left;
    // (height − 8s)/2 − 2s equals (height − 12s)/2, which centres the twelve spacings from the
    // treble top to the bass bottom. Height 180 gives spacing 10 and tops at 30.5 and 110.5.
    const qreal trebleTop = std::round((height() - 8 * spacing) / 2 - 2 * spacing) + 0.5;
    const StaffDrawing treble(painter, trebleTop, spacing);
    const StaffDrawing bass(painter, trebleTop + 8 * spacing, spacing);
    treble.drawLines(left, right);
    bass.drawLines(left, right);
    painter.save();
    // The joining line is a sixth of a spacing wide, rounded, and never under one pixel. save and
    // restore give the staves' pen back afterwards.
    painter.setPen(QPen(Qt::black, std::max(1.0, std::round(spacing / 6))));
    painter.drawLine(QPointF(left, treble.stepY(8)), QPointF(left, bass.stepY(0)));
    painter.restore();

    const qreal clefX = left + 0.6 * spacing;
    // Both clefs start at the same x. The key signatures begin one spacing past the larger of the
    // two x values drawClef returns, so both staves' accidentals line up.
    const qreal keyX = std::max(treble.drawClef(Clef::Treble, clefX), bass.drawClef(Clef::Bass, clefX)) + spacing;
    treble.drawKeySignature(Clef::Treble, keyFifths, keyX);
    bass.drawKeySignature(Clef::Bass, keyFifths, keyX);
}

KeyTablePicture::KeyTablePicture(const KeyTableLayout& layout, QWidget* parent)
    : QWidget(parent)
    , table(layout)
{
}

void KeyTablePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The edges run from the table's left to its right; only the inner ones get divider lines
    // below, since drawRect draws the outer frame.
    const QVector<int>& x = table.columnEdges;
    const int left = x.first();
    const int right = x.last();
    const int headingBottom = table.rowTop(0);
    // The heading's upper tier ends here. The line at this height joins x[2] to x[4], and the
    // divider at x[3] starts from it.
    const int splitRow = table.top + table.headingRowHeight;

    painter.fillRect(QRect(left, table.top, right - left, headingBottom - table.top), HeadingShade);
    // Rows alternate, starting with Paper on row 0.
    for (int row = 0; row < table.rowFifths.size(); ++row)
        painter.fillRect(QRect(left, table.rowTop(row), right - left, table.rowHeight), row % 2 ? RowShade : Paper);

    painter.setPen(Rule);
    painter.drawRect(QRect(left, table.top, right - left, table.bottom() - table.top));
    for (int column = 1; column < x.size() - 1; ++column) {
        // the mode heading spans the major and minor columns
        const int from = column == 3 ? splitRow : table.top;
        painter.drawLine(x[column], from, x[column], table.bottom());
    }
    painter.drawLine(x[2], splitRow, x[4], splitRow);
    for (int row = 0; row < table.rowFifths.size(); ++row)
        painter.drawLine(left, table.rowTop(row), right, table.rowTop(row));

    // The count's sign comes from the music font: the text font draws it too small to read.
    QFont signFont(StaffDrawing::musicFontFamily());
    // The sign's size follows the row, for example 18 pixels for rows 24 high.
    signFont.setPixelSize(table.rowHeight * 3 / 4);
    const QFontMetrics countMetrics(font());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    for (int row = 0; row < table.rowFifths.size(); ++row) {
        const int fifths = table.rowFifths[row];
        const QRect countCell(x[0], table.rowTop(row), x[1] - x[0], table.rowHeight);
        // A row with no fifths shows "0" and a dash and skips the sign.
        if (fifths == 0) {
            painter.drawText(countCell, Qt::AlignCenter, QStringLiteral("0"));
            // and no altered notes
            painter.drawText(QRect(x[1], table.rowTop(row), x[2] - x[1], table.rowHeight), Qt::AlignCenter,
                QStringLiteral("\u2014"));
            continue;
        }
        const QString number = QString::number(std::abs(fifths));
        QPainterPath sign;
        // Positive fifths count sharps (U+266F), negative ones flats (U+266D); the count shows the
        // absolute value.
        sign.addText(0, 0, signFont, QString(fifths > 0 ? QChar(0x266F) : QChar(0x266D)));
        sign = sign.simplified();
        const int numberWidth = countMetrics.horizontalAdvance(number) + 3;
        // The number plus a 3-pixel gap, followed by the sign, is centred as one block. For a cell
        // centre of 50, a number 7 wide and a sign 8 wide: left = 50 − (10 + 8)/2 = 41, and the
        // sign starts at 51.
        const qreal left = countCell.center().x() - (numberWidth + sign.boundingRect().width()) / 2;
        painter.drawText(QRectF(left, countCell.top(), numberWidth, countCell.height()), Qt::AlignLeft | Qt::AlignVCenter,
            number);
        // The path was built at the origin, so subtracting its ink bounds puts its left ink edge
        // right after the number and its ink centre on the cell's middle.
        sign.translate(left + numberWidth - sign.boundingRect().left(), countCell.center().y() + 0.5 - sign.boundingRect().center().y());
        painter.fillPath(sign, Qt::black);
        // The thin stroke thickens the filled glyph.
        painter.strokePath(sign, QPen(Qt::black, 0.6));
    }
}
