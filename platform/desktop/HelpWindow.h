#pragma once

#include "platform/HelpViewer.h"

#include <QPointer>

class QTextBrowser;
class QWidget;

// The help window: one window, reused and brought to the front for every request.
class HelpWindow : public HelpViewer {
public:
    HelpWindow();
    ~HelpWindow() override;

    void open(const QString& file, int context) override;

private:
    void create();

    QPointer<QWidget> window;
    QTextBrowser* browser = nullptr;
};
