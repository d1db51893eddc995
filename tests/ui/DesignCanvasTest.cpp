#include "ui/DesignCanvas.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A 300 x 200 pixel design (4500 x 3000 twips) with a frame holding a label.
struct DesignCanvasTest : ::testing::Test {
    DesignCanvasTest()
    {
        canvas.resize(300, 200);
        canvas.show(); // a hidden widget hears of its resizes only when shown
        QFont font = label->font();
        font.setPointSizeF(10);
        label->setFont(font);
        canvas.place(frame, 1500, 750, 1500, 1500);
        canvas.place(label, 150, 300, 600, 450);
    }

    DesignCanvas canvas{4500, 3000};
    QWidget* frame = new QWidget(&canvas);
    QLabel* label = new QLabel(frame);
};

struct ZoomCase {
    QSize canvasSize;
    double zoom;
    QRect frame; // pixels in the canvas
    QRect label; // pixels in the frame
};

void PrintTo(const ZoomCase& c, std::ostream* os)
{
    *os << c.canvasSize.width() << "x" << c.canvasSize.height();
}

class DesignCanvasZoomTest : public DesignCanvasTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(DesignCanvasZoomTest, LayoutScalesCentredAndKeepsItsProportions)
{
    const ZoomCase c = GetParam();
    canvas.resize(c.canvasSize);

    EXPECT_DOUBLE_EQ(canvas.zoom(), c.zoom);
    EXPECT_EQ(frame->geometry(), c.frame);
    EXPECT_EQ(label->geometry(), c.label);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 10 * c.zoom);
    EXPECT_EQ(canvas.designRect(label), QRectF(150, 300, 600, 450));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesignCanvasZoomTest,
    ::testing::Values(ZoomCase{{300, 200}, 1.0, {100, 50, 100, 100}, {10, 20, 40, 30}},
        ZoomCase{{600, 400}, 2.0, {200, 100, 200, 200}, {20, 40, 80, 60}},
        // wider than the design: the layout is centred, with margins left and right
        ZoomCase{{900, 400}, 2.0, {350, 100, 200, 200}, {20, 40, 80, 60}},
        // taller than the design: margins above and below
        ZoomCase{{150, 400}, 0.5, {50, 175, 50, 50}, {5, 10, 20, 15}}));

TEST_F(DesignCanvasTest, AFontGivenAfterPlacingScalesFromItsOwnSize)
{
    QFont bigger = label->font();
    bigger.setPointSizeF(16);
    canvas.setDesignFont(label, bigger);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 16);
    canvas.resize(600, 400);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 32);
}

TEST_F(DesignCanvasTest, MovingAControlCarriesWhatItHolds)
{
    canvas.resize(600, 400);

    canvas.moveBy(frame, 150, -75);

    EXPECT_EQ(canvas.designRect(frame), QRectF(1650, 675, 1500, 1500));
    EXPECT_EQ(frame->geometry(), QRect(220, 90, 200, 200));
    EXPECT_EQ(label->mapTo(&canvas, QPoint(0, 0)), QPoint(240, 130));
}

TEST_F(DesignCanvasTest, PointsConvertBothWaysAcrossTheMargins)
{
    canvas.resize(900, 400);

    EXPECT_EQ(canvas.twipsToPixels(QPointF(0, 0)), QPointF(150, 0));
    EXPECT_EQ(canvas.twipsToPixels(QPointF(4500, 3000)), QPointF(750, 400));
    EXPECT_EQ(canvas.pixelsToTwips(QPointF(450, 200)), QPointF(2250, 1500));
}

TEST_F(DesignCanvasTest, KnowsTheControlsItPlaced)
{
    QWidget stranger(&canvas);

    EXPECT_EQ(DesignCanvas::of(frame), &canvas);
    EXPECT_EQ(DesignCanvas::of(label), &canvas);
    EXPECT_EQ(DesignCanvas::of(&stranger), nullptr);
    EXPECT_TRUE(canvas.designRect(&stranger).isNull());

}

TEST_F(DesignCanvasTest, ForgetsAControlThatIsDestroyed)
{
    QWidget* other = new QWidget(&canvas);
    canvas.place(other, 0, 0, 1500, 1500);

    delete frame;
    canvas.resize(600, 400);

    EXPECT_EQ(other->geometry(), QRect(0, 0, 200, 200));
}

TEST_F(DesignCanvasTest, PlacesByPixelsAtTheDesignSize)
{
    QWidget* other = new QWidget(&canvas);
    canvas.placeInPixels(other, QRect(10, 20, 30, 40));

    EXPECT_EQ(canvas.designRect(other), QRectF(150, 300, 450, 600));
    EXPECT_EQ(other->geometry(), QRect(10, 20, 30, 40));
}

// A window fills its canvas in a dialog's layout or as a main window's central widget; a
// dialog that builds its controls afresh puts its next canvas in the same layout.
TEST(WindowCanvas, FillsTheWindowWhateverItsKind)
{
    QDialog dialog;
    dialog.resize(600, 400);
    DesignCanvas* first = DesignCanvas::forWindow(&dialog, 4500, 3000);
    delete first;
    DesignCanvas* canvas = DesignCanvas::forWindow(&dialog, 4500, 3000);
    QMainWindow window;
    window.resize(600, 400);
    DesignCanvas* central = DesignCanvas::forWindow(&window, 4500, 3000);

    dialog.show();
    window.show();

    EXPECT_EQ(canvas->objectName(), "canvas");
    EXPECT_EQ(canvas->geometry(), dialog.rect());
    EXPECT_DOUBLE_EQ(canvas->zoom(), 2.0);
    EXPECT_EQ(window.centralWidget(), central);
    EXPECT_EQ(central->objectName(), "canvas");
}

// Controls are placed while the window is built, before it is laid out: a label inside a
// placed frame must still scale from its own design font, not from a font its frame had
// at some other size.
TEST(WindowCanvas, ControlsInsideContainersKeepTheirDesignFont)
{
    QDialog dialog;
    DesignCanvas* canvas = DesignCanvas::forWindow(&dialog, 4500, 3000);
    QFont font = dialog.font();
    font.setPointSizeF(10);
    dialog.setFont(font);
    auto* frame = new QWidget(canvas);
    canvas->place(frame, 1500, 750, 1500, 1500);
    auto* label = new QLabel(frame);
    canvas->place(label, 150, 300, 600, 450);

    dialog.resize(600, 400);
    dialog.show();

    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 20);
}

// A window fits the screen whole: too large a design is shrunk in its own proportions, the
// menu bar keeping its height, so no empty band runs beside the layout.
TEST(WindowCanvas, OpensAtItsDesignSizeOrShrunkInProportion)
{
    for (const double factor : {0.5, 2.0}) {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* menu = new QMenuBar(&dialog);
        menu->addMenu(QStringLiteral("File"));
        layout->setMenuBar(menu);
        const QSize screen = dialog.screen()->availableGeometry().size();
        const QSizeF design(screen.width() * factor * 1.4, screen.height() * factor);
        DesignCanvas* canvas = DesignCanvas::forWindow(&dialog, design.width() * DesignCanvas::TwipsPerPixel,
            design.height() * DesignCanvas::TwipsPerPixel);

        ResizeToDesignSize(&dialog);
        dialog.show();

        const double zoom = std::min(1.0, 1 / (factor * 1.4));
        SCOPED_TRACE(factor);
        EXPECT_NEAR(canvas->zoom(), zoom, 0.01);
        EXPECT_NEAR(canvas->width(), design.width() * zoom, 1.0);
        EXPECT_NEAR(canvas->height(), design.height() * zoom, 1.0);
        EXPECT_EQ(dialog.height(), canvas->height() + menu->height());
        EXPECT_LE(dialog.width(), screen.width());
    }
}

} // namespace
