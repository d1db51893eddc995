/*
 * Checks the callbacks that control_events attaches to a widget, driving a plain QLabel with QTest
 * and recording each report. OnMouseDown and OnMouseUp pass a button number, a shift number and
 * the position in the label, and OnDoubleClick takes no arguments. Turning the label off shows
 * which reports stop while it is disabled.
 */
#include "ui/ControlEvents.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace control_events;

TEST(ControlEventsTest, MouseDownReportsButtonShiftAndPositionWhileEnabled)
{
    QLabel label;
    label.resize(40, 20);
    std::vector<std::tuple<int, int, QPointF>> downs;
    OnMouseDown(&label, [&](int button, int shift, QPointF position) { downs.emplace_back(button, shift, position); });

    // Left is button 1 and right is button 2; Shift with Control gives shift 3, and no modifier
    // gives 0.
    QTest::mousePress(&label, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(3, 7));
    QTest::mousePress(&label, Qt::RightButton, {}, QPoint(10, 2));
    label.setEnabled(false);
    // The label is disabled, so this press is not reported and only two downs are recorded.
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 2));

    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0], std::make_tuple(1, 3, QPointF(3, 7)));
    EXPECT_EQ(downs[1], std::make_tuple(2, 0, QPointF(10, 2)));
}

TEST(ControlEventsTest, MouseUpReportsTheButtonLetGoOf)
{
    QLabel label;
    label.resize(40, 20);
    std::vector<std::tuple<int, int, QPointF>> ups;
    OnMouseUp(&label, [&](int button, int shift, QPointF position) { ups.emplace_back(button, shift, position); });

    // The press alone reaches no up callback; only the release is reported, and Alt gives shift 4.
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(3, 7));
    EXPECT_TRUE(ups.empty());
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::AltModifier, QPoint(5, 9));

    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0], std::make_tuple(1, 4, QPointF(5, 9)));
}

TEST(ControlEventsTest, DoubleClickReportsTheLeftButtonOnlyWhileEnabled)
{
    QLabel label;
    label.resize(40, 20);
    int doubleClicks = 0;
    OnDoubleClick(&label, [&] { ++doubleClicks; });

    QTest::mouseDClick(&label, Qt::LeftButton);
    // A right double click is not counted, and neither is a left one once the label is disabled,
    // so the count stays at 1.
    QTest::mouseDClick(&label, Qt::RightButton);
    label.setEnabled(false);
    QTest::mouseDClick(&label, Qt::LeftButton);

    EXPECT_EQ(doubleClicks, 1);
}

} // namespace
