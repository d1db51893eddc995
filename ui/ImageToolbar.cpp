/*
 * Builds the shared toolbar on a design canvas and keeps its hover looks in step with a HoverState
 * that the caller owns and that must outlive the toolbar. The constructor places the handle and a
 * frame holding one ToolImage per button, and each image forwards its clicks and mouse moves as
 * signals. The raise, unraise, handleMouseMove and endLook methods then read and write
 * HoverControlName to decide which look to end before starting the next.
 */
#include "ui/ImageToolbar.h"

#include "core/ProgramState.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"
#include "ui/WindowLooks.h"

#include <QFrame>
#include <QPainter>

namespace {

// Each image takes one 600-twip slot of the frame; a 540-twip image leaves 60 twips between
// neighbours.
constexpr double ImageStep = 600;
constexpr double ImageSide = 540;

// One of the toolbar's images.
class ToolImage : public ClickLabel {
public:
    ToolImage(int picture, ImageToolbar::PaintPicture paint, QWidget* parent)
        : ClickLabel(parent)
        , picture(picture)
        , paint(std::move(paint))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // One pixel is kept clear on every side of the label.
        paint(painter, picture, QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    int picture;
    ImageToolbar::PaintPicture paint;
};

QString ButtonName(int n)
{
    // Hover names use this lower-case form, which differs from the images' object names.
    return QStringLiteral("toolbutton%1").arg(n);
}

} // namespace

ImageToolbar::ImageToolbar(DesignCanvas& canvas, HoverState& hover, int buttons, PaintPicture paint)
    : QObject(&canvas)
    , hover(hover)
{
    auto* handleLabel = named(new ClickLabel(&canvas), "ShToolbar");
    handleWidget = handleLabel;
    handleWidget->setCursor(Qt::PointingHandCursor);
    canvas.place(handleWidget, 90, 60, 150, ImageStep);
    connect(handleLabel, &ClickLabel::clicked, this, &ImageToolbar::handleClicked);
    control_events::OnMouseMove(handleWidget, [this] { emit handleMouseMoved(); });

    frameWidget = named(new QFrame(&canvas), "frToolBar");
    frameWidget->setFrameShape(QFrame::StyledPanel);
    SetBackColour(frameWidget, QColor(255, 238, 222));
    // The frame is 60 twips wider than its slots. With 3 buttons it is 1860 wide, and image 3
    // spans 1260 to 1800, leaving 60 on its right.
    canvas.place(frameWidget, 300, 60, 60 + buttons * ImageStep, ImageStep);
    for (int n = 1; n <= buttons; ++n) {
        auto* image = named(new ToolImage(n, paint, frameWidget), QStringLiteral("ToolButton%1").arg(n));
        image->setCursor(Qt::PointingHandCursor);
        // Images are children of the frame, so the canvas positions them relative to it; the
        // 30-twip top centres 540 twips in the 600-twip height.
        canvas.place(image, 60 + (n - 1) * ImageStep, 30, ImageSide, ImageSide);
        connect(image, &ClickLabel::clicked, this, [this, n] { emit clicked(n); });
        control_events::OnMouseMove(image, [this, n] { emit mouseMoved(n); });
        images.push_back(image);
    }
}

void ImageToolbar::toggle()
{
    frameWidget->setVisible(frameWidget->isHidden());
}

void ImageToolbar::raise(int n, bool endsHandleLook)
{
    if (hover.HoverControlName == ButtonName(n - 1) || hover.HoverControlName == ButtonName(n + 1))
        unraise(n);
    if (endsHandleLook && hover.HoverControlName == QLatin1String("ShToolbar"))
        paintHandle();
    hover.HoverControlName = ButtonName(n);
    SetImageButtonHover(hover, button(n), QStringLiteral("over"));
}

void ImageToolbar::unraise(int n)
{
    SetImageButtonHover(hover, button(n), QStringLiteral("out"));
}

void ImageToolbar::handleMouseMove()
{
    unraise(1);
    hover.HoverControlName = QStringLiteral("ShToolbar");
    DrawGradient(handleWidget, 0, 197, 218, 213, 255, 255, QStringLiteral("ds"), QStringLiteral("d2"));
}

void ImageToolbar::paintHandle()
{
    DrawGradient(handleWidget, 154, 0, 223, 255, 213, 255, QStringLiteral("ds"), QStringLiteral("d2"));
}

void ImageToolbar::endLook()
{
    if (hover.HoverControlName == QLatin1String("ShToolbar"))
        paintHandle();
    for (int n = 1; n <= int(images.size()); ++n)
        if (hover.HoverControlName == ButtonName(n))
            unraise(n);
}
