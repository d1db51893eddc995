#include "notation/StaffDrawing.h"

#include <QFontDatabase>
#include <QPainter>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace notation {

namespace {

// Glyphs are laid out at this pixel size and scaled from there.
constexpr qreal GlyphUnits = 100;
// The music font spaces its staff lines a sixth of its size apart: at that scale its
// note heads, flags, rests and clefs have their designed proportions against the staff.
constexpr qreal GlyphUnitsPerSpace = GlyphUnits / 6;

constexpr char32_t GClef = 0x1D11E;
constexpr char32_t FClef = 0x1D122;
constexpr char32_t FlatSign = 0x266D;
constexpr char32_t SharpSign = 0x266F;
constexpr char32_t VoidHead = 0x1D157;
constexpr char32_t BlackHead = 0x1D158;
constexpr char32_t WholeNote = 0x1D15D;
constexpr char32_t StemGlyph = 0x1D165;
constexpr char32_t OneFlag = 0x1D16E; // followed by the glyphs of two, three and four flags
constexpr char32_t WholeRest = 0x1D13B; // followed by the rests down to the 64th

// Where sharps and flats go in treble clef, in writing order; bass clef is two steps lower.
constexpr int SharpSteps[7] = {8, 5, 9, 6, 3, 7, 4};
constexpr int FlatSteps[7] = {4, 7, 3, 6, 2, 5, 1};

// The curl of the G clef, which wraps the G line, sits this far up the glyph's height.
// The font draws the clef rather short; it is drawn this many spaces tall.
constexpr qreal GClefCurlHeight = 0.375;
constexpr qreal GClefSpaces = 6.5;

int flagCount(Duration d)
{
    return std::max(0, int(d) - int(Duration::Quarter));
}

} // namespace

std::vector<int> keySignatureSteps(Clef clef, int fifths)
{
    const int count = std::min(std::abs(fifths), 7);
    const int* steps = fifths > 0 ? SharpSteps : FlatSteps;
    const int shift = clef == Clef::Bass ? -2 : 0;
    std::vector<int> result;
    for (int i = 0; i < count; ++i)
        result.push_back(steps[i] + shift);
    return result;
}

StaffDrawing::StaffDrawing(QPainter& painter, qreal topLineY, qreal lineSpacing, const QString& fontFamily)
    : painter(painter)
    , topY(topLineY)
    , spacing(lineSpacing)
    , glyphFont(fontFamily)
{
    glyphFont.setPixelSize(int(GlyphUnits));
}

QString StaffDrawing::musicFontFamily()
{
    static const QString family = [] {
        const QString wanted = QStringLiteral("Symbola");
        if (QFontDatabase::families().contains(wanted))
            return wanted;
        qWarning("The music font %s is not installed (Debian package fonts-symbola); "
                 "music symbols may be missing.", qPrintable(wanted));
        return QString();
    }();
    return family;
}

qreal StaffDrawing::stepY(int step) const
{
    return topY + (8 - step) * spacing / 2;
}

QPainterPath StaffDrawing::glyph(char32_t symbol) const
{
    QPainterPath path;
    path.addText(0, 0, glyphFont, QString::fromUcs4(&symbol, 1));
    // The raw outline also holds the pen's start point, which would stretch its bounds.
    return path.simplified();
}

void StaffDrawing::fill(const QPainterPath& path, qreal scale, QPointF from, QPointF to, qreal outline) const
{
    QTransform t;
    t.translate(to.x(), to.y());
    t.scale(scale, scale);
    t.translate(-from.x(), -from.y());
    const QPainterPath placed = t.map(path);
    painter.fillPath(placed, painter.pen().color());
    if (outline > 0)
        painter.strokePath(placed, QPen(painter.pen().color(), outline));
}

void StaffDrawing::drawLines(qreal left, qreal right) const
{
    painter.save();
    painter.setPen(QPen(painter.pen().color(), std::max(1.0, std::round(spacing / 10)), Qt::SolidLine, Qt::FlatCap));
    for (int step = 0; step <= 8; step += 2)
        painter.drawLine(QPointF(left, stepY(step)), QPointF(right, stepY(step)));
    painter.restore();
}

void StaffDrawing::drawLedgerLines(int step, qreal left, qreal right) const
{
    painter.save();
    painter.setPen(QPen(painter.pen().color(), std::max(1.0, std::round(spacing / 7)), Qt::SolidLine, Qt::FlatCap));
    for (int s = -2; s >= step; s -= 2)
        painter.drawLine(QPointF(left, stepY(s)), QPointF(right, stepY(s)));
    for (int s = 10; s <= step; s += 2)
        painter.drawLine(QPointF(left, stepY(s)), QPointF(right, stepY(s)));
    painter.restore();
}

qreal StaffDrawing::drawClef(Clef clef, qreal x) const
{
    const QPainterPath path = glyph(clef == Clef::Treble ? GClef : FClef);
    const QRectF box = path.boundingRect();
    if (box.isEmpty())
        return x;
    if (clef == Clef::Treble) {
        const qreal scale = GClefSpaces * spacing / box.height();
        fill(path, scale, QPointF(box.left(), box.bottom() - GClefCurlHeight * box.height()), QPointF(x, stepY(2)));
        return x + box.width() * scale;
    }
    // the F clef's top meets the top line; its dots then frame the F line
    const qreal scale = spacing / GlyphUnitsPerSpace;
    fill(path, scale, box.topLeft(), QPointF(x, stepY(8)));
    return x + box.width() * scale;
}

qreal StaffDrawing::drawAccidental(Accidental accidental, int step, qreal x) const
{
    const QPainterPath path = glyph(accidental == Accidental::Sharp ? SharpSign : FlatSign);
    const QRectF box = path.boundingRect();
    if (box.isEmpty())
        return x;
    // The font's sharp and flat are text signs, drawn lighter than its music symbols.
    const qreal weight = spacing / 12;
    if (accidental == Accidental::Sharp) {
        // centred on its line or space, about three spaces tall
        const qreal scale = 2.8 * spacing / box.height();
        fill(path, scale, QPointF(box.left(), box.center().y()), QPointF(x, stepY(step)), weight);
        return x + box.width() * scale;
    }
    // the flat's bowl encloses its line or space
    const qreal scale = 2.4 * spacing / box.height();
    fill(path, scale, box.bottomLeft(), QPointF(x, stepY(step) + 0.6 * spacing), weight);
    return x + box.width() * scale;
}

qreal StaffDrawing::drawKeySignature(Clef clef, int fifths, qreal x) const
{
    const Accidental kind = fifths > 0 ? Accidental::Sharp : Accidental::Flat;
    for (int step : keySignatureSteps(clef, fifths))
        x = drawAccidental(kind, step, x) + 0.25 * spacing;
    return x;
}

qreal StaffDrawing::drawNote(Duration duration, int step, qreal x, Stem stem) const
{
    const qreal scale = spacing / GlyphUnitsPerSpace;
    const char32_t headSymbol = duration == Duration::Whole ? WholeNote
        : duration == Duration::Half                       ? VoidHead
                                                           : BlackHead;
    const QPainterPath head = glyph(headSymbol);
    const QRectF headBox = head.boundingRect();
    const QPointF headAnchor(headBox.left(), headBox.center().y());
    const QPointF at(x, stepY(step));
    const qreal right = drawHead(head, step, x);
    if (duration == Duration::Whole)
        return right;

    // The stem and flag glyphs are made to stand at the right edge of a head drawn at the
    // same origin, pointing up; a downward stem is their mirror image at the head's left edge.
    QPainterPath stemAndFlags = glyph(StemGlyph);
    const qreal stemWidth = -stemAndFlags.boundingRect().left();
    if (const int flags = flagCount(duration))
        stemAndFlags = stemAndFlags.united(glyph(OneFlag + char32_t(flags - 1)));
    if (stem == Stem::Up) {
        stemAndFlags.translate(headBox.right(), 0);
    } else {
        stemAndFlags.translate(headBox.left() + stemWidth, 0);
        stemAndFlags = QTransform(1, 0, 0, -1, 0, 2 * headAnchor.y()).map(stemAndFlags);
    }
    fill(stemAndFlags, scale, headAnchor, at);
    return std::max(right, x + (stemAndFlags.boundingRect().right() - headAnchor.x()) * scale);
}

qreal StaffDrawing::drawHead(const QPainterPath& head, int step, qreal x) const
{
    const qreal scale = spacing / GlyphUnitsPerSpace;
    const QRectF box = head.boundingRect();
    const qreal right = x + box.width() * scale;
    drawLedgerLines(step, x - ledgerLineOverhang(), right + ledgerLineOverhang());
    fill(head, scale, QPointF(box.left(), box.center().y()), QPointF(x, stepY(step)));
    return right;
}

qreal StaffDrawing::drawNoteHead(int step, qreal x) const
{
    return drawHead(glyph(BlackHead), step, x);
}

qreal StaffDrawing::noteHeadWidth() const
{
    return glyph(BlackHead).boundingRect().width() * spacing / GlyphUnitsPerSpace;
}

qreal StaffDrawing::drawRest(Duration duration, qreal x) const
{
    const qreal scale = spacing / GlyphUnitsPerSpace;
    const QPainterPath path = glyph(WholeRest + char32_t(duration));
    const QRectF box = path.boundingRect();
    const qreal middle = stepY(4);
    switch (duration) {
    case Duration::Whole: // hangs from the fourth line
        fill(path, scale, box.topLeft(), QPointF(x, stepY(6)));
        break;
    case Duration::Half: // sits on the middle line
        fill(path, scale, box.bottomLeft(), QPointF(x, middle));
        break;
    case Duration::Quarter:
        fill(path, scale, QPointF(box.left(), box.center().y()), QPointF(x, middle));
        break;
    case Duration::Eighth:
    case Duration::Sixteenth: // the top hook in the third space
        fill(path, scale, box.topLeft(), QPointF(x, middle - 0.7 * spacing));
        break;
    case Duration::ThirtySecond:
    case Duration::SixtyFourth: // the top hook in the fourth space
        fill(path, scale, box.topLeft(), QPointF(x, middle - 1.7 * spacing));
        break;
    }
    return x + box.width() * scale;
}

} // namespace notation
