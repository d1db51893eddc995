/*
 * Builds the key exercise's frame on the shared exercise area. It holds a Start button and a
 * raised label naming the key choice, with Label8 beneath as a dark copy shifted 45 right and 60
 * down.
 */
#include "eartraining/KeyFrame.h"

#include "eartraining/IntoControls.h"
#include "eartraining/IntoLayout.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"

#include <QFrame>
#include <QPushButton>

KeyControls BuildKeyFrame(IntoControls& make)
{
    KeyControls c;
    c.frmRicTasto
        = make.frame(nullptr, QStringLiteral("frmRicTasto"), into_layout::ExerciseArea, into_colours::FrameBack);
    c.cmdRicTasto = make.button(
        c.frmRicTasto, QStringLiteral("cmdRicTasto"), QStringLiteral("Start"), QRectF(300, 420, 1800, 600));
    SetBackColour(c.cmdRicTasto, into_colours::Enabled);

    // Both labels share the caption and the rectangle. Label8 is created first, so lblSceltaTasti,
    // created later, stacks over it and leaves only the offset edge showing.
    const QString caption = QStringLiteral("Solo tasti bianchi");
    const QRectF choice(2520, 450, 3000, 540);
    c.Label8 = make.label(c.frmRicTasto, QStringLiteral("Label8"), caption, choice.translated(45, 60), 10, true);
    SetBackColour(c.Label8, QColor(0x40, 0x40, 0x40));
    c.lblSceltaTasti = make.raisedLabel(c.frmRicTasto, QStringLiteral("lblSceltaTasti"), caption, choice);
    c.lblSceltaTasti->setToolTip(QStringLiteral("Clicca per cambiare la difficolt\u00e0 dell'esercizio"));
    return c;
}
