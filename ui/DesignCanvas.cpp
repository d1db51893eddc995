#include "ui/DesignCanvas.h"

#include "ui/NamedControl.h"

#include <QLayout>
#include <QMainWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>

DesignCanvas::DesignCanvas(double designWidth, double designHeight, QWidget* parent)
    : QWidget(parent)
    , designSize(designWidth, designHeight)
{
}

// The controls outlive this part of the canvas while the base class deletes them: they must
// no longer report to it.
DesignCanvas::~DesignCanvas()
{
    for (auto it = placements.cbegin(); it != placements.cend(); ++it)
        disconnect(it.key(), nullptr, this, nullptr);
}

DesignCanvas* DesignCanvas::forWindow(QWidget* window, double designWidth, double designHeight)
{
    auto* canvas = named(new DesignCanvas(designWidth, designHeight, window), "canvas");
    // Controls placed before the window is laid out take their fonts at the design size; a
    // control inside a container inherits the container's font as it is at that moment.
    canvas->resize(canvas->sizeHint());
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
        mainWindow->setCentralWidget(canvas);
        return canvas;
    }
    // A window that builds its controls afresh keeps the layout of its first canvas.
    QLayout* layout = window->layout();
    if (!layout) {
        layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(canvas);
    return canvas;
}

void DesignCanvas::place(QWidget* child, double left, double top, double width, double height)
{
    setDesignRect(child, QRectF(left, top, width, height));
}

void DesignCanvas::placeInPixels(QWidget* child, const QRect& pixels)
{
    place(child, pixels.x() * TwipsPerPixel, pixels.y() * TwipsPerPixel, pixels.width() * TwipsPerPixel,
        pixels.height() * TwipsPerPixel);
}

QRectF DesignCanvas::designRect(const QWidget* child) const
{
    const auto it = placements.constFind(child);
    return it == placements.constEnd() ? QRectF() : it->rect;
}

void DesignCanvas::setDesignRect(QWidget* child, const QRectF& rect)
{
    auto it = placements.find(child);
    if (it == placements.end()) {
        const QFont font = child->font();
        it = placements.insert(child, {rect, font.pointSizeF(), font.pixelSize()});
        connect(child, &QObject::destroyed, this, [this, child] { placements.remove(child); });
        applyFont(child, *it);
    } else {
        it->rect = rect;
    }
    applyGeometry(child);
}

void DesignCanvas::moveBy(QWidget* child, double dx, double dy)
{
    setDesignRect(child, designRect(child).translated(dx, dy));
}

void DesignCanvas::setDesignFont(QWidget* child, const QFont& font)
{
    const auto it = placements.find(child);
    if (it == placements.end())
        return;
    child->setFont(font);
    it->fontPointSize = font.pointSizeF();
    it->fontPixelSize = font.pixelSize();
    applyFont(child, *it);
}

double DesignCanvas::zoom() const
{
    if (designSize.width() <= 0 || designSize.height() <= 0)
        return 1.0;
    return std::min(width() * TwipsPerPixel / designSize.width(),
        height() * TwipsPerPixel / designSize.height());
}

double DesignCanvas::pixelsPerTwip() const
{
    return zoom() / TwipsPerPixel;
}

QPointF DesignCanvas::twipsToPixels(QPointF twips) const
{
    const double scale = pixelsPerTwip();
    const QPointF margin((width() - designSize.width() * scale) / 2,
        (height() - designSize.height() * scale) / 2);
    return twips * scale + margin;
}

QPointF DesignCanvas::pixelsToTwips(QPointF pixels) const
{
    const double scale = pixelsPerTwip();
    const QPointF origin = twipsToPixels(QPointF(0, 0));
    return scale > 0 ? (pixels - origin) / scale : QPointF();
}

DesignCanvas* DesignCanvas::of(const QWidget* w)
{
    for (QWidget* up = w ? w->parentWidget() : nullptr; up; up = up->parentWidget()) {
        auto* canvas = qobject_cast<DesignCanvas*>(up);
        if (canvas && canvas->placements.contains(w))
            return canvas;
    }
    return nullptr;
}

QSize DesignCanvas::sizeHint() const
{
    return QSize(qRound(designSize.width() / TwipsPerPixel), qRound(designSize.height() / TwipsPerPixel));
}

void DesignCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (auto it = placements.cbegin(); it != placements.cend(); ++it) {
        auto* child = const_cast<QWidget*>(it.key());
        applyGeometry(child);
        applyFont(child, *it);
    }
}

// Where w's top-left lies in the design area, following the chain of placed containers;
// (NaN, NaN) when w sits in a container this canvas does not lay out.
QPointF DesignCanvas::designOrigin(const QWidget* w) const
{
    const QWidget* parent = w->parentWidget();
    const QPointF own = designRect(w).topLeft();
    if (parent == this)
        return own;
    if (!placements.contains(parent))
        return QPointF(std::nan(""), std::nan(""));
    return designOrigin(parent) + own;
}

// Edges are rounded in canvas pixels, so neighbouring controls meet exactly at every zoom.
QRect DesignCanvas::canvasPixelRect(const QWidget* w) const
{
    const QPointF topLeft = twipsToPixels(designOrigin(w));
    const QSizeF size = designRect(w).size() * pixelsPerTwip();
    const int left = qRound(topLeft.x());
    const int top = qRound(topLeft.y());
    return QRect(QPoint(left, top),
        QPoint(qRound(topLeft.x() + size.width()) - 1, qRound(topLeft.y() + size.height()) - 1));
}

void DesignCanvas::applyGeometry(QWidget* child)
{
    const QWidget* parent = child->parentWidget();
    if (parent == this) {
        child->setGeometry(canvasPixelRect(child));
        return;
    }
    if (placements.contains(parent) && !std::isnan(designOrigin(parent).x())) {
        child->setGeometry(canvasPixelRect(child).translated(-canvasPixelRect(parent).topLeft()));
        return;
    }
    // Inside a container laid out by other means: only the scale applies.
    const QRectF rect = designRect(child);
    const double scale = pixelsPerTwip();
    child->setGeometry(QRectF(rect.topLeft() * scale, rect.size() * scale).toRect());
}

void DesignCanvas::applyFont(QWidget* child, const Placement& placement)
{
    QFont font = child->font();
    if (placement.fontPointSize > 0)
        font.setPointSizeF(std::max(1.0, placement.fontPointSize * zoom()));
    else if (placement.fontPixelSize > 0)
        font.setPixelSize(std::max(1, qRound(placement.fontPixelSize * zoom())));
    if (font != child->font())
        child->setFont(font);
}

// A screen too small for the design gets the whole design shrunk to fit, in its own
// proportions: cutting only the side that does not fit would leave the layout centred between
// empty bands. The menu bar and whatever else lies outside the canvas keep their size.
void ResizeToDesignSize(QWidget* window)
{
    const QSize design = window->sizeHint();
    window->resize(design);
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const auto* canvas = window->findChild<DesignCanvas*>(QStringLiteral("canvas"), Qt::FindDirectChildrenOnly);
    const QSize layout = canvas ? canvas->sizeHint() : design;
    const QSize chrome = design - layout;
    const double scale = std::min({1.0, double(available.width() - chrome.width()) / layout.width(),
        double(available.height() - chrome.height()) / layout.height()});
    if (scale > 0 && scale < 1)
        window->resize(chrome + QSize(qFloor(layout.width() * scale), qFloor(layout.height() * scale)));
    window->move(available.center() - window->rect().center());
}
