#pragma once

#include "platform/Form.h"

#include <QMainWindow>

struct AppContext;

// The main window: the note-reading trainer and the entry to every other window.
class TRmainF : public Form<QMainWindow> {
    Q_OBJECT
public:
    explicit TRmainF(AppContext& context);

private:
    AppContext& ctx;
};
