/*
 * Runs the composer window's shell: closing, the note-name language and the six-button image
 * toolbar with its hover looks. Whether a melody plays is read from cmdPlay's caption, and toolbar
 * commands and help do nothing while it reads "Stop". Hover state lives in ctx.state.hover, which
 * is shared by the whole program. A raised toolbar image or the close button's hover colour is
 * therefore undone by Form_MouseMove and putBackHoverLook.
 */
#include "composer/frmComposer.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "services/Help.h"
#include "ui/BackColour.h"
#include "ui/ImageToolbar.h"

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
    // Playing is judged by the caption alone, so it must read exactly "Stop" while playing and
    // anything else otherwise.
    return cmdPlay->text() == QLatin1String("Stop");
}

// A toolbar image still raised when the window goes would stay the program's hover look and
// block every other one: it is put back.
void frmComposer::putBackHoverLook()
{
    // Buttons are numbered 1 to 6, like ToolButton1 to ToolButton6, and each is compared with the
    // program-wide hovered image.
    for (int n = 1; n <= 6; ++n) {
        if (ctx.state.hover.HoverActive && ctx.state.hover.HoverImage == toolbar->button(n))
            toolbar->unraise(n);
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
    // Both ticks come from one flag, so exactly one item is ticked.
    mnuNotAnglo->setChecked(ctx.state.language.EnglishNoteNames);
    mnuNotLat->setChecked(!ctx.state.language.EnglishNoteNames);
}

// --- toolbar ----------------------------------------------------------------------------

void frmComposer::ShToolbar_Click()
{
    toolbar->toggle();
}

// The toolbar acts only while no melody plays.
void frmComposer::runToolButton(int button, void (frmComposer::*command)())
{
    if (isPlaying())
        return;
    // The raised look is dropped before the command runs; mnuSs_Click, for one, waits in a modal
    // dialog, and the button would otherwise stay raised for that long.
    toolbar->unraise(button);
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
    // Help has no frmComposer handler to pass, so this button repeats runToolButton's steps by
    // hand.
    if (isPlaying())
        return;
    toolbar->unraise(6);
    ShowHelp(ctx, HelpContextID);
}

// --- hover looks ------------------------------------------------------------------------

void frmComposer::ShToolbar_MouseMove()
{
    toolbar->handleMouseMove();
}

void frmComposer::ToolButton1_MouseMove()
{
    toolbar->raise(1, true);
}

void frmComposer::ToolButton2_MouseMove()
{
    toolbar->raise(2, false);
}

void frmComposer::ToolButton3_MouseMove()
{
    toolbar->raise(3, false);
}

void frmComposer::ToolButton4_MouseMove()
{
    toolbar->raise(4, false);
}

void frmComposer::ToolButton5_MouseMove()
{
    toolbar->raise(5, false);
}

void frmComposer::ToolButton6_MouseMove()
{
    toolbar->raise(6, false);
}

void frmComposer::cmdCm_MouseMove()
{
    // Form_MouseMove checks for this name to know that the close button needs its own colour back.
    ctx.state.hover.HoverControlName = QStringLiteral("cmdcm");
    // While hovered, the close button takes cmdInsNota's background.
    SetBackColour(cmdCm, BackColour(cmdInsNota));
}

void frmComposer::Form_MouseMove()
{
    toolbar->endLook();
    // The colour is restored once, since the name is cleared right after.
    if (ctx.state.hover.HoverControlName == QLatin1String("cmdcm"))
        SetBackColour(cmdCm, CloseButtonColor);
    ctx.state.hover.HoverControlName.clear();
}
