/*
 * Builds the file-browser panel Fr2 along the bottom of the design canvas. The panel holds a path
 * label, a file list, a drive box, a picture emblem and six buttons, all placed in design
 * coordinates and stored in the window's member pointers. The buttons come from one table so each
 * is made the same way. Fr2 ends hidden.
 */
#include "composer/frmComposer.h"

#include "composer/ComposerControls.h"
#include "composer/ComposerPictures.h"
#include "ui/BackColour.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

using namespace composer_controls;

namespace {

// The browser's emblem: a folder of melodies.
class MelodyFolderPicture : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The label's own paintEvent is replaced, so any text it holds is never drawn. Only the
        // picture from PaintComposerToolPicture fills its rectangle.
        PaintComposerToolPicture(painter, 3, QRectF(rect()));
    }
};

} // namespace

void frmComposer::buildBrowser()
{
    // Fr2 starts at y 558, just under the tempo and voice panels, which end at y 550. It reaches x
    // 1232, like the right-hand panels.
    Fr2 = MakePanel(canvas, canvas, "Fr2", {468, 558, 764, 148});
    SetBackColour(Fr2, QColor(250, 246, 232));
    treatAsBackground(Fr2);
    lblPercorso = MakeLabel(canvas, Fr2, "lblPercorso", QString(), {8, 4, 554, 24});
    canvas->setDesignFont(lblPercorso, FontOf(9, true));
    SetForeColour(lblPercorso, QColor(40, 50, 110));
    List1 = named(new QListWidget(Fr2), "List1");
    Place(canvas, List1, {6, 30, 556, 112});
    cmbDrive = named(new QComboBox(Fr2), "cmbDrive");
    Place(canvas, cmbDrive, {568, 4, 130, 26});
    Image8 = named(new MelodyFolderPicture(Fr2), "Image8");
    Place(canvas, Image8, {712, 2, 44, 30});

    struct BrowserButton {
        // This is a reference to the window's own pointer, so assigning it in the loop below fills
        // the member itself.
        QPushButton*& button;
        const char* name;
        const char* caption;
        const char* tip;
        Box at;
    };
    const BrowserButton buttons[] = {
        {cmdEseguiFile, "cmdEseguiFile", "Play", nullptr, {568, 36, 92, 32}},
        {cmdD, "cmdD", "D", " Demo files ", {664, 36, 44, 32}},
        {cmdChiudi, "cmdChiudi", "X", "Chiudi elenco files", {712, 36, 44, 32}},
        {cmdMkdir, "cmdMkdir", "Crea Cart.", "Crea Cartella", {568, 72, 92, 32}},
        {cmdRename, "cmdRename", "R", "Rinomina melodia", {664, 72, 92, 32}},
        {cmdDelete, "cmdDelete", "Elimina", "Elimina file o cartella", {568, 108, 188, 32}},
    };
    for (const BrowserButton& browser : buttons) {
        browser.button = MakeButton(canvas, Fr2, browser.name, QString::fromLatin1(browser.caption), browser.at);
        // Only entries with a tip get one. The Play button's null tip leaves it without a tooltip.
        if (browser.tip)
            browser.button->setToolTip(QString::fromUtf8(browser.tip));
    }
    // The Play button's larger font is set after the loop because the loop is where the button is
    // created.
    canvas->setDesignFont(cmdEseguiFile, FontOf(10, true));
    Fr2->hide();
}
