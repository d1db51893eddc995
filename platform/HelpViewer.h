#pragma once

#include <QPointer>
#include <QString>

#include <functional>

struct AppContext;
class QTextBrowser;
class QWidget;

// Shows the program's help: an HTML file whose topics are anchored by their help context.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    virtual void open(const QString& file, int context) = 0;
};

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

// Closes an open menu, then opens the program's help file at `context`.
void ShowHelp(const AppContext& ctx, int context);

// Makes F1 in `window` open help at the context `context` gives at that moment.
void BindHelpKey(QWidget* window, const AppContext& ctx, std::function<int()> context);
