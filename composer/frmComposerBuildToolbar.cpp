/*
 * Builds the top strip of the canvas: the six-button image toolbar, the file title with its
 * modified marker, and the close button at the right. Toolbar clicks and mouse moves are routed
 * through two 7-entry tables of member functions indexed by button number. Slot 0 is empty, and
 * the buttons run from 1 to 6.
 */
#include "composer/frmComposer.h"

#include "composer/ComposerControls.h"
#include "composer/ComposerPictures.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "ui/BackColour.h"
#include "ui/ControlEvents.h"
#include "ui/DesignCanvas.h"
#include "ui/ImageToolbar.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace composer_controls;
using namespace control_events;

void frmComposer::buildToolbar()
{
    // The toolbar is built from the canvas and the program's hover state. Its six faces are drawn
    // by PaintComposerToolPicture.
    toolbar = new ImageToolbar(*canvas, ctx.state.hover, 6, PaintComposerToolPicture);
    connect(toolbar, &ImageToolbar::handleClicked, this, &frmComposer::ShToolbar_Click);
    connect(toolbar, &ImageToolbar::handleMouseMoved, this, &frmComposer::ShToolbar_MouseMove);
    const std::array<void (frmComposer::*)(), 7> clicks{nullptr, &frmComposer::ToolButton1_Click,
        &frmComposer::ToolButton2_Click, &frmComposer::ToolButton3_Click, &frmComposer::ToolButton4_Click,
        &frmComposer::ToolButton5_Click, &frmComposer::ToolButton6_Click};
    const std::array<void (frmComposer::*)(), 7> moves{nullptr, &frmComposer::ToolButton1_MouseMove,
        &frmComposer::ToolButton2_MouseMove, &frmComposer::ToolButton3_MouseMove,
        &frmComposer::ToolButton4_MouseMove, &frmComposer::ToolButton5_MouseMove,
        &frmComposer::ToolButton6_MouseMove};
    // The tables are captured by value and n indexes them directly, so n must be 1 to 6; entry 0
    // is null.
    connect(toolbar, &ImageToolbar::clicked, this, [this, clicks](int n) { (this->*clicks[n])(); });
    connect(toolbar, &ImageToolbar::mouseMoved, this, [this, moves](int n) { (this->*moves[n])(); });
    // Only buttons 1, 3, 4 and 5 get tooltips here.
    toolbar->button(1)->setToolTip(QStringLiteral(" Play (ritardo 5 Sec.)     F4 "));
    toolbar->button(3)->setToolTip(QStringLiteral(" Apri "));
    toolbar->button(4)->setToolTip(QStringLiteral(" Salva "));
    toolbar->button(5)->setToolTip(QStringLiteral(" Salva con nome ... "));

    // This is a 14-pixel red square just left of the title at x 300. It starts hidden.
    lblModificato = MakeLabel(canvas, canvas, "lblModificato", QString(), {278, 22, 14, 14});
    SetBackColour(lblModificato, QColor(230, 20, 20));
    lblModificato->hide();
    lblNome = MakeLabel(canvas, canvas, "lblNome", QString(), {300, 10, 640, 38});
    canvas->setDesignFont(lblNome, FontOf(14, true));
    SetForeColour(lblNome, QColor(40, 50, 110));

    cmdCm = MakeButton(canvas, canvas, "cmdCm", QStringLiteral("X"), {1186, 8, 46, 40});
    cmdCm->setToolTip(QStringLiteral("Chiudi"));
    canvas->setDesignFont(cmdCm, FontOf(13, true));
    SetBackColour(cmdCm, CloseColour);
    SetForeColour(cmdCm, Qt::white);
    // With no focus policy, clicking close leaves keyboard focus where it was.
    cmdCm->setFocusPolicy(Qt::NoFocus);
    connect(cmdCm, &QPushButton::clicked, this, &frmComposer::cmdCm_Click);
    OnMouseMove(cmdCm, [this] { cmdCm_MouseMove(); });
}
