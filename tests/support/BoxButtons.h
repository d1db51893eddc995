#pragma once

#include "platform/desktop/QtDialogs.h"
#include "support/QStringPrinter.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

// The buttons of the program's question box, then of its input box, as they show now,
// joined by "|" and without their mnemonic marks: "Yes|No|OK|Cancel".
inline QString BoxButtons()
{
    QStringList texts;
    const auto question = QtDialogs::makeQuestion(QStringLiteral("?"));
    for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No})
        texts << question->button(button)->text();
    const auto input = QtDialogs::makeInput(QStringLiteral("?"), {}, {});
    // An input box makes its buttons when it shows.
    input->show();
    const auto* buttons = input->findChild<QDialogButtonBox*>();
    if (!buttons)
        return QStringLiteral("<an input box without buttons>");
    for (QDialogButtonBox::StandardButton button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel})
        texts << buttons->button(button)->text();
    return texts.join(u'|').remove(u'&');
}
