/*
 * Builds the File, Strumento and Opzioni menus for the menu bar, plus the right-click menu. Each
 * item is named and wired to a window handler as it is created. Three helpers keep this uniform:
 * AddMenu makes a named menu owned by the window, AddItem adds a named action and connects its
 * triggered signal to a member function, and AddSeparator names the separator. Only the actions
 * the window needs later are kept in members.
 */
#include "composer/frmComposer.h"

#include "ui/NamedControl.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu* AddMenu(QWidget* parent, const char* name, const QString& caption)
{
    // The window is the parent, so the menu is deleted with it. The menu is not attached anywhere
    // yet; buildMenus does that.
    return named(new QMenu(caption, parent), name);
}

template <class Window>
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, Window* window, void (Window::*click)())
{
    QAction* action = named(menu->addAction(caption), name);
    // The handler takes no arguments, and Qt's connect drops triggered's checked flag. The window
    // is the context object, so the connection ends with the window.
    QObject::connect(action, &QAction::triggered, window, click);
    return action;
}

void AddSeparator(QMenu* menu, const char* name)
{
    // Separators are named too, like the items.
    named(menu->addSeparator(), name);
}

} // namespace

void frmComposer::buildMenus()
{
    file = AddMenu(this, "file", QStringLiteral("&File"));
    AddItem(file, "mnuApri", QStringLiteral("Apri"), this, &frmComposer::mnuApri_Click);
    AddItem(file, "mnuSalva", QStringLiteral("Salva"), this, &frmComposer::mnuSalva_Click);
    AddItem(file, "mnuSaveAs", QStringLiteral("Salva con nome ..."), this, &frmComposer::mnuSaveAs_Click);
    AddSeparator(file, "step1");
    AddItem(file, "mnuSalvaA", QStringLiteral("Salva su dischetto A:"), this, &frmComposer::mnuSalvaA_Click);
    AddItem(file, "mnuCopyFromA", QStringLiteral("Copia da dischetto A:"), this, &frmComposer::mnuCopyFromA_Click);
    AddSeparator(file, "step2");
    AddItem(file, "mnuChiudi", QStringLiteral("Chiudi"), this, &frmComposer::mnuChiudi_Click);

    strumento = AddMenu(this, "strumento", QStringLiteral("&Strumento"));
    mnuPiano = AddItem(strumento, "mnuPiano", QStringLiteral("Pianoforte"), this, &frmComposer::mnuPiano_Click);
    mnuOrgano = AddItem(strumento, "mnuOrgano", QStringLiteral("Organo"), this, &frmComposer::mnuOrgano_Click);
    AddItem(strumento, "mnuSs", QStringLiteral("Scegli ..."), this, &frmComposer::mnuSs_Click);

    mnuOp = AddMenu(this, "mnuOp", QStringLiteral("&Opzioni"));
    mnuNotLat = AddItem(mnuOp, "mnuNotLat", QStringLiteral("Do,Re,Mi..."), this, &frmComposer::mnuNotLat_Click);
    mnuNotAnglo = AddItem(mnuOp, "mnuNotAnglo", QStringLiteral("C,D,E..."), this, &frmComposer::mnuNotAnglo_Click);
    // Both notation items can show a check mark. Nothing here checks either one or groups them
    // together.
    mnuNotLat->setCheckable(true);
    mnuNotAnglo->setCheckable(true);

    // The menus appear on the bar in this order. The context menu built below is left off the bar.
    for (QMenu* menu : {file, strumento, mnuOp})
        menuBar->addMenu(menu);

    // Opened by a right click on the window's background.
    mnuContestuale2 = AddMenu(this, "mnuContestuale2", QString());
    // The context menu repeats several bar commands, but each has its own Cont handler rather than
    // sharing the bar's.
    AddItem(mnuContestuale2, "mnuPlayRitardo", QStringLiteral("Play (ritardo 5 Sec.)"), this,
        &frmComposer::mnuPlayRitardo_Click);
    AddSeparator(mnuContestuale2, "separatore1");
    mnuPianoCont = AddItem(mnuContestuale2, "mnuPianoCont", QStringLiteral("Pianoforte"), this,
        &frmComposer::mnuPianoCont_Click);
    mnuOrganoCont = AddItem(mnuContestuale2, "mnuOrganoCont", QStringLiteral("Organo"), this,
        &frmComposer::mnuOrganoCont_Click);
    AddItem(mnuContestuale2, "mnuSsCont", QStringLiteral("Scegli"), this, &frmComposer::mnuSsCont_Click);
    AddSeparator(mnuContestuale2, "separatore2");
    AddItem(mnuContestuale2, "mnuApriCont", QStringLiteral("Apri"), this, &frmComposer::mnuApriCont_Click);
    AddItem(mnuContestuale2, "mnuSalvaCont", QStringLiteral("Salva"), this, &frmComposer::mnuSalvaCont_Click);
    AddItem(mnuContestuale2, "mnuSaveAsCont", QStringLiteral("Salva con nome ..."), this,
        &frmComposer::mnuSaveAsCont_Click);
    AddSeparator(mnuContestuale2, "separatore3");
    AddItem(mnuContestuale2, "mnucSalvaA", QStringLiteral("Salva su dischetto A:"), this,
        &frmComposer::mnucSalvaA_Click);
    AddItem(mnuContestuale2, "mnucCopyFromA", QStringLiteral("Copia da dischetto A:"), this,
        &frmComposer::mnucCopyFromA_Click);
}
