/*
 * Opens the help window on a help file that the fixture writes into a temporary folder. Two
 * anchors, 2 and 20, are separated by 200 paragraphs, so their scroll positions differ clearly.
 * The window is found among the visible top-level widgets by its object name. The tests check that
 * a topic opens in one reused window, that a missing file is reported inside the window, and that
 * opening help lifts the block a modal dialog puts on it.
 */
#include "platform/desktop/HelpWindow.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The help window on screen, with a help file of two topics far apart.
struct HelpWindowTest : ::testing::Test {
    HelpWindowTest()
    {
        // The file is closed when it goes out of scope, so its contents are complete before any
        // test opens it.
        QFile file(helpFile());
        file.open(QIODevice::WriteOnly);
        file.write("<html><head><title>Guide</title></head><body><h2><a name=\"2\"></a>Reading</h2>");
        for (int i = 0; i < 200; ++i)
            file.write("<p>Line</p>");
        file.write("<h2><a name=\"20\"></a>Keys</h2><p>Find the key.</p></body></html>");
    }

    QString helpFile() const { return folder.filePath("help.html"); }

    // A hidden help window is not counted, so a second visible one would show up as a count of
    // two.
    static QList<QWidget*> helpWindows()
    {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "HelpWindow" && w->isVisible())
                found << w;
        }
        return found;
    }

    QTemporaryDir folder;
    HelpWindow help;
};

TEST_F(HelpWindowTest, OpensTheTopicInOneReusedWindow)
{
    help.open(helpFile(), 20);
    ASSERT_EQ(helpWindows().size(), 1);
    auto* text = helpWindows().front()->findChild<QTextBrowser*>("helpText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(helpWindows().front()->windowTitle(), "Guide");
    // The topic number appears as the URL fragment of the page.
    EXPECT_EQ(text->source().fragment(), "20");
    const int atKeys = text->verticalScrollBar()->value();
    // Over 100 because 200 paragraphs come before the Keys anchor.
    EXPECT_GT(atKeys, 100);

    help.open(helpFile(), 2);

    EXPECT_EQ(helpWindows().size(), 1);
    // The same browser pointer is read again, so this also shows that the first window was reused
    // and scrolled back near the top.
    EXPECT_LT(text->verticalScrollBar()->value(), 20);
}

TEST_F(HelpWindowTest, MissingFileIsNamedInTheWindow)
{
    const QString missing = folder.filePath("nowhere.html");

    help.open(missing, 3);

    ASSERT_EQ(helpWindows().size(), 1);
    const QString shown = helpWindows().front()->findChild<QTextBrowser*>("helpText")->toPlainText();
    EXPECT_TRUE(shown.contains("Help file not found")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(missing));
}

// Records whether the watched window was last told it is blocked by a modal window.
struct BlockWatcher : QObject {
    bool blocked = false;
    // Returns false so the window still handles every event it is sent.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::WindowBlocked)
            blocked = true;
        if (e->type() == QEvent::WindowUnblocked)
            blocked = false;
        return false;
    }
};

TEST_F(HelpWindowTest, StaysUsableWhileAModalWindowIsUp)
{
    help.open(helpFile(), 2);
    QWidget* window = helpWindows().front();
    BlockWatcher watcher;
    window->installEventFilter(&watcher);
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    // This precondition makes sure the modal dialog really blocked the help window before help is
    // opened again.
    ASSERT_TRUE(watcher.blocked);

    help.open(helpFile(), 20);

    EXPECT_FALSE(watcher.blocked);
}

} // namespace
