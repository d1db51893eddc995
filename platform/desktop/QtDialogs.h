#pragma once

#include "platform/Dialogs.h"

// The real boxes, modal over the active window.
class QtDialogs : public Dialogs {
public:
    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    QString input(const QString& prompt, const QString& title = {},
        const QString& proposed = {}) override;
};
