#include "composer/frmComposer.h"

#include "composer/ComposerControls.h"
#include "ui/DesignCanvas.h"
#include "composer/ComposerPictures.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace composer_controls;
using namespace control_events;

void frmComposer::buildToolbar()
{
    ShToolbar = MakeClickLabel(canvas, canvas, "ShToolbar", QString(), {8, 8, 12, 42});
    connect(ShToolbar, &ClickLabel::clicked, this, &frmComposer::ShToolbar_Click);
    OnMouseMove(ShToolbar, [this] { ShToolbar_MouseMove(); });

    frToolBar = MakePanel(canvas, canvas, "frToolBar", {24, 6, 278, 46});
    SetBackColour(frToolBar, QColor(255, 244, 232));
    const std::array<void (frmComposer::*)(), 7> clicks{nullptr, &frmComposer::ToolButton1_Click,
        &frmComposer::ToolButton2_Click, &frmComposer::ToolButton3_Click, &frmComposer::ToolButton4_Click,
        &frmComposer::ToolButton5_Click, &frmComposer::ToolButton6_Click};
    const std::array<void (frmComposer::*)(), 7> moves{nullptr, &frmComposer::ToolButton1_MouseMove,
        &frmComposer::ToolButton2_MouseMove, &frmComposer::ToolButton3_MouseMove,
        &frmComposer::ToolButton4_MouseMove, &frmComposer::ToolButton5_MouseMove,
        &frmComposer::ToolButton6_MouseMove};
    for (int n = 1; n <= 6; ++n) {
        ToolButton[n] = MakePictureLabel(canvas, frToolBar, QStringLiteral("ToolButton%1").arg(n),
            {6.0 + (n - 1) * 45, 3, 40, 40}, [n](QPainter& painter, const QRectF& area) {
                PaintComposerToolPicture(painter, n, area);
            });
        connect(ToolButton[n], &ClickLabel::clicked, this, clicks[n]);
        OnMouseMove(ToolButton[n], [this, move = moves[n]] { (this->*move)(); });
    }
    ToolButton[1]->setToolTip(QStringLiteral(" Play (ritardo 5 Sec.)     F4 "));
    ToolButton[3]->setToolTip(QStringLiteral(" Apri "));
    ToolButton[4]->setToolTip(QStringLiteral(" Salva "));
    ToolButton[5]->setToolTip(QStringLiteral(" Salva con nome ... "));

    lblModificato = MakeLabel(canvas, canvas, "lblModificato", QString(), {316, 22, 14, 14});
    SetBackColour(lblModificato, QColor(230, 20, 20));
    lblModificato->hide();
    lblNome = MakeLabel(canvas, canvas, "lblNome", QString(), {338, 10, 600, 38});
    canvas->setDesignFont(lblNome, FontOf(14, true));
    SetForeColour(lblNome, QColor(40, 50, 110));

    cmdCm = MakeButton(canvas, canvas, "cmdCm", QStringLiteral("X"), {1186, 8, 46, 40});
    cmdCm->setToolTip(QStringLiteral("Chiudi"));
    canvas->setDesignFont(cmdCm, FontOf(13, true));
    SetBackColour(cmdCm, CloseColour);
    SetForeColour(cmdCm, Qt::white);
    cmdCm->setFocusPolicy(Qt::NoFocus);
    connect(cmdCm, &QPushButton::clicked, this, &frmComposer::cmdCm_Click);
    OnMouseMove(cmdCm, [this] { cmdCm_MouseMove(); });
}
