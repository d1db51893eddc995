/*
 * Tests the help entry points against the recording viewer in TestContext, which logs each request
 * as the help file plus a context number. ShowHelp must close an open popup menu before it asks,
 * and BindHelpKey makes F1 on a window ask for help.
 */
#include "services/Help.h"

#include "support/TestContext.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Request = RecordingHelpViewer::Request;

TEST(ShowHelp, ClosesAnOpenMenuThenAsksForTheTopic)
{
    TestContext t;
    t.state.language.HelpFile = t.ctx.programPath("varimboen.html");
    QMenu menu;
    menu.addAction("Aiuto");
    menu.popup(QPoint(10, 10));
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);

    ShowHelp(t.ctx, 9);

    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(t.help.requests, std::vector<Request>({{t.state.language.HelpFile, 9}}));
}

TEST(ShowHelp, F1AsksAtTheContextTheWindowHasThen)
{
    TestContext t;
    t.state.language.HelpFile = t.ctx.programPath("varimbo.html");
    QWidget window;
    int context = 2;
    BindHelpKey(&window, t.ctx, [&context] { return context; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_F1);
    // The lambda reads context by reference at each key press, so the second F1 must ask for 8,
    // not the 2 it held when bound.
    context = 8;
    QTest::keyClick(&window, Qt::Key_F1);

    EXPECT_EQ(t.help.requests, std::vector<Request>({{t.state.language.HelpFile, 2}, {t.state.language.HelpFile, 8}}));
}

} // namespace
