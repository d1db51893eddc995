#pragma once

#include <QCloseEvent>
#include <QEvent>
#include <QWidget>

namespace form_activation {
// True when w becomes the program's active window after another of its windows (or none)
// was: switching to another application and back is no new activation.
bool becameActive(QWidget* w);
void forget(QWidget* w);
}

// A window with the life-cycle callbacks of the program's forms: Form_Activate each time it
// becomes the program's active window, Form_Unload when it is asked to close (set cancel to
// a non-zero value to refuse). Each window runs its own Form_Load when it has built its controls.
template <class Base>
class Form : public Base {
public:
    using Base::Base;

    virtual void Form_Activate() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }

protected:
    bool event(QEvent* e) override
    {
        const bool handled = Base::event(e);
        if (e->type() == QEvent::WindowActivate && form_activation::becameActive(this))
            Form_Activate();
        return handled;
    }

    void closeEvent(QCloseEvent* e) override
    {
        int cancel = 0;
        Form_Unload(cancel);
        if (cancel) {
            e->ignore();
            return;
        }
        form_activation::forget(this);
        e->accept();
    }
};
