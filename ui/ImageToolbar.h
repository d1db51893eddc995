#pragma once

#include <QObject>
#include <QRectF>

#include <functional>
#include <vector>

struct HoverState;
class DesignCanvas;
class QFrame;
class QPainter;
class QWidget;

// The toolbar the program's windows share: a handle, ShToolbar, that shows and hides the frame
// frToolBar of image buttons ToolButton1, ToolButton2, ... from the handle outwards, with their
// hover looks: an image rises under the mouse, the handle changes its gradient.
class ImageToolbar : public QObject {
    Q_OBJECT
public:
    using PaintPicture = std::function<void(QPainter& painter, int picture, const QRectF& area)>;

    // Places the handle and the frame at the canvas's top left.
    ImageToolbar(DesignCanvas& canvas, HoverState& hover, int buttons, PaintPicture paint);

    QWidget* handle() const { return handleWidget; }
    QFrame* frame() const { return frameWidget; }
    // Image n, counting from 1.
    QWidget* button(int n) const { return images.at(n - 1); }

    // Shows the frame when it is hidden and hides it when it is shown.
    void toggle();
    // The mouse over image n: a neighbour's look ends, and the handle's too when
    // `endsHandleLook`; then n rises and the hover name is "toolbutton<n>".
    void raise(int n, bool endsHandleLook);
    // Puts back whichever image is raised.
    void unraise(int n);
    // The mouse over the handle: images go back and the handle shows its hover gradient.
    void handleMouseMove();
    void paintHandle();
    // Ends the toolbar's look that the hover name names, if any, and clears nothing else.
    void endLook();

signals:
    void clicked(int n);
    void mouseMoved(int n);
    void handleClicked();
    void handleMouseMoved();

private:
    HoverState& hover;
    QWidget* handleWidget = nullptr;
    QFrame* frameWidget = nullptr;
    std::vector<QWidget*> images;
};
