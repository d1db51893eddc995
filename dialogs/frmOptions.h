#pragma once

#include "ui/Form.h"

#include <QColor>
#include <QDialog>

#include <array>

class DesignCanvas;
class QGroupBox;
class QPushButton;

struct AppContext;

// The theory reference card: note names and values, the table of key signatures and the
// table of intervals, on three pages. It changes nothing in the program; closing it
// forgets the page and the open picture, so every opening starts on page 1.
class frmOptions : public Form<QDialog> {
    Q_OBJECT
public:
    explicit frmOptions(AppContext& context);

    void Form_Load();
    void Form_Activate() override;
    void cmdSel_Click(int Index);
    void Ton_Click(int Index);
    void cmdOk_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls();
    void buildNamesPage(QWidget* page);
    void buildKeysPage(QWidget* page);
    void buildIntervalsPage(QWidget* page);
    void ToggleKeySignature(int row);
    void showRowButton(int Index, bool open);

    AppContext& ctx;
    DesignCanvas* canvas = nullptr; // holds every control, so that reopening can start afresh
    std::array<QPushButton*, 3> cmdSel{};
    std::array<QGroupBox*, 4> Frame1{}; // pages 1..3
    std::array<QPushButton*, 17> Ton{}; // rows 1..15, then the scale degrees
    std::array<QWidget*, 16> Img{}; // rows 1..15
    QGroupBox* Gradi = nullptr;

    int currentPage = 1;
    QColor currentTabColour;
    int currentRow = 1;
    bool reloadOnShow = false;
};
