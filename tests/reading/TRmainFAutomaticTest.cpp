/*
 * Drives the reading window in its automatic mode through MainWindowFixture, whose fake clock runs
 * scheduled actions while a run loops inside the Start click. Each test books presses, taps or a
 * stop at times counted from the run's start, then calls run(), which returns only when the run
 * has ended. Results are read back from the window's fields, the recorded answer sounds and the
 * MIDI notes sounded. The second part loads the saved "TrLastS" string of
 * low;high;instrument;speed;mode, checks that each field reaches its control, and checks what
 * closing writes back.
 */
#include "support/MainWindowFixture.h"

#include "notation/StaffPositions.h"
#include "platform/desktop/QtDialogs.h"
#include "platform/WavePlayer.h"
#include "services/ExerciseScore.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace {

// The automatic mode on a range of one note, C5 (Do), so the right key is known.
struct AutomaticTest : MainWindowFixture {
    // The saved string "51;51;0;30;a" gives a one-note range at speed 30 in automatic mode, so
    // each note stays 2 seconds. The MIDI log is cleared after activation so that only the run's
    // notes are counted.
    AutomaticTest()
    {
        t.state.language.Texts.NotesShownPrefix = QStringLiteral("Shown: ");
        reopenWith("51;51;0;30;a");
        window->Form_Activate();
        t.midiDevices.clear();
        start = t.clock.now();
    }

    // Schedules something at a time counted from the run's start.
    void at(double seconds, std::function<void()> action) { t.clock.at(start + seconds, std::move(action)); }
    // All keys go down together and are never released, as a held key.
    void press(double seconds, std::initializer_list<Qt::Key> keys)
    {
        at(seconds, [this, keys] {
            for (const Qt::Key key : keys)
                QTest::keyPress(window.get(), key);
        });
    }
    void tap(double seconds, Qt::Key key)
    {
        at(seconds, [this, key] {
            QTest::keyPress(window.get(), key);
            QTest::keyRelease(window.get(), key);
        });
    }
    void stopAt(double seconds)
    {
        at(seconds, [this] { QTest::mouseClick(control(QStringLiteral("Start")), Qt::LeftButton); });
    }
    // Clicks Start; returns when the run has ended.
    void run() { QTest::mouseClick(control(QStringLiteral("Start")), Qt::LeftButton); }

    // Times of the exercise notes sounded, from the run's start.
    std::vector<double> noteTimes() const
    {
        // The device log holds clock times, so the run's start is subtracted to give offsets.
        std::vector<double> times = t.midiDevices.soundingNoteTimes();
        for (double& time : times)
            time -= start;
        return times;
    }
    QString text(const char* name) const
    {
        if (auto* box = window->findChild<QLineEdit*>(QString::fromUtf8(name)))
            return box->text();
        return control<QLabel>(QString::fromUtf8(name))->text();
    }
    // Each sound must have been played as an answer sound. The folder prefix is cut off so that
    // tests compare bare names such as "rok.wav".
    std::vector<QString> sounds() const
    {
        std::vector<QString> files;
        for (const auto& sound : t.wave.sounds) {
            EXPECT_EQ(sound.flags, WavePlayer::AnswerSound);
            files.push_back(sound.path.mid(t.state.folders.SoundFolder.size()));
        }
        return files;
    }

    double start = 0;
};

TEST_F(AutomaticTest, EachNoteStaysForTheSpeedsTime)
{
    for (const int speed : {20, 30, 140}) {
        SCOPED_TRACE(speed);
        control<QScrollBar>(QStringLiteral("Slider1"))->setValue(speed);
        EXPECT_EQ(text("Velocit\u00e0"), QStringLiteral("Speed: %1").arg(speed));
        t.midiDevices.clear();
        start = t.clock.now();
        // At speed 20 a note stays 3 seconds, and stopping at 3.5 spans leaves notes at 0, 3, 6
        // and 9 seconds: four notes, so "conta" shows 4.
        const double each = 60.0 / speed;
        stopAt(3.5 * each);

        run();

        const std::vector<double> times = noteTimes();
        ASSERT_EQ(times.size(), 4u);
        for (size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], i * each, 1e-9);
        EXPECT_EQ(text("conta"), QStringLiteral("4"));
    }
}

TEST_F(AutomaticTest, AHeldKeyAnswersEachNewNote)
{
    // Speed 30 puts notes at 0, 2, 4 and 6 seconds. The D held from 0.5 answers each of the four,
    // giving four right sounds and a full percentage.
    press(0.5, {Qt::Key_D});
    stopAt(7.0);

    run();

    EXPECT_EQ(sounds(), std::vector<QString>(4, QStringLiteral("rok.wav")));
    EXPECT_EQ(text("Lresatte"), QStringLiteral("Right: 4"));
    EXPECT_EQ(text("Lrerrate"), QStringLiteral("Wrong: 0"));
    EXPECT_EQ(text("Ridate"), QStringLiteral("Shown: 4"));
    EXPECT_EQ(text("PercEs"), FormatPercent(1.0));
    EXPECT_FALSE(control(QStringLiteral("frmRisultati"))->isHidden());
}

TEST_F(AutomaticTest, DAndFTogetherOnADoCountD)
{
    // Both keys go down during the first note; D is counted as right and F adds no wrong answer.
    press(0.5, {Qt::Key_D, Qt::Key_F});
    stopAt(1.5);

    run();

    EXPECT_EQ(sounds(), std::vector<QString>{QStringLiteral("rok.wav")});
    EXPECT_EQ(text("er"), QStringLiteral("0"));
    EXPECT_EQ(text("Lresatte"), QStringLiteral("Right: 1"));
}

TEST_F(AutomaticTest, TwoUnansweredNotesThenARightAnswerReadAThird)
{
    // Notes come at 0, 2 and 4 seconds, and the tap at 4.5 answers only the third. One right of
    // three shown reads 33.33%, written with the locale's decimal mark, and the bar stands a third
    // of its background's height.
    tap(4.5, Qt::Key_D);
    stopAt(5.0);

    run();

    const QString third = QLocale::system().decimalPoint() == QStringLiteral(",") ? "33,33%" : "33.33%";
    EXPECT_EQ(text("PercEs"), third);
    EXPECT_EQ(text("Lnmostrate"), "Percent: " + third);
    EXPECT_EQ(text("conta"), QStringLiteral("3"));
    EXPECT_EQ(text("er"), QStringLiteral("0"));
    EXPECT_NEAR(designRect(QStringLiteral("PercMet")).height(), designRect(QStringLiteral("PercBg")).height() / 3, 1e-3);
}

TEST_F(AutomaticTest, AWrongKeySoundsTheBuzzerAndCounts)
{
    // H is a wrong key for the Do, so the wrong-answer sound plays once and both wrong counters
    // show 1.
    tap(0.5, Qt::Key_H);
    stopAt(1.0);

    run();

    EXPECT_EQ(sounds(), std::vector<QString>{QStringLiteral("rko.wav")});
    EXPECT_EQ(text("er"), QStringLiteral("1"));
    EXPECT_EQ(text("Lrerrate"), QStringLiteral("Wrong: 1"));
}

TEST_F(AutomaticTest, EscStopsTheRunAndShowsResultsOnlyAfterAnAnswer)
{
    // The run must end at the Esc itself, at 3.0 seconds. Without an answer the results panel
    // stays hidden. In both cases the button reads Start again and the ruler is shown.
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered);
        start = t.clock.now();
        if (answered)
            tap(0.5, Qt::Key_D);
        tap(3.0, Qt::Key_Escape);

        run();

        EXPECT_DOUBLE_EQ(t.clock.now(), start + 3.0);
        EXPECT_EQ(control<QPushButton>(QStringLiteral("Start"))->text(), QStringLiteral("Start"));
        EXPECT_EQ(control(QStringLiteral("frmRisultati"))->isHidden(), !answered);
        EXPECT_FALSE(control(QStringLiteral("Regolo"))->isHidden());
    }
}

// A window that asks in a real box as soon as Esc goes down, as the composer does when its
// melody has changed.
class AsksOnEscape : public QWidget {
protected:
    // The box opens inside the key press handler, so the press sent below returns only after the
    // box has been closed.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            QtDialogs().askYesNo(QStringLiteral("Discard?"));
    }
};

TEST_F(AutomaticTest, EscLetGoWhileABoxBlocksItsWindowDoesNotStopTheNextRun)
{
    AsksOnEscape asking;
    asking.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&asking));
    // A zero-delay timer runs inside the box's own event loop: Esc is let go over the window the
    // box blocks, then Yes closes the box.
    QTimer::singleShot(0, [&asking] {
        // A quick tap: the key comes up over the window the box now blocks, then "Yes".
        QTest::keyRelease(asking.windowHandle(), Qt::Key_Escape);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Yes)->click();
    });
    QTest::keyPress(asking.windowHandle(), Qt::Key_Escape);
    // The box must be gone before the run begins, so the stray Esc release has already been
    // delivered.
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    stopAt(5.0);

    run();

    // two seconds a note: the run went on to its third note
    EXPECT_EQ(text("conta"), QStringLiteral("3"));
}

TEST_F(AutomaticTest, ClosingTheWindowEndsTheRunAndSavesTheMode)
{
    tap(0.5, Qt::Key_D);
    // Closing at 1.0 ends the run from inside its loop. One note has sounded and, since D answered
    // it, the results show. The expected written range is 43;53 rather than the loaded 51;51,
    // while the automatic mode stays "a".
    at(1.0, [this] { EXPECT_TRUE(window->close()); });

    run();

    EXPECT_DOUBLE_EQ(t.clock.now(), start + 1.0);
    EXPECT_EQ(noteTimes().size(), 1u);
    EXPECT_FALSE(control(QStringLiteral("frmRisultati"))->isHidden());
    EXPECT_EQ(QSettings(t.settingsPath(), QSettings::IniFormat).value("TrLastS").toString(),
        QStringLiteral("43;53;0;30;a"));
}

TEST_F(AutomaticTest, SpeedBarTakesTheFocusToStartOnlyWhenLetGo)
{
    auto* slider = control<QScrollBar>(QStringLiteral("Slider1"));
    slider->setFocus();

    // While the slider is held down, a new value updates the speed label but leaves the focus
    // where it is; letting go moves the focus to Start.
    slider->setSliderDown(true);
    slider->setValue(90);
    EXPECT_EQ(text("Velocit\u00e0"), QStringLiteral("Speed: 90"));
    EXPECT_NE(window->focusWidget(), control(QStringLiteral("Start")));

    slider->setSliderDown(false);
    EXPECT_EQ(window->focusWidget(), control(QStringLiteral("Start")));
}

// --- settings kept between runs ---------------------------------------------------------

using SettingsTest = MainWindowFixture;

struct LoadCase {
    const char* stored; // nullptr: no value saved
    int listItem;
    std::vector<int> notesShown;
    int instrument;
    int speed;
    bool automatic;
    const char* writtenOnClose;
};

void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << (c.stored ? c.stored : "no value");
}

class SettingsLoadTest : public MainWindowFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SettingsLoadTest, LoadAppliesEachFieldAndCloseWritesThemBack)
{
    // The instrument and earlier messages are reset so every case starts alike. With nothing
    // stored, loading shows exactly one error box and then uses the defaults.
    const LoadCase c = GetParam();
    t.state.instruments.CurrentInstrument = 0;
    t.dialogs.clear();

    reopenWith(c.stored);

    const QStringList boxes = c.stored ? QStringList() : QStringList("Error2 Querying key: 2");
    EXPECT_EQ(t.dialogs.messages(), boxes);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("difficolt"))->currentIndex(), c.listItem);
    EXPECT_EQ(notesOnShow(), c.notesShown);
    EXPECT_EQ(t.state.instruments.CurrentInstrument, c.instrument);
    EXPECT_EQ(control<QScrollBar>(QStringLiteral("Slider1"))->value(), c.speed);
    EXPECT_EQ(control<QAction>(QStringLiteral("mnuAutomatico"))->isChecked(), c.automatic);
    EXPECT_EQ(control<QAction>(QStringLiteral("mnuNormale"))->isChecked(), !c.automatic);
    EXPECT_EQ(control(QStringLiteral("Slider1"))->isHidden(), !c.automatic);
    EXPECT_EQ(control(QStringLiteral("lblAuto1"))->isHidden(), !c.automatic);

    EXPECT_TRUE(window->close());
    EXPECT_EQ(QSettings(t.settingsPath(), QSettings::IniFormat).value("TrLastS").toString(),
        QString::fromLatin1(c.writtenOnClose));
}

// With no value saved, closing writes 43;53;0;30;n. An empty instrument field becomes 16. Ranges
// 40..62 and 14..64 select list items 3 and 10, while 20..45 keeps its ends with item 0.
// "45;20;200;500;b", with reversed ends and unexpected values, is replaced as a whole by
// 43;53;16;30;n.
INSTANTIATE_TEST_SUITE_P(Values, SettingsLoadTest,
    ::testing::Values(LoadCase{nullptr, 0, {43, 53}, 0, 30, false, "43;53;0;30;n"},
        LoadCase{"43;53;16;30;n", 0, {43, 53}, 16, 30, false, "43;53;16;30;n"},
        LoadCase{"40;62;0;60;a", 3, {40, 62}, 0, 60, true, "40;62;0;60;a"},
        LoadCase{"20;45;16;30;n", 0, {20, 45}, 16, 30, false, "20;45;16;30;n"},
        LoadCase{"43;53;;30;n", 0, {43, 53}, 16, 30, false, "43;53;16;30;n"},
        LoadCase{"14;64;73;140;a", 10, {14, 64}, 73, 140, true, "14;64;73;140;a"},
        LoadCase{"45;20;200;500;b", 0, {43, 53}, 16, 30, false, "43;53;16;30;n"}));

TEST_F(SettingsTest, SavedSpeedSetsHowLongEachNoteStays)
{
    // At speed 60 each note stays one second, so stopping at 2.5 leaves notes at 0, 1 and 2
    // seconds.
    reopenWith("51;51;0;60;a");
    window->Form_Activate();
    t.midiDevices.clear();
    const double start = t.clock.now();
    t.clock.at(start + 2.5, [this] { window->Start_Click(); });

    window->Start_Click();

    EXPECT_EQ(t.midiDevices.soundingNoteTimes(), (std::vector<double>{start, start + 1.0, start + 2.0}));
}

TEST_F(SettingsTest, ClosingAfterOneRulerClickWritesTheFirstPreset)
{
    // A single click on position 20's band completes no pair and leaves Limiteinf at 0. Closing in
    // that state writes the first preset's range.
    window->Regolo_MouseDown(1, 0, 0, FindStaffNote(20)->bandTop);
    ASSERT_EQ(window->Limiteinf, 0);

    EXPECT_TRUE(window->close());

    EXPECT_EQ(QSettings(t.settingsPath(), QSettings::IniFormat).value("TrLastS").toString(),
        QStringLiteral("43;53;0;30;n"));
}

} // namespace
