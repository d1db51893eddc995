#include "platform/desktop/QtDialogs.h"

#include "Version.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QString titleOr(const QString& title)
{
    return title.isEmpty() ? QString::fromLatin1(version::ProgramTitle) : title;
}

} // namespace

void QtDialogs::message(const QString& text)
{
    QMessageBox::information(QApplication::activeWindow(), titleOr({}), text, QMessageBox::Ok);
}

bool QtDialogs::askYesNo(const QString& text)
{
    return QMessageBox::question(QApplication::activeWindow(), titleOr({}), text,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

QString QtDialogs::input(const QString& prompt, const QString& title, const QString& proposed)
{
    bool accepted = false;
    const QString answer = QInputDialog::getText(QApplication::activeWindow(), titleOr(title), prompt,
        QLineEdit::Normal, proposed, &accepted);
    return accepted ? answer : QString();
}
