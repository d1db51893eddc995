#pragma once

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QWidget>

// The board a window lays its controls out on. Controls are placed in design units (twips,
// 15 to a pixel at 100 %) inside a design area; when the canvas is resized the whole layout
// scales with it, proportions kept and centred, the margins showing the canvas's own
// background. Each placed control's font scales with it from the size it had when placed.
//
// A control placed inside another placed control is positioned relative to that control,
// as controls inside a frame or picture are.
class DesignCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr double TwipsPerPixel = 15.0;

    DesignCanvas(double designWidth, double designHeight, QWidget* parent = nullptr);
    ~DesignCanvas() override;

    // The canvas a window builds its controls on, filling the whole window (the central
    // widget of a main window), named "canvas".
    static DesignCanvas* forWindow(QWidget* window, double designWidth, double designHeight);

    void place(QWidget* child, double left, double top, double width, double height);
    // Places a control by its rectangle in pixels at the design size.
    void placeInPixels(QWidget* child, const QRect& pixels);
    // A null rect for a control this canvas has not placed.
    QRectF designRect(const QWidget* child) const;
    void setDesignRect(QWidget* child, const QRectF& rect);
    void moveBy(QWidget* child, double dx, double dy);
    // Gives a placed control a new font at the design size; it scales with the layout.
    void setDesignFont(QWidget* child, const QFont& font);

    // Between the design area's twips and this widget's pixels.
    QPointF twipsToPixels(QPointF twips) const;
    QPointF pixelsToTwips(QPointF pixels) const;
    // 1 shows the layout at 15 twips to a pixel; the canvas's size decides it.
    double zoom() const;

    // The canvas that placed w, or none.
    static DesignCanvas* of(const QWidget* w);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placement {
        QRectF rect;
        double fontPointSize;
        int fontPixelSize;
    };

    double pixelsPerTwip() const;
    QPointF designOrigin(const QWidget* w) const;
    QRect canvasPixelRect(const QWidget* w) const;
    void applyGeometry(QWidget* child);
    void applyFont(QWidget* child, const Placement& placement);

    QSizeF designSize;
    QHash<const QWidget*, Placement> placements;
};

// Gives a window its design size where the screen has room for it, else the largest size of the
// same proportions that fits, centred on the screen; the layout scales to whatever size it gets.
void ResizeToDesignSize(QWidget* window);
