#include "ui/WindowKeys.h"

#include "platform/virtual/VirtualClock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// A window with a box and a button, whose keys are recorded as "+code" and "-code", and
// their repeats apart.
struct WindowKeysTest : ::testing::Test {
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Ins. Nota"), &window);
    QWidget other;
    std::vector<int> seen;
    std::vector<int> repeated;
    // Runs inside the next key-down callback, as a long handler lets other events run.
    std::function<void()> duringNextPress;
    // How long each key-down and repeat callback keeps the window busy.
    double busyFor = 0;
    VirtualClock clock{10.0};
    WindowKeys keys{&window,
        [this](int code, int) {
            seen.push_back(code);
            if (const std::function<void()> during = std::exchange(duringNextPress, nullptr))
                during();
            clock.advance(busyFor);
        },
        [this](int code, int) { seen.push_back(-code); },
        [this](int code, int) {
            repeated.push_back(code);
            clock.advance(busyFor);
        },
        clock};

    WindowKeysTest()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(button);
    }

    static void send(QWidget* to, QEvent::Type type, int key, const QString& text = QString(),
        Qt::KeyboardModifiers modifiers = Qt::NoModifier, quint32 scanCode = 0, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, modifiers, scanCode, 0, 0, text, autoRepeat);
        QApplication::sendEvent(to, &event);
    }
    // A key event sent at the clock's time, stamped with the moment `at` (seconds) it was made.
    void sendStamped(QEvent::Type type, int key, double at, bool autoRepeat)
    {
        clock.sleepUntil(at);
        QKeyEvent event(type, key, Qt::NoModifier, 0, 0, 0, QString(), autoRepeat);
        event.setTimestamp(quint64(at * 1000));
        QApplication::sendEvent(button, &event);
    }
};

TEST_F(WindowKeysTest, EachKeyGoesDownAndUpOnceWhicheverControlHasIt)
{
    send(button, QEvent::KeyPress, Qt::Key_Z, QStringLiteral("z"));
    send(button, QEvent::KeyPress, Qt::Key_Z, QStringLiteral("z"), Qt::NoModifier, 0, true);
    send(button, QEvent::KeyRelease, Qt::Key_Z, QStringLiteral("z"), Qt::NoModifier, 0, true);
    EXPECT_TRUE(keys.isDown('Z'));
    send(button, QEvent::KeyRelease, Qt::Key_Z, QStringLiteral("z"));
    send(box, QEvent::KeyPress, Qt::Key_Backspace);
    send(box, QEvent::KeyRelease, Qt::Key_Backspace);
    EXPECT_EQ(seen, (std::vector<int>{'Z', -'Z', 8, -8}));
}

// A button does not take F9, so the press goes on to the window after its callback, which ran
// a whole playback while the key was let go of: it is still the one press.
TEST_F(WindowKeysTest, APressPassedUpAfterItsReleaseIsNotANewPress)
{
    duringNextPress = [this] { send(button, QEvent::KeyRelease, Qt::Key_F9); };
    send(button, QEvent::KeyPress, Qt::Key_F9);
    EXPECT_EQ(seen, (std::vector<int>{120, -120}));
    EXPECT_FALSE(keys.isDown(120));

    send(button, QEvent::KeyPress, Qt::Key_F9);
    EXPECT_EQ(seen, (std::vector<int>{120, -120, 120})) << "a later press counts";
}

TEST_F(WindowKeysTest, TheBoxStillGetsItsCharacters)
{
    send(box, QEvent::KeyPress, Qt::Key_3, QStringLiteral("3"));
    send(box, QEvent::KeyRelease, Qt::Key_3, QStringLiteral("3"));
    EXPECT_EQ(box->text(), "3");
    EXPECT_EQ(seen, (std::vector<int>{'3', -'3'}));
}

TEST_F(WindowKeysTest, AnotherWindowsPressIsNotOursButAReleaseOfOursIs)
{
    send(&other, QEvent::KeyPress, Qt::Key_Q, QStringLiteral("q"));
    send(&other, QEvent::KeyRelease, Qt::Key_Q, QStringLiteral("q"));
    EXPECT_TRUE(seen.empty());

    send(box, QEvent::KeyPress, Qt::Key_Q, QStringLiteral("q"));
    send(&other, QEvent::KeyRelease, Qt::Key_Q, QStringLiteral("q"));
    EXPECT_EQ(seen, (std::vector<int>{'Q', -'Q'}));
}

TEST_F(WindowKeysTest, LosingTheKeyboardReleasesEveryHeldKey)
{
    send(button, QEvent::KeyPress, Qt::Key_Z);
    send(button, QEvent::KeyPress, Qt::Key_F5);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2] + seen[3], -('Z' + 116));
    EXPECT_FALSE(keys.isDown('Z'));

    send(button, QEvent::KeyRelease, Qt::Key_Z);
    EXPECT_EQ(seen.size(), 4u) << "the real release afterwards changes nothing";

    send(button, QEvent::KeyPress, Qt::Key_X);
    QEvent leave(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &leave);
    EXPECT_EQ(seen.back(), -'X');
}

TEST_F(WindowKeysTest, ReleaseMatchesItsPressWhenShiftChangedInBetween)
{
    send(box, QEvent::KeyPress, Qt::Key_Exclam, QStringLiteral("!"), Qt::ShiftModifier, 10);
    send(box, QEvent::KeyRelease, Qt::Key_Ampersand, QStringLiteral("&"), Qt::NoModifier, 10);
    EXPECT_EQ(seen, (std::vector<int>{'1', -'1'}));
}

TEST_F(WindowKeysTest, ARepeatOfAKeyHeldHereIsAnnouncedAndItsRepeatedReleaseIsNot)
{
    send(button, QEvent::KeyPress, Qt::Key_F5);
    for (int i = 0; i < 2; ++i) {
        send(button, QEvent::KeyRelease, Qt::Key_F5, QString(), Qt::NoModifier, 0, true);
        send(button, QEvent::KeyPress, Qt::Key_F5, QString(), Qt::NoModifier, 0, true);
    }
    EXPECT_TRUE(keys.isDown(116));
    send(button, QEvent::KeyRelease, Qt::Key_F5);
    EXPECT_EQ(seen, (std::vector<int>{116, -116}));
    EXPECT_EQ(repeated, (std::vector<int>{116, 116}));

    // a key that went down elsewhere, or that repeats in another window, is not ours
    send(button, QEvent::KeyPress, Qt::Key_F6, QString(), Qt::NoModifier, 0, true);
    send(box, QEvent::KeyPress, Qt::Key_F7);
    send(&other, QEvent::KeyPress, Qt::Key_F7, QString(), Qt::NoModifier, 0, true);
    EXPECT_EQ(repeated.size(), 2u);
}

// The window is busy for a second with each press and repeat it acts on: the repeats that came
// meanwhile are dropped, the first one after it acts.
TEST_F(WindowKeysTest, RepeatsThatCameWhileTheWindowWasBusyAreDropped)
{
    busyFor = 1.0;
    sendStamped(QEvent::KeyPress, Qt::Key_F5, 10.0, false);
    for (const double at : {10.4, 10.99, 11.02, 11.5, 12.01, 12.03})
        sendStamped(QEvent::KeyPress, Qt::Key_F5, at, true);
    EXPECT_EQ(repeated, (std::vector<int>{116, 116})) << "those made at 11.02 and 12.03";

    // a repeat that carries no time is never taken for a late one
    send(button, QEvent::KeyPress, Qt::Key_F5, QString(), Qt::NoModifier, 0, true);
    EXPECT_EQ(repeated.size(), 3u);
}

} // namespace
