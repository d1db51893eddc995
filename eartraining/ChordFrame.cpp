/*
 * Builds the chord-type exercise's frame and its controls through the IntoControls maker and
 * returns their pointers in a ChordControls. Four answer labels sit in a row, each with a thin
 * enable strip under it, and below them are the Start button, the reset button, the repeat label,
 * the mode label and the show-keys toggle. Only captions, tips, colours and positions are set
 * here. No click is connected in this function.
 */
#include "eartraining/ChordFrame.h"

#include "eartraining/IntoControls.h"
#include "eartraining/IntoLayout.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/NamedControl.h"

#include <QFrame>
#include <QPushButton>

ChordControls BuildChordFrame(IntoControls& make)
{
    ChordControls c;
    // A null parent puts the frame straight on the design canvas, as parentOr shows.
    QFrame* frame = make.frame(nullptr, QStringLiteral("frmRacc"), into_layout::ExerciseArea, into_colours::FrameBack);
    c.frmRacc = frame;

    // Index order is the type order of TipoAcc and EsclTa: minor, major, diminished, augmented.
    const char* captions[] = {"Min", "Mag", "Dim", "Ecc"};
    for (int type = 0; type < 4; ++type) {
        // Answers are 1200 wide with a 150 gap, so type 3 starts at 300 + 3 × 1350 = 4350 and ends
        // at 5550.
        const double left = 300 + type * 1350;
        c.TipoAcc[type] = make.clickLabel(frame, ElementName("TipoAcc", type), QString::fromLatin1(captions[type]),
            QRectF(left, 420, 1200, 600), 12, true);
        c.TipoAcc[type]->setFrameShape(QFrame::Box);
        SetBackColour(c.TipoAcc[type], into_colours::AnswerLabel);
        SetForeColour(c.TipoAcc[type], into_colours::Blue);
        c.EsclTa[type]
            = make.strip(frame, ElementName("EsclTa", type), QRectF(left, 1080, 1200, 120), into_colours::Enabled);
        c.EsclTa[type]->setToolTip(QStringLiteral("Accordo disponibile"));
    }

    c.ComdRacStart
        = make.button(frame, QStringLiteral("ComdRacStart"), QStringLiteral("Start"), QRectF(300, 1620, 1800, 600));
    SetBackColour(c.ComdRacStart, into_colours::Enabled);
    c.cmdRes = make.button(frame, QStringLiteral("cmdRes"), QStringLiteral("Reim"), QRectF(2280, 1620, 1200, 600));
    c.cmdRes->setToolTip(QStringLiteral("Reimposta intervallo"));
    c.lblRipta
        = make.raisedLabel(frame, QStringLiteral("lblRipta"), QStringLiteral("Ripeti"), QRectF(3720, 1680, 1200, 480));
    c.lblModoVt = make.modeLabel(frame, QStringLiteral("lblModoVt"), QRectF(5160, 1680, 960, 480));
    c.lblVt
        = make.clickLabel(frame, QStringLiteral("lblVt"), QStringLiteral("VT"), QRectF(6180, 1680, 720, 480), 10, true);
    c.lblVt->setToolTip(QStringLiteral("Mostra tasti suonati"));
    c.lblVt->setFrameShape(QFrame::Box);
    SetBackColour(c.lblVt, Qt::white);
    return c;
}
