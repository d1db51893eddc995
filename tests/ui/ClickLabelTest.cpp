/*
 * Checks ClickLabel in two ways. A parameterised suite feeds five mouse gestures to a 60 by 20
 * label and counts the clicked signals. A second test follows the caption's ink through colour
 * changes and through enabling and disabling, both of the label and of its parent.
 */
#include "ui/ClickLabel.h"

#include "support/CaptionInk.h"
#include "ui/BackColour.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// One gesture case: a name for test output, the gesture applied to the label, and the number of
// clicked signals expected.
struct ClickCase {
    const char* name;
    std::function<void(ClickLabel&)> gesture;
    int clicks;
};

// Lets Google Test print a case by its name.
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
                // (100, 10) lies outside the 60-wide label, so releasing there counts as no click.
                QTest::mouseRelease(&l, Qt::LeftButton, {}, QPoint(100, 10));
            },
            0},
        ClickCase{"double_click",
            [](ClickLabel& l) {
                // A click followed by a double click, and the whole sequence yields a single
                // signal.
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

// Whatever colour its caption has, and whenever that colour is set, a disabled label shows
// its caption grey and an enabled one in its own colour.
TEST(ClickLabelLook, ADisabledLabelDrawsItsCaptionGrey)
{
    QWidget frame;
    // A child of the frame, so that disabling the frame at the end reaches the label.
    auto* label = new ClickLabel(QStringLiteral("Esci"), &frame);
    QFont bold = label->font();
    bold.setPointSize(14);
    bold.setBold(true);
    label->setFont(bold);
    label->resize(120, 40);
    SetBackColour(label, QColor(255, 255, 200));
    SetForeColour(label, QColor(0, 0, 255));
    // The enabled colour must be right before the disabled checks mean anything.
    ASSERT_EQ(CaptionInk(label), QColor(0, 0, 255));

    label->setEnabled(false);
    const QColor disabled = CaptionInk(label);
    EXPECT_TRUE(IsGrey(disabled)) << disabled.name().toStdString();
    // a colour given while it is disabled shows only once it is enabled again
    SetForeColour(label, QColor(255, 0, 0));
    // The grey found above holds even after a new foreground colour is set.
    EXPECT_EQ(CaptionInk(label), disabled);

    label->setEnabled(true);
    EXPECT_EQ(CaptionInk(label), QColor(255, 0, 0));
    // disabled with the frame it stands in
    frame.setEnabled(false);
    EXPECT_EQ(CaptionInk(label), disabled);
}

} // namespace
