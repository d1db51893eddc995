/*
 * Renders a GrandStaff on a DesignCanvas sized for a zoom and compares its pixels with an empty
 * grand staff painted by PaintEmptyGrandStaff at the same scale. showOnly sets each note's label
 * visibility so that one position's note shows. inkBeyondTheEmptyStaff returns the bounding box of
 * every pixel that differs. The tests check that covers leave no ink at any zoom, and that a shown
 * note's ink, ledger lines included, stays within its own region.
 */
#include "reading/GrandStaff.h"

#include "notation/StaffLayout.h"
#include "notation/StaffPositions.h"
#include "ui/DesignCanvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace staff_layout;

// The staff picture alone on a canvas of its own size, at a zoom.
struct StaffOnCanvas {
    explicit StaffOnCanvas(double zoom)
    {
        staff = new GrandStaff(&canvas, 0, 0);
        canvas.resize(qRound(StaffWidth * zoom / 15), qRound(GrandStaff::designHeight() * zoom / 15));
    }

    void showOnly(int position)
    {
        for (const StaffNote& note : StaffNotes()) {
            const bool shown = note.position == position;
            // A label is visible when coverLabel differs from shown: covers show at every position
            // except the shown one, and a note label shows only at the shown one.
            staff->findChild<QWidget*>(QStringLiteral("n%1").arg(note.position))->setVisible(note.coverLabel != shown);
        }
    }

    // The pixels where the picture differs from an empty grand staff.
    QRect inkBeyondTheEmptyStaff() const
    {
        const QImage shown = staff->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage empty(shown.size(), QImage::Format_RGB32);
        empty.fill(GrandStaff::Paper);
        QPainter painter(&empty);
        // The reference is scaled to the widget's actual size, so only a note's ink can differ
        // between the two images.
        painter.scale(double(staff->width()) / StaffWidth, double(staff->height()) / GrandStaff::designHeight());
        PaintEmptyGrandStaff(painter);
        painter.end();
        QRect differs;
        // Each differing pixel widens the box; with none, the default QRect stays empty.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != empty.pixel(x, y))
                    differs |= QRect(x, y, 1, 1);
        return differs;
    }

    // A note's region in the picture's pixels, a pixel wider all round.
    QRect pixelRegion(int position) const
    {
        const double scale = double(staff->width()) / StaffWidth;
        const QRectF region = NoteRegion(position);
        // toAlignedRect rounds outward to whole pixels, and one more pixel is added on each side.
        return QRectF(region.topLeft() * scale, region.size() * scale).toAlignedRect().adjusted(-1, -1, 1, 1);
    }

    DesignCanvas canvas{StaffWidth, GrandStaff::designHeight()};
    GrandStaff* staff;
};

TEST(GrandStaffTest, CoversHideTheirNotesEntirelyAtAnyZoom)
{
    for (const double zoom : {0.5, 1.0, 1.7}) {
        StaffOnCanvas picture(zoom);
        // Any ink at all on this image means some cover leaves a trace over the staff.
        picture.showOnly(0);
        EXPECT_TRUE(picture.inkBeyondTheEmptyStaff().isEmpty()) << "zoom " << zoom;
    }
}

TEST(GrandStaffTest, ShownNoteDrawsOnlyWithinItsOwnRegion)
{
    StaffOnCanvas picture(1.0);
    for (const int position : {11, 16, 17, 31, 40, 44, 45, 55, 56, 62, 63, 64}) {
        picture.showOnly(position);
        const QRect ink = picture.inkBeyondTheEmptyStaff();
        EXPECT_FALSE(ink.isEmpty()) << position;
        EXPECT_TRUE(picture.pixelRegion(position).contains(ink)) << position;
        // every ledger line the note needs is drawn, out to the staff
        const double scale = double(picture.staff->width()) / StaffWidth;
        // Each ledger line's design y, scaled to pixels, must fall within the ink's vertical span.
        for (const int ledger : LedgerLinePositions(position)) {
            const int y = qRound(NoteY(ledger) * scale);
            EXPECT_TRUE(ink.top() <= y && y <= ink.bottom()) << position << " ledger " << ledger;
        }
    }
}

} // namespace
