// The ear-training window's menus and toolbar: their making, the instrument and note-name
// items, the toolbar's buttons and the hover looks.
#include "eartraining/frmInto.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "dialogs/frmStrum.h"
#include "eartraining/IntoControls.h"
#include "eartraining/IntoToolbarPictures.h"
#include "services/Help.h"
#include "services/LanguageCatalogue.h"
#include "services/MidiOut.h"
#include "ui/BackColour.h"
#include "ui/ImageToolbar.h"
#include "ui/NamedControl.h"

#include <QAction>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The tooltip of a control of the main window, which stays open under this one.
QString MainWindowTip(const char* control)
{
    // A missing main window or no child with that object name gives an empty tooltip rather than a
    // failed lookup.
    const QWidget* window = language_catalogue::mainWindow();
    const QWidget* found = window ? window->findChild<QWidget*>(QLatin1String(control)) : nullptr;
    return found ? found->toolTip() : QString();
}

} // namespace

// --- building ---------------------------------------------------------------------------

void frmInto::buildMenus(QMenu*& exercises)
{
    // The menus go onto the menu bar that the window's layout holds.
    auto* bar = qobject_cast<QMenuBar*>(layout()->menuBar());
    // The exercise menu is handed back through the reference parameter so the caller can keep it;
    // it is the menu whose enabled state later gates the toolbar.
    exercises = named(new QMenu(QStringLiteral("&Esercizio"), bar), "Esercizio");
    mnuNotA = named(exercises->addAction(QStringLiteral("Riconoscimento altezza nota")), "mnuNotA");
    mnuRint = named(exercises->addAction(QStringLiteral("Riconoscimento intervallo")), "mnuRint");
    mnuRicTa = named(exercises->addAction(QStringLiteral("Riconoscimento tipo accordo")), "mnuRicTa");
    mnuRicTo = named(exercises->addAction(QStringLiteral("Riconoscimento Tonalit\u00e0")), "mnuRicTo");
    mnuRicTasto = named(exercises->addAction(QStringLiteral("Riconoscimento tasti")), "mnuRicTasto");
    // Only the pitch item is connected here; the other exercise items are connected by their own
    // connect functions, such as connectIntervalControls and connectChordControls.
    connect(mnuNotA, &QAction::triggered, this, &frmInto::mnuNotA_Click);

    QMenu* strumento = named(new QMenu(QStringLiteral("&Strumento"), bar), "strumento");
    const std::pair<QAction*, void (frmInto::*)()> instruments[] = {
        {named(strumento->addAction(QStringLiteral("Pianoforte")), "mnuPiano"), &frmInto::mnuPiano_Click},
        {named(strumento->addAction(QStringLiteral("Organo")), "mnuOrgano"), &frmInto::mnuOrgano_Click},
        {named(strumento->addAction(QStringLiteral("Scegli")), "mnuSs"), &frmInto::mnuSs_Click},
    };
    // Each instrument item is paired with its handler in the table above and connected in one
    // loop.
    for (const auto& [item, click] : instruments)
        connect(item, &QAction::triggered, this, click);

    QMenu* Opzioni = named(new QMenu(QStringLiteral("&Opzioni"), bar), "Opzioni");
    mnuNotLat = named(Opzioni->addAction(QStringLiteral("Do,Re,Mi...")), "mnuNotLat");
    mnuNotAnglo = named(Opzioni->addAction(QStringLiteral("C,D,E...")), "mnuNotAnglo");
    // Both name items are checkable, and each handler sets both checks explicitly, so one of them
    // is checked and the other cleared after either click.
    mnuNotLat->setCheckable(true);
    mnuNotAnglo->setCheckable(true);
    connect(mnuNotLat, &QAction::triggered, this, &frmInto::mnuNotLat_Click);
    connect(mnuNotAnglo, &QAction::triggered, this, &frmInto::mnuNotAnglo_Click);

    for (QMenu* menu : {exercises, strumento, Opzioni})
        bar->addMenu(menu);
}

void frmInto::buildToolbar()
{
    // The toolbar draws its seven buttons with PaintIntoToolbarPicture and shares the hover state
    // kept in ctx.state.
    toolbar = new ImageToolbar(*canvas, ctx.state.hover, 7, PaintIntoToolbarPicture);
    connect(toolbar, &ImageToolbar::handleClicked, this, &frmInto::ShToolbar_Click);
    connect(toolbar, &ImageToolbar::handleMouseMoved, this, &frmInto::ShToolbar_MouseMove);
    // Slot 0 is empty so that a button number from 1 to 7 picks its own handler directly; for
    // example button 3 calls ToolButton3_Click.
    const std::array<void (frmInto::*)(), 8> clicks{nullptr, &frmInto::ToolButton1_Click, &frmInto::ToolButton2_Click,
        &frmInto::ToolButton3_Click, &frmInto::ToolButton4_Click, &frmInto::ToolButton5_Click,
        &frmInto::ToolButton6_Click, &frmInto::ToolButton7_Click};
    const std::array<void (frmInto::*)(), 8> moves{nullptr, &frmInto::ToolButton1_MouseMove,
        &frmInto::ToolButton2_MouseMove, &frmInto::ToolButton3_MouseMove, &frmInto::ToolButton4_MouseMove,
        &frmInto::ToolButton5_MouseMove, &frmInto::ToolButton6_MouseMove, &frmInto::ToolButton7_MouseMove};
    // The lambdas capture both tables by value, so they outlive this function.
    connect(toolbar, &ImageToolbar::clicked, this, [this, clicks](int n) { (this->*clicks[n])(); });
    connect(toolbar, &ImageToolbar::mouseMoved, this, [this, moves](int n) { (this->*moves[n])(); });
}

void frmInto::copyMainWindowTips()
{
    // Buttons 1, 6 and 7 copy the tooltips of the main window's ToolButton1, ToolButton5 and
    // ToolButton7.
    toolbar->button(1)->setToolTip(MainWindowTip("ToolButton1"));
    const std::array<QAction*, 4> items{mnuRint, mnuRicTa, mnuRicTo, mnuRicTasto};
    // Buttons 2 to 5 take the padded captions of the four exercise items in order; for example n =
    // 4 gives items[2], which is mnuRicTo.
    for (int n = 2; n <= 5; ++n)
        toolbar->button(n)->setToolTip(Padded(items[n - 2]->text()));
    toolbar->button(6)->setToolTip(MainWindowTip("ToolButton5"));
    toolbar->button(7)->setToolTip(MainWindowTip("ToolButton7"));
}

// --- menus ----------------------------------------------------------------------------------

void frmInto::mnuPiano_Click()
{
    // The choice is stored in the state and the same number goes out as a program change, so the
    // stored instrument and what sounds agree.
    ctx.state.instruments.EarTrainingInstrument = 0;
    ctx.midi.ProgramChange(0, 0);
}

void frmInto::mnuOrgano_Click()
{
    ctx.state.instruments.EarTrainingInstrument = 16;
    ctx.midi.ProgramChange(16, 0);
}

void frmInto::mnuSs_Click()
{
    // The chooser runs modally and holds the keyboard until it closes; event() releases keys let
    // go of meanwhile.
    frmStrum chooser(ctx);
    chooser.exec();
}

void frmInto::mnuNotLat_Click()
{
    // The state flag, both checks and the tonality names change together, so the menu and the
    // names shown agree.
    ctx.state.language.EnglishNoteNames = false;
    mnuNotLat->setChecked(true);
    mnuNotAnglo->setChecked(false);
    ShowTonalityNames(tonalities, false);
}

void frmInto::mnuNotAnglo_Click()
{
    ctx.state.language.EnglishNoteNames = true;
    mnuNotLat->setChecked(false);
    mnuNotAnglo->setChecked(true);
    ShowTonalityNames(tonalities, true);
}

// --- toolbar and hover looks ----------------------------------------------------------------

void frmInto::ShToolbar_Click()
{
    toolbar->toggle();
}

void frmInto::switchFromToolbar(int toolButton, QAction* item)
{
    // While the exercise menu is disabled (see setExerciseMenuEnabled), toolbar clicks cannot
    // switch exercises either.
    if (!Esercizio->menuAction()->isEnabled())
        return;
    toolbar->unraise(toolButton);
    // Triggering the menu item runs the same handler as choosing it from the menu.
    item->trigger();
}

void frmInto::ToolButton1_Click()
{
    switchFromToolbar(1, mnuNotA);
}

void frmInto::ToolButton2_Click()
{
    switchFromToolbar(2, mnuRint);
}

void frmInto::ToolButton3_Click()
{
    switchFromToolbar(3, mnuRicTa);
}

void frmInto::ToolButton4_Click()
{
    switchFromToolbar(4, mnuRicTo);
}

void frmInto::ToolButton5_Click()
{
    switchFromToolbar(5, mnuRicTasto);
}

void frmInto::ToolButton6_Click()
{
    // The instrument chooser has the same guard; the help button below has none, so help opens in
    // any state.
    if (!Esercizio->menuAction()->isEnabled())
        return;
    toolbar->unraise(6);
    mnuSs_Click();
}

void frmInto::ToolButton7_Click()
{
    toolbar->unraise(7);
    ShowHelp(ctx, HelpContextID);
}

void frmInto::ToolButton1_MouseMove()
{
    // Buttons 1 and 7 are raised with true, while buttons 2 to 6 are raised with false.
    toolbar->raise(1, true);
}

void frmInto::ToolButton2_MouseMove()
{
    toolbar->raise(2, false);
}

void frmInto::ToolButton3_MouseMove()
{
    toolbar->raise(3, false);
}

void frmInto::ToolButton4_MouseMove()
{
    toolbar->raise(4, false);
}

void frmInto::ToolButton5_MouseMove()
{
    toolbar->raise(5, false);
}

void frmInto::ToolButton6_MouseMove()
{
    toolbar->raise(6, false);
}

void frmInto::ToolButton7_MouseMove()
{
    toolbar->raise(7, true);
}

void frmInto::ShToolbar_MouseMove()
{
    toolbar->handleMouseMove();
}

void frmInto::cmdEsci_MouseMove()
{
    // The name recorded here is what Form_MouseMove checks in order to restore the close button's
    // colour.
    ctx.state.hover.HoverControlName = QStringLiteral("cmdesci");
    SetBackColour(cmdEsci, BackColour(pitchControls.IntoStart));
}

void frmInto::Form_MouseMove()
{
    QString& name = ctx.state.hover.HoverControlName;
    // Leaving every control ends the toolbar's hover look and returns the close button to
    // CloseButtonColor if it was the control hovered, then forgets the name.
    toolbar->endLook();
    if (name == QLatin1String("cmdesci"))
        SetBackColour(cmdEsci, CloseButtonColor);
    name.clear();
}
