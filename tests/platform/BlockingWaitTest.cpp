#include "platform/desktop/RealClock.h"
#include "reading/TRmainF.h"
#include "support/TestContext.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Event = MidiRecorder::Event;

// The fake services on either clock. On the real clock an event from outside comes from
// another thread, as the window system's do; on the virtual clock it is scheduled.
struct WaitContext {
    explicit WaitContext(bool realClock)
        : clock(realClock ? static_cast<Clock&>(real) : t.clock)
        , midiDevices(realClock ? realRecorder : t.midiDevices)
        , ctx{t.state, clock, t.dialogs, t.settings, t.help, t.wave, t.ctx.programFolder,
              realClock ? realMidi : t.midi, t.random, t.keys, t.ctx.catalogue, t.drives}
        , realClock(realClock)
    {
    }
    ~WaitContext() { waitForSenders(); }

    // On a loaded machine a sender may be late; what it sends must be queued before a test
    // looks for it.
    void waitForSenders()
    {
        for (std::thread& sender : senders)
            sender.join();
        senders.clear();
        posted = 0;
    }

    // `event` reaches `receiver`'s queue `delay` seconds from now.
    void arriveAfter(double delay, QObject* receiver, QEvent* event)
    {
        if (!realClock) {
            t.clock.postAt(t.clock.now() + delay, receiver, event);
            return;
        }
        const double due = real.now() + delay;
        const int turn = int(senders.size());
        // Senders post in the order they were asked to, even when a loaded machine wakes a
        // later one first.
        senders.emplace_back([this, due, turn, receiver, event] {
            std::this_thread::sleep_for(std::chrono::duration<double>(due - real.now()));
            while (posted.load() != turn)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            QCoreApplication::postEvent(receiver, event);
            ++posted;
        });
    }

    TestContext t;
    RealClock real;
    MidiRecorder realRecorder{real};
    MidiOut realMidi{t.state.midi, t.state.language, t.dialogs, realRecorder};
    Clock& clock;
    MidiRecorder& midiDevices;
    AppContext ctx;
    bool realClock;
    std::vector<std::thread> senders;
    std::atomic<int> posted{0};
};

const auto FirstEvent = QEvent::Type(QEvent::User);
const auto SecondEvent = QEvent::Type(QEvent::User + 1);

// Keeps each user event that reached it, with the moment.
struct Receiver : QObject {
    explicit Receiver(const Clock& clock) : clock(clock) {}
    bool event(QEvent* e) override
    {
        if (e->type() >= QEvent::User)
            handled.emplace_back(e->type(), clock.now());
        return QObject::event(e);
    }
    const Clock& clock;
    std::vector<std::pair<QEvent::Type, double>> handled;
};

struct PaintCounter : QWidget {
    void paintEvent(QPaintEvent*) override { ++paints; }
    int paints = 0;
};

class BlockingWait : public ::testing::TestWithParam<bool> {
protected:
    WaitContext w{GetParam()};
};

TEST_P(BlockingWait, EventsArrivingDuringTheWaitRunAfterItOnceInOrder)
{
    Receiver receiver(w.clock);
    bool timerFired = false;
    QTimer::singleShot(10, &receiver, [&] { timerFired = true; });
    const double start = w.clock.now();
    w.arriveAfter(0.05, &receiver, new QEvent(FirstEvent));
    w.arriveAfter(0.06, &receiver, new QEvent(SecondEvent));

    w.clock.sleepUntil(start + 0.3);

    EXPECT_TRUE(receiver.handled.empty());
    if (w.realClock)
        EXPECT_FALSE(timerFired);
    w.waitForSenders();
    w.clock.pumpEvents();
    w.clock.pumpEvents();
    ASSERT_EQ(receiver.handled.size(), 2u);
    EXPECT_EQ(receiver.handled[0].first, FirstEvent);
    EXPECT_EQ(receiver.handled[1].first, SecondEvent);
    EXPECT_GE(receiver.handled[0].second, start + 0.3);
    if (w.realClock)
        EXPECT_TRUE(timerFired);
}

TEST_P(BlockingWait, WindowsRepaintDuringTheWait)
{
    PaintCounter window;
    window.resize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const int before = window.paints;

    window.update();
    w.clock.sleepFor(0.05);

    EXPECT_GT(window.paints, before);
}

// The window system asks the main window to close while the start-up phrase plays.
TEST_P(BlockingWait, CloseRequestDuringTheStartUpPhraseWaitsForItsEnd)
{
    w.t.writeSettings({{QStringLiteral("TrLastS"), QStringLiteral("43;53;0;30;n")}});
    w.t.state.language.LanguageFilePath = w.ctx.programPath(QStringLiteral("no-table.csv"));
    TRmainF window(w.ctx);
    // Shown, but not yet activated: the activation is the test's own call.
    window.show();
    const double start = w.clock.now();
    w.arriveAfter(0.8, window.windowHandle(), new QCloseEvent);

    window.Form_Activate();

    EXPECT_GE(w.clock.now() - start, 2.25);
    EXPECT_TRUE(window.isVisible());
    w.waitForSenders();
    // the opening, four program changes and the phrase's ten messages, then the closing
    std::vector<Event::Kind> expected(1 + 4 + 10, Event::Message);
    expected.front() = Event::Open;
    const auto kinds = [&] {
        std::vector<Event::Kind> found;
        for (const Event& e : w.midiDevices.events())
            found.push_back(e.kind);
        return found;
    };
    EXPECT_EQ(kinds(), expected);

    w.clock.pumpEvents();

    EXPECT_FALSE(window.isVisible());
    expected.push_back(Event::Close);
    EXPECT_EQ(kinds(), expected);
    EXPECT_TRUE(w.t.dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Clocks, BlockingWait, ::testing::Values(true, false),
    [](const auto& info) { return info.param ? "RealClock" : "VirtualClock"; });

TEST(VirtualClockWait, ScheduledUserActionsWaitForThePumpAfterTheSleep)
{
    VirtualClock clock;
    bool clicked = false;
    clock.at(0.1, [&] { clicked = true; });

    clock.sleepUntil(0.5);
    EXPECT_FALSE(clicked);
    clock.pumpEvents();
    EXPECT_TRUE(clicked);
}

} // namespace
