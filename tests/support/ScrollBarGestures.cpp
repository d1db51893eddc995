/*
 * Drives a QScrollBar with real mouse, wheel and context-menu events, aiming at positions taken
 * from the bar's own style. ScrollBarPart rebuilds the style option from the bar's current state
 * and asks the style for a part's rectangle. ThumbStart, and the click and hold helpers, build on
 * that rectangle. Holding replays the bar's timers directly instead of waiting. Choosing from the
 * menu works by queuing a zero-delay timer, which acts from within the menu's own event loop.
 */
#include "support/ScrollBarGestures.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

// Filled from the bar's current range, position, steps and appearance, so the style lays the parts
// out as it would when painting.
QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    // Without this flag, the style lays a horizontal bar out as a vertical one.
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

int ThumbStart(const QScrollBar& bar)
{
    const QRect thumb = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    return bar.orientation() == Qt::Horizontal ? thumb.left() : thumb.top();
}

void Lengthen(QScrollBar& bar, int length)
{
    if (bar.orientation() == Qt::Horizontal)
        bar.resize(length, bar.height());
    else
        bar.resize(bar.width(), length);
}

void ClickScrollBarPart(QScrollBar& bar, QStyle::SubControl part)
{
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, ScrollBarPart(bar, part).center());
}

void HoldScrollBarPart(QScrollBar& bar, QStyle::SubControl part, int repeats)
{
    const QPoint where = ScrollBarPart(bar, part).center();
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, where);
    // Each round hands the bar its due timers, as the event loop would once the repeat delay
    // has passed, so the test does not wait for them.
    for (int i = 0; i < repeats; ++i) {
        // A new snapshot each round: handling one timer event may change which timers the bar has.
        const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(&bar);
        for (const auto& timer : timers) {
            QTimerEvent due(timer.timerId);
            QCoreApplication::sendEvent(&bar, &due);
        }
    }
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, where);
}

void TurnWheel(QScrollBar& bar, QPoint angle)
{
    const QPointF middle = QRectF(bar.rect()).center();
    // Only an angle delta is sent. The pixel delta is zero and the direction is not inverted.
    QWheelEvent wheel(middle, bar.mapToGlobal(middle), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&bar, &wheel);
}

void ChooseFromScrollBarMenu(QScrollBar& bar, QPoint where, int item)
{
    bool chosen = false;
    // The menu runs its own event loop: the choice is made from inside it. The guard drops the
    // choice if no menu opened to take it.
    QObject guard;
    QTimer::singleShot(0, &guard, [&chosen, item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QList<QAction*> commands;
        // Separators are skipped, so an item of 1 is the second real command even when a separator
        // sits between them.
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                commands << action;
        menu->setActiveAction(commands.at(item));
        // Return triggers the active action and closes the menu, which ends its loop so that
        // sendEvent returns.
        QTest::keyClick(menu, Qt::Key_Return);
        chosen = true;
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, where, bar.mapToGlobal(where));
    QCoreApplication::sendEvent(&bar, &event);
    // `chosen` stays false when no popup was active as the timer fired.
    EXPECT_TRUE(chosen) << "the scroll bar's menu did not open";
}
