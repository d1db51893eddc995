#pragma once

#include "composer/files/FileSystem.h"
#include "composer/files/FloppyTransfer.h"
#include "ui/Form.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
struct AppContext;

// Copies melodies chosen from drive A: into the browser's current folder.
class frmCopyFromA : public Form<QDialog> {
    Q_OBJECT
public:
    // `floppy` is the folder of A:, none when A: is not ready; `ListaFD` refreshes the composer's
    // browser after a copy.
    frmCopyFromA(AppContext& context, QWidget* composer, std::optional<QString> floppy,
        std::function<void()> ListaFD, FileSystem& fileSystem = RealFileSystem());

    void Form_Load();
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void cmdCopia_Click();
    void List1_DblClick();
    void cmdChiudi_Click();

    // True while the dialog lists A: or copies.
    bool CopyBusy = false;

private:
    void buildControls();
    void listFloppy();

    AppContext& ctx;
    QWidget* composer;
    std::optional<QString> floppy;
    std::function<void()> refreshBrowser;
    FileSystem& files;
    QList<FloppyMelody> melodies;
    bool listed = false;

    QLabel* Label1;
    QLabel* lblCurrPath;
    QListWidget* List1;
    QPushButton* cmdCopia;
    QPushButton* cmdChiudi;
};
