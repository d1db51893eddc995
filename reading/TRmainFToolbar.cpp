// The main window's toolbar buttons and the hover looks of its controls.
#include "reading/TRmainF.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "ui/ImageToolbar.h"
#include "ui/WindowLooks.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>

// --- toolbar ----------------------------------------------------------------------------

void TRmainF::ToolButton1_Click()
{
    // Button 1 works only while the "es" menu is enabled; the other buttons check the Risorse
    // menu.
    if (!es->menuAction()->isEnabled())
        return;
    // The button's raised look is dropped before its handler runs.
    toolbar->unraise(1);
    Intonazione_Click();
}

void TRmainF::ToolButton2_Click()
{
    if (!Risorse->menuAction()->isEnabled())
        return;
    toolbar->unraise(2);
    mnuComposer_Click();
}

void TRmainF::ToolButton3_Click()
{
    if (!Risorse->menuAction()->isEnabled())
        return;
    // Button 3 toggles the metronome window: it closes it when shown and opens it when hidden.
    if (!frmMetro->isHidden())
        frmMetro->lblCloseMetro_Click();
    else
        frmMetro->mnuMetro_Click();
}

void TRmainF::ToolButton4_Click()
{
    if (!Risorse->menuAction()->isEnabled())
        return;
    toolbar->unraise(4);
    mnuPromemoria_Click();
}

void TRmainF::ToolButton5_Click()
{
    if (!Risorse->menuAction()->isEnabled())
        return;
    toolbar->unraise(5);
    mnuSs_Click();
}

void TRmainF::ToolButton6_Click()
{
    if (!Risorse->menuAction()->isEnabled())
        return;
    // Button 6 switches to whichever mode is not current, judged by mnuNormale's check.
    if (mnuNormale->isChecked())
        mnuAutomatico_Click();
    else
        mnuNormale_Click();
}

void TRmainF::ToolButton7_Click()
{
    if (!Risorse->menuAction()->isEnabled())
        return;
    toolbar->unraise(7);
    mnuAiuto_Click();
}

void TRmainF::ShToolbar_Click()
{
    toolbar->toggle();
}

// --- hover looks ------------------------------------------------------------------------

void TRmainF::ToolButton1_MouseMove()
{
    toolbar->raise(1, true);
}

void TRmainF::ToolButton2_MouseMove()
{
    toolbar->raise(2, false);
}

void TRmainF::ToolButton3_MouseMove()
{
    toolbar->raise(3, false);
}

void TRmainF::ToolButton4_MouseMove()
{
    toolbar->raise(4, false);
}

void TRmainF::ToolButton5_MouseMove()
{
    toolbar->raise(5, false);
}

void TRmainF::ToolButton6_MouseMove()
{
    toolbar->raise(6, false);
}

void TRmainF::ToolButton7_MouseMove()
{
    toolbar->raise(7, false);
}

void TRmainF::ShToolbar_MouseMove()
{
    toolbar->handleMouseMove();
}

void TRmainF::cmdEsci_MouseMove()
{
    // The recorded name tells endHoverLook which look to undo.
    ctx.state.hover.HoverControlName = QStringLiteral("cmdesci");
    SetLabelButtonHover(ctx.state.hover, cmdEscibg, cmdEsci, QStringLiteral("over"), 255);
}

void TRmainF::lblMn_MouseMove()
{
    ctx.state.hover.HoverControlName = QStringLiteral("lblmn");
    lblMn->setFrameShape(QFrame::Box);
}

void TRmainF::Regolo_MouseMove()
{
    // Moving onto the ruler drops button 2's raised look only when it is the recorded hover
    // control, then forgets the name.
    if (ctx.state.hover.HoverControlName == QLatin1String("toolbutton2")) {
        toolbar->unraise(2);
        ctx.state.hover.HoverControlName.clear();
    }
}

// The toolbar's look is always ended; then only the recorded control's look is undone, so a second
// call changes nothing else.
void TRmainF::endHoverLook()
{
    // name refers to the state field itself, so the clear at the end has to come after both
    // comparisons, or neither look would ever be undone.
    const QString& name = ctx.state.hover.HoverControlName;
    toolbar->endLook();
    if (name == QLatin1String("cmdesci"))
        SetLabelButtonHover(ctx.state.hover, cmdEscibg, cmdEsci, QStringLiteral("out"), 0xFF0000);
    if (name == QLatin1String("lblmn"))
        lblMn->setFrameShape(QFrame::NoFrame);
    ctx.state.hover.HoverControlName.clear();
}

void TRmainF::Form_MouseMove()
{
    // Moving over the bare window ends whatever hover look is active.
    endHoverLook();
}

// The background picture covers the whole window, so it ends every look the window's own
// background would; ending only some would leave the exit label stuck in its raised look.
void TRmainF::Img_MouseMove()
{
    endHoverLook();
}
