/*
 * Draws the composer's pictures with `QPainter` at whatever size the area has. Note-value and
 * attribute pictures draw notes through `StaffDrawing`, and each attribute mark is placed relative
 * to the head of a drawn quarter note. Toolbar pictures are drawn on a 32-unit square grid, except
 * two that reuse the main toolbar's pictures. The cursor staff draws a grand staff plus the ledger
 * lines for the cursor's step. The public painters save and restore the painter around their
 * drawing, and unknown indices draw nothing.
 */
#include "composer/ComposerPictures.h"

#include "notation/StaffDrawing.h"
#include "ui/ToolbarPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

using namespace notation;

namespace {

const QColor Ink(30, 30, 45);
const QColor Outline(40, 40, 60);

// Draws on a square grid of 32 x 32 units centred in the area.
void UseGrid(QPainter& painter, const QRectF& area)
{
    // The smaller side keeps the grid square: a 64 × 48 area gives 1.5 px per unit, with an 8 px
    // margin on the left and right.
    const double side = std::min(area.width(), area.height());
    painter.translate(area.center().x() - side / 2, area.center().y() - side / 2);
    painter.scale(side / 32, side / 32);
}

// A staff without lines whose second line runs through the middle of the area; notes are
// drawn on it at step 2 with the stem up.
struct NoteStage {
    // For an area 75 px high, `spacing` is 10 and the staff is given `centre − 18`.
    explicit NoteStage(QPainter& painter, const QRectF& area)
        : spacing(area.height() / 7.5)
        , staff(painter, area.center().y() + 1.2 * spacing - 3 * spacing, spacing)
    {
    }
    // `spacing` must stay declared before `staff`, whose initialiser reads it.
    double spacing;
    StaffDrawing staff;
};

void DrawQuarter(QPainter& painter, const QRectF& area, double xShare)
{
    NoteStage stage(painter, area);
    stage.staff.drawNote(Duration::Quarter, 2, area.left() + xShare * area.width(), Stem::Up);
}

// Where the head of a note drawn by DrawQuarter lies.
QPointF HeadCentre(QPainter& painter, const QRectF& area, double xShare)
{
    // Rebuilds the same stage as `DrawQuarter` from the same area, so the point matches the drawn
    // head. It lies half a head width right of the note's x, at step 2's height.
    NoteStage stage(painter, area);
    return {area.left() + xShare * area.width() + stage.staff.noteHeadWidth() / 2, stage.staff.stepY(2)};
}

void Mark(QPainter& painter, const QRectF& area, const std::function<void(QPointF head, double spacing)>& draw)
{
    const double x = 0.38;
    DrawQuarter(painter, area, x);
    // Passes the mark a spacing equal to the stage's own (height / 7.5), so marks scale with the
    // note.
    draw(HeadCentre(painter, area, x), area.height() / 7.5);
}

void DelayedPlay(QPainter& p)
{
    // Drawn in grid units: a round face with two hands, a small rectangle on top, and a green
    // triangle at the lower right.
    QRadialGradient face(14, 17, 12);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(200, 215, 235));
    p.setPen(QPen(Outline, 1.2));
    p.setBrush(face);
    p.drawEllipse(QPointF(14, 18), 11, 11);
    p.setBrush(QColor(120, 130, 150));
    p.drawRect(QRectF(12, 3.5, 4, 3));
    p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 18), QPointF(14, 10.5));
    p.drawLine(QPointF(14, 18), QPointF(19, 21));
    QPainterPath play;
    play.moveTo(20, 19);
    play.lineTo(31, 25.5);
    play.lineTo(20, 32);
    play.closeSubpath();
    p.setPen(QPen(QColor(0, 90, 0), 0.8));
    p.setBrush(QColor(40, 190, 60));
    p.drawPath(play);
}

void Folder(QPainter& p)
{
    QLinearGradient paper(0, 8, 0, 28);
    paper.setColorAt(0, QColor(255, 226, 120));
    paper.setColorAt(1, QColor(235, 170, 40));
    QPainterPath back;
    back.moveTo(2, 8);
    back.lineTo(11, 8);
    back.lineTo(13, 11);
    back.lineTo(29, 11);
    back.lineTo(29, 27);
    back.lineTo(2, 27);
    back.closeSubpath();
    p.setPen(QPen(QColor(120, 80, 10), 0.9));
    p.setBrush(paper);
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(5, 15);
    front.lineTo(31, 15);
    front.lineTo(28, 27);
    front.lineTo(2, 27);
    front.closeSubpath();
    p.setBrush(QColor(255, 210, 90));
    p.drawPath(front);
    p.setPen(QPen(Ink, 1.1));
    p.setBrush(Ink);
    p.drawEllipse(QPointF(15, 22.5), 2.2, 1.6);
    p.drawLine(QPointF(17.1, 22.5), QPointF(17.1, 16.5));
}

void Floppy(QPainter& p)
{
    QLinearGradient body(0, 3, 0, 29);
    body.setColorAt(0, QColor(70, 110, 190));
    body.setColorAt(1, QColor(30, 60, 130));
    p.setPen(QPen(Outline, 0.9));
    p.setBrush(body);
    QPainterPath disk;
    disk.moveTo(3, 3);
    disk.lineTo(26, 3);
    disk.lineTo(29, 6);
    disk.lineTo(29, 29);
    disk.lineTo(3, 29);
    disk.closeSubpath();
    p.drawPath(disk);
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(9, 3, 13, 9));
    p.setBrush(QColor(60, 70, 90));
    p.drawRect(QRectF(17, 4.5, 3, 6));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(7, 16, 18, 11));
    p.setPen(QPen(QColor(150, 150, 170), 0.8));
    for (int line = 0; line < 3; ++line)
        p.drawLine(QPointF(9, 19 + 3 * line), QPointF(23, 19 + 3 * line));
}

// A disk with a pencil across its corner: saving under a name of one's choice.
void FloppyAndPencil(QPainter& p)
{
    // The shrink and shift apply only to the disk; the restore lets the pencil be drawn in full
    // grid units.
    p.save();
    p.translate(-1, 1);
    p.scale(0.85, 0.85);
    Floppy(p);
    p.restore();
    p.setPen(QPen(Outline, 0.7));
    p.setBrush(QColor(250, 200, 40));
    // The pencil is three polygons: yellow body, pink end at the upper right, and a pale point
    // ending at (17.5, 26).
    p.drawPolygon(QPolygonF({{19, 21}, {29, 7}, {32, 9.5}, {22, 23.5}}));
    p.setBrush(QColor(240, 150, 170));
    p.drawPolygon(QPolygonF({{29, 7}, {30.5, 5}, {33.5, 7.5}, {32, 9.5}}));
    p.setBrush(QColor(240, 220, 170));
    p.drawPolygon(QPolygonF({{19, 21}, {22, 23.5}, {17.5, 26}}));
}

} // namespace

void PaintNoteValuePicture(QPainter& painter, int index, const QRectF& area)
{
    static constexpr std::array<Duration, 7> values{Duration::Whole, Duration::Half, Duration::Quarter,
        Duration::Eighth, Duration::Sixteenth, Duration::ThirtySecond, Duration::SixtyFourth};
    // Indices outside 0–6 draw nothing.
    if (index < 0 || index >= int(values.size()))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Ink);
    NoteStage stage(painter, area);
    // The three longest values are centred on their head; eighths and shorter start 0.9 head
    // widths left of centre.
    const double x = area.center().x() - stage.staff.noteHeadWidth() * (index >= 3 ? 0.9 : 0.5);
    stage.staff.drawNote(values[size_t(index)], 2, x, Stem::Up);
    painter.restore();
}

void PaintAttributePicture(QPainter& painter, int index, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Ink);
    painter.setBrush(Ink);
    switch (index) {
    case 0: // dot after the head
        // The dot sits 1.1 spacings right of the head centre and slightly above it, with radius
        // 0.22 spacing.
        Mark(painter, area, [&](QPointF head, double s) { painter.drawEllipse(head + QPointF(1.1 * s, -0.2 * s), 0.22 * s, 0.22 * s); });
        break;
    case 1: // dot under the head
        Mark(painter, area, [&](QPointF head, double s) { painter.drawEllipse(head + QPointF(0, 1.1 * s), 0.22 * s, 0.22 * s); });
        break;
    case 2: { // two notes and the tie that joins them
        DrawQuarter(painter, area, 0.16);
        DrawQuarter(painter, area, 0.56);
        const QPointF from = HeadCentre(painter, area, 0.16);
        const QPointF to = HeadCentre(painter, area, 0.56);
        const double s = area.height() / 7.5;
        QPainterPath tie;
        tie.moveTo(from + QPointF(0.2 * s, 0.8 * s));
        // The control point is 2 spacings below the midpoint of the heads, so the tie bows
        // downward between them.
        tie.quadTo((from + to) / 2 + QPointF(0, 2.0 * s), to + QPointF(-0.2 * s, 0.8 * s));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Ink, 0.2 * s, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(tie);
        break;
    }
    // Drawn by hand, not with `StaffDrawing`. There are three tilted heads at 20%, 48% and 76% of
    // the width, each with a stem 2.5 spacings tall on its right, joined by a thick beam 2.6
    // spacings above the heads.
    case 3: { // three heads under a bracket with its 3
        const double s = area.height() / 7.5;
        const double y = area.center().y() + 1.6 * s;
        painter.setPen(QPen(Ink, 0.16 * s));
        for (int n = 0; n < 3; ++n) {
            const double x = area.left() + area.width() * (0.2 + 0.28 * n);
            painter.save();
            painter.translate(x, y);
            painter.rotate(-20);
            painter.drawEllipse(QPointF(0, 0), 0.62 * s, 0.44 * s);
            painter.restore();
            painter.drawLine(QPointF(x + 0.55 * s, y - 0.1 * s), QPointF(x + 0.55 * s, y - 2.6 * s));
        }
        const double left = area.left() + area.width() * 0.2 + 0.55 * s;
        const double right = area.left() + area.width() * 0.76 + 0.55 * s;
        painter.setPen(QPen(Ink, 0.42 * s));
        painter.drawLine(QPointF(left, y - 2.6 * s), QPointF(right, y - 2.6 * s));
        QFont font;
        // The digit's pixel size follows the spacing: a 30 px area gives spacing 4 and an 8 px
        // digit.
        font.setPixelSize(int(2.2 * s));
        font.setBold(true);
        font.setItalic(true);
        painter.setFont(font);
        painter.setPen(QColor(150, 30, 30));
        // The "3" is centred in the band between the area's top and just above the beam.
        painter.drawText(QRectF(left, area.top(), right - left, y - 2.8 * s - area.top()), Qt::AlignCenter,
            QStringLiteral("3"));
        break;
    }
    case 4: // a short line under the head
        Mark(painter, area, [&](QPointF head, double s) {
            painter.setPen(QPen(Ink, 0.25 * s, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(head + QPointF(-0.7 * s, 1.2 * s), head + QPointF(0.7 * s, 1.2 * s));
        });
        break;
    case 5: // the accent wedge under the head
        Mark(painter, area, [&](QPointF head, double s) {
            painter.setPen(QPen(Ink, 0.2 * s, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            QPainterPath wedge;
            wedge.moveTo(head + QPointF(-0.8 * s, 0.9 * s));
            wedge.lineTo(head + QPointF(0.8 * s, 1.3 * s));
            wedge.lineTo(head + QPointF(-0.8 * s, 1.7 * s));
            painter.drawPath(wedge);
        });
        break;
    default:
        break;
    }
    painter.restore();
}

void PaintComposerToolPicture(QPainter& painter, int button, const QRectF& area)
{
    // The instrument and help buttons look as they do in the main window.
    if (button == 2 || button == 6) {
        // Button 2 maps to toolbar picture 5, and button 6 to toolbar picture 7.
        PaintToolbarPicture(painter, button == 2 ? 5 : 7, area);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The grid transform is set after `save()`, so `restore()` removes it.
    UseGrid(painter, area);
    switch (button) {
    case 1: DelayedPlay(painter); break;
    case 3: Folder(painter); break;
    case 4: Floppy(painter); break;
    case 5: FloppyAndPencil(painter); break;
    default: break;
    }
    painter.restore();
}

void PaintCursorStaff(QPainter& painter, const QRectF& area, double cursorHeight, int cursorStep,
    double cursorCentreX)
{
    // The centre of a cursor standing on step s, from the top of the area.
    const auto stepY = [&](int step) { return area.top() + step * cursorHeight / 2 + 1.5 * cursorHeight; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Ink);
    const double left = area.left() + 4;
    const double right = area.right() - 4;
    // The treble staff's top line is F5 (step 9), the bass staff's A3 (step 21).
    const StaffDrawing treble(painter, stepY(9), cursorHeight);
    const StaffDrawing bass(painter, stepY(21), cursorHeight);
    treble.drawLines(left, right);
    bass.drawLines(left, right);
    treble.drawClef(Clef::Treble, left + 2);
    bass.drawClef(Clef::Bass, left + 2);
    // Ledger lines lie on the odd steps between the cursor and the staves: middle C between
    // them, from E2 down below the bass staff, from A5 up above the treble staff.
    std::vector<int> ledgers;
    // Only the cursor exactly on step 19 gets that line; steps 18 and 20 need none.
    if (cursorStep == 19)
        ledgers.push_back(19);
    // The ledgers below run from 31 up to the cursor's step: step 34 gets 31 and 33, while step 30
    // gets none.
    for (int step = 31; step <= cursorStep; step += 2)
        ledgers.push_back(step);
    // The ledgers above run from 7 down to the cursor's step: step 6 gets 7, and step 4 gets 7 and
    // 5.
    for (int step = 7; step >= cursorStep; step -= 2)
        ledgers.push_back(step);
    // Ledger lines are a tenth of the cursor height thick, never under 1 px.
    painter.setPen(QPen(Ink, std::max(1.0, cursorHeight / 10)));
    for (const int step : ledgers)
        painter.drawLine(QPointF(cursorCentreX - cursorHeight * 1.2, stepY(step)),
            QPointF(cursorCentreX + cursorHeight * 1.2, stepY(step)));
    painter.restore();
}
