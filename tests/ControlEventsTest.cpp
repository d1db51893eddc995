/*
 * Checks control_events' click and mouse-down hooks on a plain QLabel by sending QTest mouse
 * events and recording what the callbacks receive.
 */
#include "platform/ControlEvents.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace control_events;

TEST(ControlEventsTest, ClickNeedsPressAndReleaseOverAnEnabledControl)
{
    QLabel label;
    label.resize(40, 20);
    int clicks = 0;
    OnClick(&label, [&] { ++clicks; });

    // Only this first click counts. Each later gesture breaks one condition: a release off the
    // label, the right button, or a disabled label.
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(60, 5)); // dragged off the control
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    label.setEnabled(false);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
}

TEST(ControlEventsTest, MouseDownReportsButtonShiftAndPosition)
{
    QLabel label;
    label.resize(40, 20);
    std::vector<std::tuple<int, int, QPointF>> downs;
    OnMouseDown(&label, [&](int button, int shift, QPointF position) { downs.emplace_back(button, shift, position); });

    QTest::mousePress(&label, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(3, 7));
    QTest::mousePress(&label, Qt::RightButton, {}, QPoint(10, 2));

    ASSERT_EQ(downs.size(), 2u);
    // The left button reads as 1 and the right as 2. Shift with Control reads as 3 and no modifier
    // as 0. Positions arrive in the label's own coordinates.
    EXPECT_EQ(downs[0], std::make_tuple(1, 3, QPointF(3, 7)));
    EXPECT_EQ(downs[1], std::make_tuple(2, 0, QPointF(10, 2)));
}

} // namespace
