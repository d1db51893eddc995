/*
 * Shows Qt message, yes/no and text-input boxes, parented to the active window and titled with the
 * program's title unless a title is given. The two factories build the boxes without showing them;
 * askYesNo and input run them modally and read the answer.
 */
#include "platform/desktop/QtDialogs.h"

#include "Version.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QString titleOr(const QString& title)
{
    // An empty title falls back to the program's title, so message and makeQuestion, which pass
    // none, always use it.
    return title.isEmpty() ? QString::fromLatin1(version::ProgramTitle) : title;
}

} // namespace

void QtDialogs::message(const QString& text)
{
    QMessageBox::information(QApplication::activeWindow(), titleOr({}), text, QMessageBox::Ok);
}

bool QtDialogs::askYesNo(const QString& text)
{
    return makeQuestion(text)->exec() == QMessageBox::Yes;
}

QString QtDialogs::input(const QString& prompt, const QString& title, const QString& proposed)
{
    const auto box = makeInput(prompt, title, proposed);
    // A cancelled or closed box returns an empty string, the same as accepting empty text.
    return box->exec() == QDialog::Accepted ? box->textValue() : QString();
}

std::unique_ptr<QMessageBox> QtDialogs::makeQuestion(const QString& text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, titleOr({}), text,
        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    // Yes is the default, so pressing Enter answers yes.
    box->setDefaultButton(QMessageBox::Yes);
    return box;
}

std::unique_ptr<QInputDialog> QtDialogs::makeInput(const QString& prompt, const QString& title, const QString& proposed)
{
    auto box = std::make_unique<QInputDialog>(QApplication::activeWindow());
    box->setInputMode(QInputDialog::TextInput);
    box->setWindowTitle(titleOr(title));
    box->setLabelText(prompt);
    box->setTextValue(proposed);
    return box;
}
