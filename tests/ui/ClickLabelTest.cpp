#include "ui/ClickLabel.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

struct ClickCase {
    const char* name;
    std::function<void(ClickLabel&)> gesture;
    int clicks;
};

void PrintTo(const ClickCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClickLabelTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickLabelTest, CountsTheClicksOfAGesture)
{
    ClickLabel label(QStringLiteral("O K"));
    label.resize(60, 20);
    QSignalSpy clicked(&label, &ClickLabel::clicked);

    GetParam().gesture(label);

    EXPECT_EQ(clicked.count(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Gestures, ClickLabelTest,
    ::testing::Values(ClickCase{"left_click", [](ClickLabel& l) { QTest::mouseClick(&l, Qt::LeftButton); }, 1},
        ClickCase{"right_click", [](ClickLabel& l) { QTest::mouseClick(&l, Qt::RightButton); }, 0},
        ClickCase{"released_outside",
            [](ClickLabel& l) {
                QTest::mousePress(&l, Qt::LeftButton);
                QTest::mouseRelease(&l, Qt::LeftButton, {}, QPoint(100, 10));
            },
            0},
        ClickCase{"double_click",
            [](ClickLabel& l) {
                QTest::mouseClick(&l, Qt::LeftButton);
                QTest::mouseDClick(&l, Qt::LeftButton);
                QTest::mouseRelease(&l, Qt::LeftButton);
            },
            1},
        ClickCase{"disabled",
            [](ClickLabel& l) {
                l.setEnabled(false);
                QTest::mouseClick(&l, Qt::LeftButton);
            },
            0}));

} // namespace
