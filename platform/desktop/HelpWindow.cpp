#include "platform/desktop/HelpWindow.h"

#include "Version.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

HelpWindow::HelpWindow() = default;

HelpWindow::~HelpWindow()
{
    delete window;
}

void HelpWindow::create()
{
    window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(QStringLiteral("HelpWindow"));
    browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("helpText"));
    browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    window->resize(720, 640);
}

void HelpWindow::open(const QString& file, int context)
{
    if (!window)
        create();
    // A modal window blocks every other window but its own children: make help one of them,
    // so that it can be read and scrolled while the window that asked for it stays up.
    const QWidget* modal = QApplication::activeModalWidget();
    window->winId();
    window->windowHandle()->setTransientParent(modal && modal != window ? modal->window()->windowHandle() : nullptr);
    window->show();
    window->raise();
    window->activateWindow();

    if (QFileInfo(file).isFile()) {
        QUrl url = QUrl::fromLocalFile(file);
        url.setFragment(QString::number(context));
        browser->setSource(url);
    } else {
        browser->setHtml(QStringLiteral("<p>Help file not found:</p><p>%1</p>").arg(file.toHtmlEscaped()));
    }
    const QString title = browser->documentTitle();
    window->setWindowTitle(title.isEmpty() ? QString::fromLatin1(version::ProgramTitle) : title);
}
