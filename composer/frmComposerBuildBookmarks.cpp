/*
 * Builds the bookmark area: the add button on the note panel, and a panel holding the bookmark
 * list and seven command buttons, each connected to its frmComposer callback. The panel starts
 * hidden; AddBookmark shows it and cmdHideBm_Click hides it again.
 */
#include "composer/frmComposer.h"

#include "composer/ComposerControls.h"
#include "ui/BackColour.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"

#include <QFrame>
#include <QListWidget>
#include <QPushButton>

#include <functional>

using namespace composer_controls;

void frmComposer::buildBookmarks()
{
    cmdAddBm = MakeButton(canvas, bgNote, "cmdAddBm", QStringLiteral("M.R."), {386, 134, 58, 32});
    cmdAddBm->setToolTip(QStringLiteral("Memorizza Riferimenti"));
    connect(cmdAddBm, &QPushButton::clicked, this, &frmComposer::cmdAddBm_Click);

    frBookMark = MakePanel(canvas, canvas, "frBookMark", {8, 558, 452, 148});
    SetBackColour(frBookMark, QColor(250, 246, 232));
    // A right click on the panel's empty area opens the window's context menu, as on the
    // background.
    treatAsBackground(frBookMark);
    lstBookMark = named(new QListWidget(frBookMark), "lstBookMark");
    lstBookMark->setToolTip(QStringLiteral("Doppio clic per attivare i riferimenti memorizzati"));
    Place(canvas, lstBookMark, {6, 6, 326, 136});
    canvas->setDesignFont(lstBookMark, FontOf(11));
    connect(lstBookMark, &QListWidget::itemDoubleClicked, this, &frmComposer::lstBookMark_DblClick);
    // The reference member binds to the frmComposer pointer itself, so the loop below fills
    // cmdPlayBm, cmdMbUd[0] and the rest.
    struct BookmarkButton {
        QPushButton*& button;
        const char* name;
        const char* caption;
        const char* tip;
        Box at;
        std::function<void()> click;
    };
    const BookmarkButton buttons[] = {
        {cmdPlayBm, "cmdPlayBm", "P", "Esegui", {338, 6, 52, 30},
            [this] { cmdPlayBm_Click(); }},
        {cmdRenameBm, "cmdRenameBm", "R", "Rinomina riferimento selezionato", {394, 6, 52, 30},
            [this] { cmdRenameBm_Click(); }},
        {cmdModBm, "cmdModBm", "M", "Modifica inizio/fine riferimento", {338, 40, 52, 30},
            [this] { cmdModBm_Click(); }},
        {cmdMbUd[0], "cmdMbUd(0)", "\u25b2", "Sposta riferimento verso l'alto", {394, 40, 52, 30},
            [this] { cmdMbUd_Click(0); }},
        {cmdMbUd[1], "cmdMbUd(1)", "\u25bc", "Sposta riferimento verso il basso", {394, 74, 52, 30},
            [this] { cmdMbUd_Click(1); }},
        {cmdDelBm, "cmdDelBm", "Elimina", "Elimina riferimento selezionato", {338, 110, 70, 30},
            [this] { cmdDelBm_Click(); }},
        {cmdHideBm, "cmdHideBm", "X", "Chiudi riferimenti", {412, 110, 34, 30},
            [this] { cmdHideBm_Click(); }},
    };
    for (const BookmarkButton& bookmark : buttons) {
        // The loop variable is const, but its button member is a reference, so this assignment
        // writes the window's member pointer; the caption goes through fromUtf8 so the arrow signs
        // keep their characters.
        bookmark.button = MakeButton(canvas, frBookMark, bookmark.name, QString::fromUtf8(bookmark.caption), bookmark.at);
        bookmark.button->setToolTip(QString::fromUtf8(bookmark.tip));
        // With this as the context object, the connection ends when the window is destroyed.
        connect(bookmark.button, &QPushButton::clicked, this, bookmark.click);
    }
    // The panel stays out of sight until AddBookmark shows it.
    frBookMark->hide();
}
