#pragma once

#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <type_traits>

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

    // A dialog closes through Form_Unload also when the user presses Escape, which would
    // otherwise only hide it.
    void keyPressEvent(QKeyEvent* e) override
    {
        if constexpr (std::is_base_of_v<QDialog, Base>) {
            if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
                this->close();
                return;
            }
        }
        Base::keyPressEvent(e);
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
