/*
 * Tests PianoKeyboard's lit keys, the geometry of its key labels, its middle C mark and the
 * signals its mouse gestures send. Keys are reached as child QLabels found by object name, so
 * these tests depend on the naming scheme "lb(index)". The static keyLabelArea gives each key's
 * rectangle for a picture size. It is checked on its own and also against the laid-out mark of a
 * shown keyboard. Gestures are table-driven: each case acts on key 37 and states how many of each
 * signal must follow.
 */
#include "ui/PianoKeyboard.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Looks the key up by object name, so it returns null if no child label carries that index.
QLabel* Key(PianoKeyboard& keyboard, int index)
{
    return keyboard.findChild<QLabel*>(QStringLiteral("lb(%1)").arg(index));
}

TEST(PianoKeyboard, LightsOneKeyInLightBlueAndPutsItOut)
{
    PianoKeyboard keyboard;
    keyboard.resize(700, 120);

    // Lighting key 12 turns on its background fill and paints it light blue (C0, C0, FF); its
    // neighbours 11 and 13 and the keys 0 and 59 must stay unlit.
    keyboard.setKeyLit(12, true);

    EXPECT_TRUE(keyboard.isKeyLit(12));
    EXPECT_TRUE(Key(keyboard, 12)->autoFillBackground());
    EXPECT_EQ(Key(keyboard, 12)->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xFF));
    for (int k : {0, 11, 13, 59})
        EXPECT_FALSE(keyboard.isKeyLit(k)) << k;

    // Putting the key out is seen only through the fill being turned off again.
    keyboard.setKeyLit(12, false);
    EXPECT_FALSE(Key(keyboard, 12)->autoFillBackground());
}

TEST(PianoKeyboard, KeysOutsideTheKeyboardAreLeftAlone)
{
    PianoKeyboard keyboard;
    // Indices -1 and 60 are mixed with two real keys; after unlightAllKeys every index from 0 to
    // KeyCount - 1 must read unlit.
    keyboard.setKeyLit(-1, true);
    keyboard.setKeyLit(60, true);
    keyboard.setKeyLit(5, true);
    keyboard.setKeyLit(40, true);

    keyboard.unlightAllKeys();

    for (int k = 0; k < PianoKeyboard::KeyCount; ++k)
        EXPECT_FALSE(keyboard.isKeyLit(k)) << k;
    // An index past the keyboard gives a null rectangle rather than a made-up place.
    EXPECT_TRUE(PianoKeyboard::keyLabelArea(60, QSizeF(700, 120)).isNull());
}

// Labels run from left to right in note order, stay inside the picture and never cover
// each other, so every click lands on exactly one key.
TEST(PianoKeyboard, KeyLabelsLieInNoteOrderWithoutOverlapping)
{
    // For each key the area must lie in the picture, its centre must lie right of the previous
    // key's centre, and it must meet no later key's area; every pair is compared once.
    const QSizeF size(1050, 150);
    for (int k = 0; k < PianoKeyboard::KeyCount; ++k) {
        const QRectF area = PianoKeyboard::keyLabelArea(k, size);
        EXPECT_TRUE(QRectF(QPointF(0, 0), size).contains(area)) << k;
        if (k > 0)
            EXPECT_GT(area.center().x(), PianoKeyboard::keyLabelArea(k - 1, size).center().x()) << k;
        for (int other = k + 1; other < PianoKeyboard::KeyCount; ++other)
            EXPECT_FALSE(area.intersects(PianoKeyboard::keyLabelArea(other, size))) << k << " " << other;
    }
}

TEST(PianoKeyboard, MiddleCMarkSitsOnMiddleCAndReportsDoubleClicks)
{
    PianoKeyboard keyboard;
    keyboard.resize(1050, 150);
    keyboard.show(); // labels follow the size once the widget is shown
    // The mark is found by its object name, and its centre must be within 1.5 pixels of middle C's
    // label area.
    auto* mark = keyboard.findChild<QLabel*>(QStringLiteral("Lbdoc"));
    ASSERT_NE(mark, nullptr);
    const QRectF middleC = PianoKeyboard::keyLabelArea(PianoKeyboard::MiddleCKey, keyboard.size());
    EXPECT_NEAR(mark->geometry().center().x(), middleC.center().x(), 1.5);
    EXPECT_EQ(mark->toolTip(), QStringLiteral("Do Centrale"));

    // A left double click on the mark must send middleCDoubleClicked exactly once.
    QSignalSpy doubleClicked(&keyboard, &PianoKeyboard::middleCDoubleClicked);
    QTest::mouseDClick(mark, Qt::LeftButton);
    EXPECT_EQ(doubleClicked.count(), 1);
}

// One mouse gesture and the number of press, release, click and double click signals it must
// cause.
struct Gesture {
    const char* name;
    std::function<void(QWidget*)> act;
    int presses, releases, clicks, doubleClicks;
};

void PrintTo(const Gesture& g, std::ostream* os)
{
    *os << g.name;
}

class PianoKeyGestureTest : public ::testing::TestWithParam<Gesture> {};

TEST_P(PianoKeyGestureTest, ReportsWhatTheMouseDidWithTheKeyIndex)
{
    PianoKeyboard keyboard;
    keyboard.resize(1050, 150);
    QSignalSpy pressed(&keyboard, &PianoKeyboard::keyPressed);
    QSignalSpy released(&keyboard, &PianoKeyboard::keyReleased);
    QSignalSpy clicked(&keyboard, &PianoKeyboard::keyClicked);
    QSignalSpy doubleClicked(&keyboard, &PianoKeyboard::keyDoubleClicked);

    // Every gesture acts on key 37, and each recorded signal must carry 37 as its first argument.
    GetParam().act(Key(keyboard, 37));

    EXPECT_EQ(pressed.count(), GetParam().presses);
    EXPECT_EQ(released.count(), GetParam().releases);
    EXPECT_EQ(clicked.count(), GetParam().clicks);
    EXPECT_EQ(doubleClicked.count(), GetParam().doubleClicks);
    for (const QSignalSpy* spy : {&pressed, &released, &clicked, &doubleClicked})
        for (const QList<QVariant>& signal : *spy)
            EXPECT_EQ(signal.at(0).toInt(), 37);
}

// A right click gives a press and a release but no click; only the left button clicks. In the
// double click case, 1 press and 2 releases show that the second press is reported only as a
// double click.
INSTANTIATE_TEST_SUITE_P(Gestures, PianoKeyGestureTest,
    ::testing::Values(Gesture{"left_click", [](QWidget* k) { QTest::mouseClick(k, Qt::LeftButton); }, 1, 1, 1, 0},
        Gesture{"right_click", [](QWidget* k) { QTest::mouseClick(k, Qt::RightButton); }, 1, 1, 0, 0},
        Gesture{"released_elsewhere",
            [](QWidget* k) {
                QTest::mousePress(k, Qt::LeftButton);
                // The release lands at (-30, -30), outside the key, so it is reported as a release
                // but not as a click.
                QTest::mouseRelease(k, Qt::LeftButton, {}, QPoint(-30, -30));
            },
            1, 1, 0, 0},
        Gesture{"double_click",
            [](QWidget* k) {
                QTest::mouseClick(k, Qt::LeftButton);
                QTest::mouseDClick(k, Qt::LeftButton);
                QTest::mouseRelease(k, Qt::LeftButton);
            },
            1, 2, 1, 1}));

} // namespace
