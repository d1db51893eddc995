/*
 * Opens the program's help at a context number, either directly or through an F1 shortcut bound
 * per window; both paths go through ShowHelp, which closes open menus first.
 */
#include "services/Help.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/HelpViewer.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

void ShowHelp(const AppContext& ctx, int context)
{
    // An open menu holds the keyboard and mouse: close it, and any submenu, first.
    for (QWidget* popup = QApplication::activePopupWidget(); popup;) {
        popup->close();
        QWidget* next = QApplication::activePopupWidget();
        // If closing leaves the same popup active, the loop stops instead of spinning.
        popup = next == popup ? nullptr : next;
    }
    ctx.help.open(ctx.state.language.HelpFile, context);
}

void BindHelpKey(QWidget* window, const AppContext& ctx, std::function<int()> context)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WindowShortcut);
    // ctx is captured by reference and must outlive the window; the context function is called on
    // each press.
    QObject::connect(key, &QShortcut::activated, window,
        [&ctx, context = std::move(context)] { ShowHelp(ctx, context()); });
}
