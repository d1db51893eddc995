#pragma once

#include "ui/Form.h"

#include <QDialog>

struct AppContext;
class DesignCanvas;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Vers. " + major.minor.revision + " - " + the language's suffix.
QString VersionLine(int major, int minor, int revision, const QString& suffix);

// The About box: the program's title and version on a round-cornered, warm gradient window.
class frmAbout : public Form<QDialog> {
    Q_OBJECT
public:
    explicit frmAbout(AppContext& context, QWidget* parent = nullptr);

    void Form_Load();
    void Form_KeyDown(int keyCode, int shift);
    void cmdOk_Click();
    // Cuts the window to its rounded shape.
    void RitagliaForm();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();

    AppContext& ctx;
    DesignCanvas* canvas = nullptr;
    QWidget* frmBg = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* cmdOk = nullptr;
};
