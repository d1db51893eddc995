#pragma once

#include "platform/Dialogs.h"

#include <memory>

class QInputDialog;
class QMessageBox;

// The real boxes, modal over the active window. Their buttons speak the language of the Qt
// translations installed.
class QtDialogs : public Dialogs {
public:
    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    QString input(const QString& prompt, const QString& title = {},
        const QString& proposed = {}) override;

    // The boxes as they are shown, built but not yet shown.
    static std::unique_ptr<QMessageBox> makeQuestion(const QString& text);
    static std::unique_ptr<QInputDialog> makeInput(const QString& prompt, const QString& title, const QString& proposed);
};
