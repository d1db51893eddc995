/*
 * Builds window looks: gradient backgrounds, diagonal hover shifts that are later undone, a bar
 * height scaled to a reference widget, a rounded window region and BGR colour conversion.
 * Gradients become a fixed table of line colours, computed with exact integer steps and half-even
 * rounding. An event filter on the target widget then paints that table as bands under the
 * widget's own drawing. Positions and sizes go through the widget's DesignCanvas in design units
 * when it has one, and fall back to plain pixel geometry otherwise.
 */
#include "ui/WindowLooks.h"

#include "core/ProgramState.h"
#include "ui/DesignCanvas.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

namespace {

// There are GridSize steps between the first line and the last.
constexpr int GridSize = GradientLineCount - 1;
constexpr double HoverShiftTwips = 10;

// n / d rounded to the nearest whole number, halves to the even one (d > 0).
long long roundHalfEven(long long n, long long d)
{
    // C++ division truncates toward zero. A negative remainder is corrected to give floor
    // division: -7 / 2 gives -3 rest -1, which becomes -4 rest 1.
    long long quotient = n / d;
    long long rest = n % d;
    if (rest < 0) {
        quotient -= 1;
        rest += d;
    }
    // The result rounds up when the remainder is over half, or exactly half with an odd floor. So
    // 5/2 gives 2, 7/2 gives 4 and -7/2 stays at -4.
    if (2 * rest > d || (2 * rest == d && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// One colour component stepping from `from` towards `to` in `steps` steps. The running value
// is kept exactly, as scaled = value × steps, so the stops and halves fall where they should.
class ComponentRamp {
public:
    // step is from − to, so k advances give scaled = from·steps − k·(from − to). For example, 0 to
    // 255 in 2 steps starts at 0; one advance gives 255, and the level is 255/2 = 127.5, which
    // rounds to 128.
    ComponentRamp(int from, int to, int steps) : scaled(qint64(from) * steps), step(from - to), steps(steps) {}

    // A step that would take the value below 0 is not taken.
    void advance()
    {
        // An upward ramp has a negative step and always advances. A downward one stops before
        // going below zero, and level() clamps the top at 255.
        if (scaled - step >= 0)
            scaled -= step;
    }
    int level() const { return int(std::clamp<long long>(roundHalfEven(scaled, steps), 0, 255)); }

private:
    long long scaled;
    long long step;
    long long steps;
};

struct Rgb {
    int red, green, blue;
};

void drawRamp(GradientLines& lines, Rgb from, Rgb to, int steps, int firstLine)
{
    ComponentRamp red(from.red, to.red, steps);
    ComponentRamp green(from.green, to.green, steps);
    ComponentRamp blue(from.blue, to.blue, steps);
    // Each line takes its colour after that line's advance, so line firstLine already holds the
    // first step past `from`. No line past GridSize is written.
    for (int line = firstLine; line <= std::min(firstLine + steps, GridSize); ++line) {
        red.advance();
        green.advance();
        blue.advance();
        lines[line] = QColor(red.level(), green.level(), blue.level());
    }
}

// Paints the gradient under everything else the target draws, at the target's current size.
class GradientBackground : public QObject {
public:
    // It is parented to the target, so it lives as long as the target does, and it watches only
    // the target's events.
    explicit GradientBackground(QWidget* target) : QObject(target), target(target)
    {
        target->installEventFilter(this);
    }

    static GradientBackground* of(QWidget* target)
    {
        // The first background found among the target's children is reused, so a repeated
        // DrawGradient replaces the colours instead of stacking another filter.
        for (QObject* child : target->children()) {
            if (auto* background = dynamic_cast<GradientBackground*>(child))
                return background;
        }
        return new GradientBackground(target);
    }

    void show(const GradientLines& colours, bool acrossWidth)
    {
        lines = colours;
        vertical = acrossWidth;
        target->update();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter runs before the widget's own paint handler. Returning false lets the widget
        // still draw its content over the bands.
        if (watched == target && event->type() == QEvent::Paint)
            paint();
        return false;
    }

private:
    void paint()
    {
        QPainter painter(target);
        const int length = vertical ? target->width() : target->height();
        for (int line = 0; line < GradientLineCount; ++line) {
            // Each band edge is rounded from line × length / count, so the bands tile the whole
            // length without gaps. A band that rounds to zero width, on a widget shorter than the
            // line count, is skipped.
            const int start = qRound(double(line) * length / GradientLineCount);
            const int end = qRound(double(line + 1) * length / GradientLineCount);
            if (end <= start)
                continue;
            const QRect band = vertical ? QRect(start, 0, end - start, target->height())
                                        : QRect(0, start, target->width(), end - start);
            painter.fillRect(band, lines[line]);
        }
    }

    QWidget* target;
    GradientLines lines;
    bool vertical = false;
};

QPointF topLeftOf(const QWidget* w)
{
    if (const DesignCanvas* canvas = DesignCanvas::of(w))
        return canvas->designRect(w).topLeft();
    return QPointF(w->pos());
}

void moveTopLeft(QWidget* w, QPointF topLeft)
{
    if (DesignCanvas* canvas = DesignCanvas::of(w)) {
        canvas->setDesignRect(w, QRectF(topLeft, canvas->designRect(w).size()));
        return;
    }
    w->move(topLeft.toPoint());
}

// Outside a canvas the shift is in pixels, never less than one so that it shows.
void shiftDiagonally(QWidget* w, double twips)
{
    if (DesignCanvas* canvas = DesignCanvas::of(w)) {
        canvas->moveBy(w, twips, twips);
        return;
    }
    // The twips are converted and rounded on their magnitude, and the sign is put back afterwards.
    // A shift under half a pixel therefore still moves one pixel, and equal shifts in and out
    // cancel exactly.
    const int pixels = std::max(1, qRound(std::abs(twips) / DesignCanvas::TwipsPerPixel));
    const int signedPixels = twips < 0 ? -pixels : pixels;
    w->move(w->pos() + QPoint(signedPixels, signedPixels));
}

void setTextColour(QLabel* label, int colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ColorFromBgr(colour));
    label->setPalette(palette);
}

} // namespace

QColor ColorFromBgr(int bgr)
{
    // The low byte is red, the next is green and the third is blue: 0x0000FF is pure red and
    // 0xFF0000 pure blue.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

GradientLines GradientLineColors(int r1, int g1, int b1, int r2, int g2, int b2, const QString& mode)
{
    const Rgb first{r1, g1, b1};
    const Rgb second{r2, g2, b2};
    GradientLines lines;
    // Mode "i", in any case, is a single ramp from the first colour to the second across every
    // line.
    if (mode.toLower() == QLatin1String("i")) {
        drawRamp(lines, first, second, GridSize, 0);
        return lines;
    }
    const int half = GridSize / 2;
    drawRamp(lines, first, second, half, 0);
    // Any other mode mirrors the ramp, from first to second and back. The second ramp starts at
    // line `half` and overwrites the colour the first ramp left there.
    drawRamp(lines, second, first, half, half);
    return lines;
}

void DrawGradient(QWidget* target, int r1, int g1, int b1, int r2, int g2, int b2,
    const QString& direction, const QString& mode)
{
    if (!target)
        return;
    // Direction "ds", in any case, sets the bands side by side across the width; anything else
    // stacks them down the height.
    GradientBackground::of(target)->show(GradientLineColors(r1, g1, b1, r2, g2, b2, mode),
        direction.toLower() == QLatin1String("ds"));
}

void ScaleBarHeight(QWidget* bar, QWidget* reference, double fraction, const QString& axis)
{
    // Only the "v" axis is handled; any other axis leaves the bar unchanged.
    if (axis != QLatin1String("v") || !bar || !reference)
        return;
    // A negative or undefined share gives an empty bar rather than an invalid size.
    const double share = fraction > 0 ? fraction : 0;
    DesignCanvas* canvas = DesignCanvas::of(bar);
    // When both widgets share a canvas, the work is done in design units. The bar keeps its left
    // and width, and its bottom meets the reference's bottom. For example, a reference 600 high
    // with its top at 100 and fraction 0.25 gives a bar 150 high spanning 550 to 700.
    if (canvas && canvas == DesignCanvas::of(reference)) {
        const QRectF frame = canvas->designRect(reference);
        const QRectF old = canvas->designRect(bar);
        const double height = frame.height() * share;
        canvas->setDesignRect(bar, QRectF(old.left(), frame.top() + frame.height() - height, old.width(), height));
        return;
    }
    const int height = qRound(reference->height() * share);
    bar->setGeometry(bar->x(), reference->y() + reference->height() - height, bar->width(), height);
}

void SetLabelButtonHover(HoverState& hover, QWidget* picture, QLabel* label,
    const QString& stateText, int colour)
{
    if (!picture || !label)
        return;
    // Any text other than "over" counts as leaving. Returning when the state is unchanged means
    // repeated "over" events shift the picture only once.
    const bool over = stateText == QLatin1String("over");
    if (over == hover.HoverActive)
        return;
    hover.HoverActive = over;
    shiftDiagonally(picture, over ? HoverShiftTwips : -HoverShiftTwips);
    setTextColour(label, colour);
}

QRegion RoundedWindowRegion(int width, int height, int corner)
{
    QPainterPath shape;
    // The corner radii are half of `corner`. The path is flattened to a polygon with integer
    // points so that it can become a region.
    shape.addRoundedRect(QRectF(0, 0, width, height), corner / 2.0, corner / 2.0);
    return QRegion(shape.toFillPolygon().toPolygon());
}

void SetImageButtonHover(HoverState& hover, QWidget* image, const QString& stateText)
{
    // The image's exact top-left is saved before the shift, so leaving puts it back there instead
    // of shifting it back. An "over" while the image is already raised is ignored.
    if (stateText == QLatin1String("over")) {
        if (hover.HoverActive || !image)
            return;
        hover.HoverImage = image;
        const QPointF topLeft = topLeftOf(image);
        hover.HoverSavedTop = float(topLeft.y());
        hover.HoverSavedLeft = float(topLeft.x());
        hover.HoverActive = true;
        shiftDiagonally(image, HoverShiftTwips);
        return;
    }
    if (!hover.HoverActive)
        return;
    // The raised image is gone when its window has been destroyed since: nothing to put back.
    if (QWidget* raised = hover.HoverImage)
        moveTopLeft(raised, QPointF(hover.HoverSavedLeft, hover.HoverSavedTop));
    // The flag clears even when the image is gone, so the next "over" can raise an image again.
    hover.HoverActive = false;
}
