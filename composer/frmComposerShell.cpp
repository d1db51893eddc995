#include "composer/frmComposer.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "services/Help.h"
#include "ui/WindowLooks.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>

// --- closing ----------------------------------------------------------------------------

void frmComposer::mnuChiudi_Click()
{
    close();
}

void frmComposer::cmdCm_Click()
{
    close();
}

bool frmComposer::isPlaying() const
{
    return cmdPlay->text() == QLatin1String("Stop");
}

// A toolbar image still raised when the window goes would stay the program's hover look and
// block every other one: it is put back.
void frmComposer::putBackHoverLook()
{
    for (int n = 1; n <= 6; ++n) {
        if (ctx.state.hover.HoverActive && ctx.state.hover.HoverImage == ToolButton[n])
            unraiseToolButton(n);
    }
}

// --- note names -------------------------------------------------------------------------

void frmComposer::mnuNotAnglo_Click()
{
    ctx.state.language.EnglishNoteNames = true;
    tickNoteNameItems();
}

void frmComposer::mnuNotLat_Click()
{
    ctx.state.language.EnglishNoteNames = false;
    tickNoteNameItems();
}

void frmComposer::tickNoteNameItems()
{
    mnuNotAnglo->setChecked(ctx.state.language.EnglishNoteNames);
    mnuNotLat->setChecked(!ctx.state.language.EnglishNoteNames);
}

// --- toolbar ----------------------------------------------------------------------------

void frmComposer::ShToolbar_Click()
{
    frToolBar->setVisible(frToolBar->isHidden());
}

void frmComposer::paintToolbarHandle(bool hover)
{
    if (hover)
        DrawGradient(ShToolbar, 0, 197, 218, 213, 255, 255, QStringLiteral("ds"), QStringLiteral("d2"));
    else
        DrawGradient(ShToolbar, 154, 0, 223, 255, 213, 255, QStringLiteral("ds"), QStringLiteral("d2"));
}

// The toolbar acts only while no melody plays.
void frmComposer::runToolButton(int button, void (frmComposer::*command)())
{
    if (isPlaying())
        return;
    unraiseToolButton(button);
    (this->*command)();
}

void frmComposer::ToolButton1_Click()
{
    runToolButton(1, &frmComposer::mnuPlayRitardo_Click);
}

void frmComposer::ToolButton2_Click()
{
    runToolButton(2, &frmComposer::mnuSs_Click);
}

void frmComposer::ToolButton3_Click()
{
    runToolButton(3, &frmComposer::mnuApri_Click);
}

void frmComposer::ToolButton4_Click()
{
    runToolButton(4, &frmComposer::mnuSalva_Click);
}

void frmComposer::ToolButton5_Click()
{
    runToolButton(5, &frmComposer::mnuSaveAs_Click);
}

void frmComposer::ToolButton6_Click()
{
    if (isPlaying())
        return;
    unraiseToolButton(6);
    ShowHelp(ctx, HelpContextID);
}

// --- hover looks ------------------------------------------------------------------------

void frmComposer::unraiseToolButton(int button)
{
    SetImageButtonHover(ctx.state.hover, ToolButton[button], QStringLiteral("out"));
}

void frmComposer::raiseToolButton(int button, std::initializer_list<int> neighbours)
{
    for (const int neighbour : neighbours)
        if (ctx.state.hover.HoverControlName == QStringLiteral("toolbutton%1").arg(neighbour))
            unraiseToolButton(button);
    ctx.state.hover.HoverControlName = QStringLiteral("toolbutton%1").arg(button);
    SetImageButtonHover(ctx.state.hover, ToolButton[button], QStringLiteral("over"));
}

void frmComposer::ShToolbar_MouseMove()
{
    unraiseToolButton(1);
    ctx.state.hover.HoverControlName = QStringLiteral("ShToolbar");
    paintToolbarHandle(true);
}

void frmComposer::ToolButton1_MouseMove()
{
    if (ctx.state.hover.HoverControlName == QLatin1String("ShToolbar"))
        paintToolbarHandle(false);
    raiseToolButton(1, {2});
}

void frmComposer::ToolButton2_MouseMove()
{
    raiseToolButton(2, {1, 3});
}

void frmComposer::ToolButton3_MouseMove()
{
    raiseToolButton(3, {2, 4});
}

void frmComposer::ToolButton4_MouseMove()
{
    raiseToolButton(4, {3, 5});
}

void frmComposer::ToolButton5_MouseMove()
{
    raiseToolButton(5, {4, 6});
}

void frmComposer::ToolButton6_MouseMove()
{
    raiseToolButton(6, {5});
}

void frmComposer::cmdCm_MouseMove()
{
    ctx.state.hover.HoverControlName = QStringLiteral("cmdcm");
    SetBackColour(cmdCm, BackColour(cmdInsNota));
}

void frmComposer::Form_MouseMove()
{
    const QString& name = ctx.state.hover.HoverControlName;
    if (name == QLatin1String("ShToolbar"))
        paintToolbarHandle(false);
    for (int n = 1; n <= 6; ++n)
        if (name == QStringLiteral("toolbutton%1").arg(n))
            unraiseToolButton(n);
    if (name == QLatin1String("cmdcm"))
        SetBackColour(cmdCm, CloseButtonColor);
    ctx.state.hover.HoverControlName.clear();
}
