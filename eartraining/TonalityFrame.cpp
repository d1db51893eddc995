/*
 * Builds the tonality exercise's frame on the design canvas, in design units passed to
 * IntoControls. It makes two rows of twelve key boxes in major and minor colours, an include strip
 * below each major box and above each minor box, the row captions, and the start, repeat and
 * show-answer controls. ShowTonalityNames fills the boxes, here with Italian names, and centres
 * each one.
 */
#include "eartraining/TonalityFrame.h"

#include "eartraining/IntoControls.h"
#include "eartraining/IntoLayout.h"
#include "music/TonalityNames.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/NamedControl.h"

#include <QFrame>
#include <QPushButton>
#include <QTextEdit>

namespace {

constexpr double FirstColumn = 1380;
constexpr double ColumnStep = 615;
constexpr double ColumnWidth = 570;

const QColor MajorBack(202, 247, 247);
const QColor MinorBack(218, 255, 218);

} // namespace

TonalityControls BuildTonalityFrame(IntoControls& make)
{
    TonalityControls c;
    QFrame* frame = make.frame(nullptr, QStringLiteral("frmTo"), into_layout::ExerciseArea, into_colours::FrameBack);
    c.frmTo = frame;
    c.Label9
        = make.label(frame, QStringLiteral("Label9"), QStringLiteral("Maggiore"), QRectF(90, 420, 1230, 420), 9, true);
    c.Label10
        = make.label(frame, QStringLiteral("Label10"), QStringLiteral("Minore"), QRectF(90, 1560, 1230, 420), 9, true);
    for (int key = 0; key < 24; ++key) {
        const bool major = key < 12;
        // Keys 0..11 form the major row and 12..23 the minor row. Both rows use key % 12 for the
        // column, so key 14 sits under key 2 at 1380 + 2*615 = 2610.
        const double left = FirstColumn + (key % 12) * ColumnStep;
        c.T[key] = make.textBox(frame, ElementName("T", key), QRectF(left, major ? 240 : 1380, ColumnWidth, 780),
            major ? MajorBack : MinorBack);
        // The major strip at 1080 sits just below the major boxes, which end at 240 + 780 = 1020.
        // The minor strip ends at 1320, just above the minor boxes at 1380.
        c.lblT[key] = make.strip(frame, ElementName("lblT", key), QRectF(left, major ? 1080 : 1230, ColumnWidth, 90),
            into_colours::Excluded);
    }
    ShowTonalityNames(c, false);

    c.cmdT = make.button(frame, QStringLiteral("cmdT"), QStringLiteral("Start"), QRectF(120, 2460, 1800, 600));
    // Both the start button and the strips use IntoLayout's shared colours.
    SetBackColour(c.cmdT, into_colours::Enabled);
    c.lblRipeti
        = make.raisedLabel(frame, QStringLiteral("lblRipeti"), QStringLiteral("Ripeti"), QRectF(2160, 2520, 1200, 480));
    c.lblTsh = make.answerToggle(
        frame, QStringLiteral("lblTsh"), QRectF(3540, 2520, 480, 480), QStringLiteral("Mostra tonalit\u00e0"));
    return c;
}

void ShowTonalityNames(TonalityControls& controls, bool englishNames)
{
    for (int key = 0; key < TonalityCount; ++key) {
        controls.T[key]->setPlainText(TonalityBoxText(key, englishNames));
        // Centring applies to the selected paragraphs, so the whole text is selected first. Moving
        // the cursor to the start afterwards drops the selection again.
        controls.T[key]->selectAll();
        controls.T[key]->setAlignment(Qt::AlignCenter);
        controls.T[key]->moveCursor(QTextCursor::Start);
    }
}
