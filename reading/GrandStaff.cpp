#include "reading/GrandStaff.h"

#include "notation/StaffDrawing.h"
#include "notation/StaffLayout.h"
#include "notation/StaffPositions.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace staff_layout;

namespace {

constexpr double Height = 4770;
// The system line and brace that join the two staves, and where the staves begin and end.
constexpr double SystemLineX = 330;
constexpr double StavesRight = StaffWidth - 120;
constexpr double ClefX = 420;
constexpr double BraceWidth = 200;
constexpr char32_t BraceSymbol = 0x1D114;

int BottomLine(Clef clef)
{
    return StaffLinePositions(clef).front();
}

int TopLine(Clef clef)
{
    return StaffLinePositions(clef).back();
}

// A drawing of one staff whose steps fall where the ruler bands say. A note the even
// spacing would put outside its band is drawn with the staff shifted to its own height.
notation::StaffDrawing StaffFor(QPainter& painter, Clef clef, int position)
{
    const double spacing = LineSpacing(clef);
    const int step = position - BottomLine(clef);
    const double top = NoteY(position) - (8 - step) * spacing / 2;
    return notation::StaffDrawing(painter, top, spacing);
}

// Paints the note of its position in the staff's twips, whatever its own size.
class NoteHeadImage : public QWidget {
public:
    NoteHeadImage(int position, QWidget* parent) : QWidget(parent), position(position)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QRectF region = NoteRegion(position);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(width() / region.width(), height() / region.height());
        painter.translate(-region.topLeft());
        PaintStaffNote(painter, position);
    }

private:
    int position;
};

// An opaque patch of paper over a note drawn on the picture.
QLabel* MakeCover(QWidget* parent)
{
    auto* cover = new QLabel(parent);
    cover->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = cover->palette();
    palette.setColor(QPalette::Window, GrandStaff::Paper);
    cover->setPalette(palette);
    cover->setAutoFillBackground(true);
    return cover;
}

} // namespace

void PaintStaffNote(QPainter& painter, int position)
{
    const Clef clef = ClefOf(position);
    painter.setPen(GrandStaff::Ink);
    const notation::StaffDrawing staff = StaffFor(painter, clef, position);
    staff.drawNoteHead(position - BottomLine(clef), NoteX(position) - staff.noteHeadWidth() / 2);
}

GrandStaff::GrandStaff(DesignCanvas* canvas, double left, double top)
    : QWidget(canvas)
{
    setObjectName(QStringLiteral("GrandStaff"));
    canvas->place(this, left, top, StaffWidth, Height);
    for (const StaffNote& note : StaffNotes()) {
        QWidget* control = named(note.coverLabel ? static_cast<QWidget*>(MakeCover(this))
                                                 : new NoteHeadImage(note.position, this),
            QStringLiteral("n%1").arg(note.position));
        const QRectF region = NoteRegion(note.position);
        canvas->place(control, region.left(), region.top(), region.width(), region.height());
    }
}

double GrandStaff::designHeight()
{
    return Height;
}

void PaintEmptyGrandStaff(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, StaffWidth, Height), GrandStaff::Paper);
    painter.setPen(GrandStaff::Ink);

    for (const Clef clef : {Clef::Treble, Clef::Bass}) {
        const notation::StaffDrawing staff = StaffFor(painter, clef, TopLine(clef));
        staff.drawLines(SystemLineX, StavesRight);
        staff.drawClef(clef, ClefX);
    }

    // The system line and the brace join the staves into one grand staff.
    const double top = NoteY(TopLine(Clef::Treble));
    const double bottom = NoteY(BottomLine(Clef::Bass));
    painter.setPen(QPen(GrandStaff::Ink, LineSpacing(Clef::Treble) / 10));
    painter.drawLine(QPointF(SystemLineX, top), QPointF(SystemLineX, bottom));
    QFont music(notation::StaffDrawing::musicFontFamily());
    music.setPixelSize(100);
    QPainterPath brace;
    brace.addText(0, 0, music, QString::fromUcs4(&BraceSymbol, 1));
    brace = brace.simplified();
    const QRectF box = brace.boundingRect();
    if (!box.isEmpty()) {
        QTransform place;
        place.translate(SystemLineX - 40 - BraceWidth, top);
        place.scale(BraceWidth / box.width(), (bottom - top) / box.height());
        place.translate(-box.left(), -box.top());
        painter.fillPath(place.map(brace), GrandStaff::Ink);
    }
    painter.restore();
}

void GrandStaff::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Paper);
    painter.scale(width() / StaffWidth, height() / Height);
    PaintEmptyGrandStaff(painter);
    painter.setRenderHint(QPainter::Antialiasing);

    // Ledger-line notes live on the picture, under their covers. Each stays a pixel and a
    // half inside its region, which its cover, rounded to whole pixels, always hides.
    const double inset = std::max(15.0, 1.5 * StaffWidth / width());
    for (const StaffNote& note : StaffNotes()) {
        if (!note.coverLabel)
            continue;
        painter.save();
        painter.setClipRect(NoteRegion(note.position).adjusted(inset, inset, -inset, -inset));
        PaintStaffNote(painter, note.position);
        painter.restore();
    }
}
