/*
 * Exercises the tonality exercise of the ear-training window. TonalityWindowTest adds helpers over
 * the fixture that open that exercise, find the tonality boxes T(n) and the include bars lblT(n)
 * for keys 0 to 23, click them and read their colours. The tests check the state after switching
 * in, how the include bars enable Start, a run answered by clicking boxes, and what is lit or
 * whitened while the reference cadence plays. OnPaint hooks a key's paint events so a check can
 * run in the middle of the cadence, inside the event loop the run drives.
 */
#include "support/EarTrainingFixture.h"

#include "eartraining/IntoControls.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Colours expected on box 3 and box 21 once the answer is hidden again.
const QColor MajorBox(202, 247, 247);
const QColor MinorBox(218, 255, 218);
// Keys included when the exercise is switched in.
const std::vector<int> DefaultKeys = {0, 2, 5, 7, 12, 14, 16, 19};

// Calls `action` each time `watched` paints.
class OnPaint : public QObject {
public:
    OnPaint(QWidget* watched, std::function<void()> action) : action(std::move(action))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            action();
        // Returning false lets the paint go on after the action runs.
        return false;
    }

private:
    std::function<void()> action;
};

struct TonalityWindowTest : EarTrainingFixture {
    void openTonalities() { openExercise(&WindowState::TonalityExerciseSelected); }
    QTextEdit* box(int key) const { return control<QTextEdit>(QStringLiteral("T(%1)").arg(key)); }
    QWidget* bar(int key) const { return control(QStringLiteral("lblT(%1)").arg(key)); }
    void clickBox(int key) { QTest::mouseClick(box(key)->viewport(), Qt::LeftButton); }
    void clickBar(int key) { QTest::mouseClick(bar(key), Qt::LeftButton); }
    void click(const char* name) { QTest::mouseClick(control(QString::fromLatin1(name)), Qt::LeftButton); }
    // Leaves only `key` included.
    void includeOnly(int key)
    {
        // Toggles each default key off except key, then toggles key on if it is not a default;
        // this assumes the bars are still in their default state.
        for (const int other : DefaultKeys)
            if (other != key)
                clickBar(other);
        if (std::ranges::find(DefaultKeys, key) == DefaultKeys.end())
            clickBar(key);
    }
    std::vector<int> whiteBoxes() const
    {
        std::vector<int> white;
        // Collects the boxes currently painted white.
        for (int key = 0; key < 24; ++key)
            if (TextBoxColour(box(key)) == QColor(Qt::white))
                white.push_back(key);
        return white;
    }
    // A bar counts as included when its window colour is (128, 255, 128).
    bool included(int key) const { return bar(key)->palette().color(QPalette::Window) == QColor(128, 255, 128); }
};

TEST_F(TonalityWindowTest, TheSwitchInShowsLetterNamesAndIncludesTheDefaultKeys)
{
    t.state.language.EnglishNoteNames = true;
    open();
    window->IntoStart_Click();
    // Clicking the key one above the asked note index gives the pitch exercise one error, which
    // must survive the switch.
    window->lb_Click(t.state.exercises.RandomNoteIndex + 1);
    window->IntoStart_Click();

    QTest::mouseClick(control(QStringLiteral("ToolButton4")), Qt::LeftButton);

    EXPECT_EQ(window->HelpContextID, 30);
    EXPECT_FALSE(control(QStringLiteral("frmTo"))->isHidden());
    for (const char* hidden : {"frmInto2", "FrmIntervalli", "frmRicTasto", "frmRacc", "frInto", "IntoStart"})
        EXPECT_TRUE(control(QString::fromLatin1(hidden))->isHidden()) << hidden;
    EXPECT_TRUE(t.state.windows.TonalityExerciseSelected);
    EXPECT_EQ(box(1)->toPlainText(), "Db\nC#");
    // Every default key must be included with tooltip "text 237", every other key excluded with
    // "text 238".
    for (int key = 0; key < 24; ++key) {
        const bool byDefault = std::ranges::find(DefaultKeys, key) != DefaultKeys.end();
        EXPECT_EQ(included(key), byDefault) << key;
        EXPECT_EQ(bar(key)->toolTip(), byDefault ? "text 237" : "text 238") << key;
    }
    EXPECT_TRUE(control(QStringLiteral("cmdT"))->isEnabled());
    EXPECT_TRUE(markedKeys().empty());
    // The counts and the prompt stay as the pitch exercise left them.
    EXPECT_EQ(caption(QStringLiteral("txtRerrate")), "1");
    EXPECT_EQ(caption(QStringLiteral("lblStep")), "text 184");
}

TEST_F(TonalityWindowTest, ExcludingEveryKeyDisablesStartAndIncludingOneEnablesIt)
{
    openTonalities();
    // Clicking each default bar once excludes all of them, which disables cmdT; including key 23
    // enables it again.
    for (const int key : DefaultKeys)
        clickBar(key);
    EXPECT_FALSE(control(QStringLiteral("cmdT"))->isEnabled());
    clickBar(23);
    EXPECT_TRUE(control(QStringLiteral("cmdT"))->isEnabled());
    EXPECT_EQ(bar(23)->toolTip(), "text 237");
}

TEST_F(TonalityWindowTest, ARunAnswersByTheBoxes)
{
    openTonalities();
    // With only key 0 included, Start puts the window in running state, disables the exercise menu
    // and sends 12 channel-one notes per question.
    includeOnly(0);
    click("cmdT");
    EXPECT_EQ(caption(QStringLiteral("cmdT")), "Stop");
    EXPECT_EQ(caption(QStringLiteral("txtResatte")), "0");
    EXPECT_FALSE(control<QMenu>(QStringLiteral("Esercizio"))->menuAction()->isEnabled());
    EXPECT_EQ(channelOneNotes().size(), 12u);

    // The include bars rest while it runs.
    clickBar(2);
    EXPECT_FALSE(included(2));

    // Box 12 is a wrong answer and counts an error; box 0 is right and counts a success, so 1 of 2
    // gives 50.00% and the next question sends another 12 notes.
    clickBox(12);
    EXPECT_EQ(caption(QStringLiteral("txtRerrate")), "1");
    EXPECT_FALSE(control(QStringLiteral("lblKo"))->isHidden());
    clickBox(0);
    EXPECT_EQ(caption(QStringLiteral("txtResatte")), "1");
    EXPECT_EQ(caption(QStringLiteral("lblPerc")), "50.00%");
    EXPECT_EQ(channelOneNotes().size(), 24u);

    // Repeating replays the question's 12 notes without touching either count.
    click("lblRipeti");
    EXPECT_EQ(caption(QStringLiteral("txtResatte")), "1");
    EXPECT_EQ(caption(QStringLiteral("txtRerrate")), "1");
    EXPECT_EQ(channelOneNotes().size(), 36u);

    click("cmdT");
    EXPECT_EQ(caption(QStringLiteral("cmdT")), "Start");
    EXPECT_TRUE(control<QMenu>(QStringLiteral("Esercizio"))->menuAction()->isEnabled());
}

TEST_F(TonalityWindowTest, TheAnswerShownLightsTheCadenceAndWhitensTheAskedBox)
{
    openTonalities();
    // Showing the window activates it, which switches the exercise in again.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Only key 21 is included, so it is the key asked.
    includeOnly(21);
    std::vector<int> litDuringTheReference;
    // Records the lit keys at the first paint of lb(33) while it is lit, which happens during the
    // reference.
    OnPaint reference(control(QStringLiteral("lb(33)")), [&] {
        if (isLit(33) && litDuringTheReference.empty())
            litDuringTheReference = litKeys();
    });

    // The first click empties lblTsh; in that mode the run leaves the asked box 21 white after the
    // cadence, with key 33 alone lit during the reference and nothing lit at the end.
    click("lblTsh");
    EXPECT_EQ(caption(QStringLiteral("lblTsh")), "");
    click("cmdT");
    EXPECT_EQ(litDuringTheReference, std::vector<int>{33});
    EXPECT_TRUE(litKeys().empty());
    EXPECT_EQ(whiteBoxes(), std::vector<int>{21});

    // The second click sets "?" back, clears the white and restores the boxes' own colours.
    click("lblTsh");
    EXPECT_EQ(caption(QStringLiteral("lblTsh")), "?");
    EXPECT_TRUE(whiteBoxes().empty());
    EXPECT_EQ(TextBoxColour(box(3)), MajorBox);
    EXPECT_EQ(TextBoxColour(box(21)), MinorBox);
}

TEST_F(TonalityWindowTest, TheWindowStaysOpenWhileACadencePlaysAndClosesBetween)
{
    openTonalities();
    click("lblTsh");
    int closesTried = 0;
    bool closedDuringTheCadence = false;
    // The first paint of lit lb(33) tries to close the window while the cadence is still playing.
    OnPaint reference(control(QStringLiteral("lb(33)")), [&] {
        if (isLit(33) && closesTried++ == 0)
            closedDuringTheCadence = window->close();
    });
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    click("cmdT");
    // That attempt happens exactly once and is refused; once the cadence is over the run still
    // reads Stop, and close succeeds.
    EXPECT_EQ(closesTried, 1);
    EXPECT_FALSE(closedDuringTheCadence);
    EXPECT_EQ(caption(QStringLiteral("cmdT")), "Stop");
    EXPECT_TRUE(window->close());
}

} // namespace
