#pragma once

#include <QString>

// Every message and input box of the program. Boxes carry the program's title unless
// a title is given.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A box with an OK button only.
    virtual void message(const QString& text) = 0;
    // A box with Yes and No buttons; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // A modal input box; "" when the user cancels.
    virtual QString input(const QString& prompt, const QString& title = {},
        const QString& proposed = {}) = 0;
};
