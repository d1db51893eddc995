/*
 * Attaches mouse handlers to any widget by installing one small event-filter object per handler.
 * Each public function wraps its handler in a lambda that picks out one event type and hands it to
 * a Handler. The Handler is parented to the widget, so it is deleted with it. It passes every
 * event on untouched and skips the call only while the widget is disabled.
 */
#include "ui/ControlEvents.h"

#include "platform/VirtualKeys.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace control_events {

namespace {

// Buttons other than left, right and middle map to 0.
int ButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Calls one handler for the events it is made for; owned by the widget.
class Handler : public QObject {
public:
    using Filter = std::function<void(QEvent*)>;

    Handler(QWidget* widget, Filter filter) : QObject(widget), widget(widget), filter(std::move(filter))
    {
        widget->installEventFilter(this);
    }

    // Filters see events before the widget drops those a disabled control does not take.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (widget->isEnabled())
            filter(event);
        // Returning false lets the widget still receive every event the filter has seen.
        return false;
    }

private:
    QWidget* widget;
    Filter filter;
};

} // namespace

void OnMouseMove(QWidget* widget, std::function<void()> handler)
{
    // Without tracking, move events arrive only while a button is held.
    widget->setMouseTracking(true);
    new Handler(widget, [handler = std::move(handler)](QEvent* event) {
        if (event->type() == QEvent::MouseMove)
            handler();
    });
}

namespace {

void OnMouseButton(QWidget* widget, QEvent::Type type, std::function<void(int, int, QPointF)> handler)
{
    new Handler(widget, [type, handler = std::move(handler)](QEvent* event) {
        if (event->type() == type) {
            // The type check above makes this cast match the event's real class.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            handler(ButtonCode(mouse->button()), ShiftState(mouse->modifiers()), mouse->position());
        }
    });
}

} // namespace

void OnMouseDown(QWidget* widget, std::function<void(int, int, QPointF)> handler)
{
    OnMouseButton(widget, QEvent::MouseButtonPress, std::move(handler));
}

void OnMouseUp(QWidget* widget, std::function<void(int, int, QPointF)> handler)
{
    OnMouseButton(widget, QEvent::MouseButtonRelease, std::move(handler));
}

void OnDoubleClick(QWidget* widget, std::function<void()> handler)
{
    new Handler(widget, [handler = std::move(handler)](QEvent* event) {
        if (event->type() == QEvent::MouseButtonDblClick
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            handler();
    });
}

} // namespace control_events
