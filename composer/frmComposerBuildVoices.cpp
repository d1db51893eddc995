/*
 * Builds the four voice rows on bgVoices, soprano, contralto, tenor and bass from top to bottom,
 * plus the instrument picture on bgNote. Parallel tables indexed by voice supply each row's names
 * and tips. Each row gets a selector letter, a note line, four steppers around start and end
 * boxes, an instrument label, a volume bar with its level label, and a mute picture. Only the
 * selector letters and the instrument picture are wired here. bgNote must already exist, so
 * buildEntryControls must run first.
 */
#include "composer/frmComposer.h"

#include "composer/ComposerControls.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"
#include "ui/ReversedScrollBar.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

using namespace composer_controls;

namespace {

// A loudspeaker, the face of the mute buttons.
void PaintSpeaker(QPainter& painter, const QRectF& area)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawing uses a 20-unit box centred on the area and scaled by its shorter side. The 24 by 22
    // mute label gives a scale of 22 / 20 = 1.1.
    const double s = std::min(area.width(), area.height());
    painter.translate(area.center());
    painter.scale(s / 20, s / 20);
    QPainterPath speaker;
    speaker.moveTo(-8, -3);
    speaker.lineTo(-4, -3);
    speaker.lineTo(1, -8);
    speaker.lineTo(1, 8);
    speaker.lineTo(-4, 3);
    speaker.lineTo(-8, 3);
    speaker.closeSubpath();
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(QColor(90, 100, 130));
    painter.drawPath(speaker);
    painter.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, so each arc runs from -50 to +50 degrees on the
    // right of the cone. The second arc is the larger, outer one.
    painter.drawArc(QRectF(-2, -5, 8, 10), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(-3, -8, 14, 16), -50 * 16, 100 * 16);
}

// An instrument on the instrument picture's gradient.
void PaintInstrumentChoice(QPainter& painter, const QRectF& area)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Symbola"));
    // The glyphs are 90% of the area's height, which is int(46 * 0.9) = 41 pixels for the
    // instrument picture.
    font.setPixelSize(int(area.height() * 0.9));
    painter.setFont(font);
    painter.setPen(Ink);
    const char32_t instruments[] = {U'\U0001F3B9', U'\U0001F3BB', U'\U0001F3BA', U'\U0001F3B7', U'\U0001F3B8'};
    // Each of the five glyphs gets an equal slot: 250 / 5 = 50 pixels for the instrument picture.
    const double step = area.width() / std::size(instruments);
    for (size_t i = 0; i < std::size(instruments); ++i)
        painter.drawText(QRectF(area.left() + i * step, area.top(), step, area.height()), Qt::AlignCenter,
            QString::fromUcs4(&instruments[i], 1));
}

} // namespace

void frmComposer::buildVoices()
{
    bgVoices = MakePanel(canvas, canvas, "bgVoices", {540, 60, 436, 490});
    treatAsBackground(bgVoices);
    const char* letters[] = {"S", "C", "T", "B"};
    const char* voiceTips[] = {"Voce soprano", "Voce contralto", "Voce tenore", "Voce basso"};
    const char* nameLines[] = {"LblNoteString", "LblNoteStringC", "LblNoteStringT", "LblNoteStringB"};
    const char* startBoxes[] = {"lblNini", "lblNiniC", "lblNiniT", "lblNiniB"};
    const char* endBoxes[] = {"lblNfine", "lblNfineC", "lblNfineT", "lblNfineB"};
    const char* startTips[] = {"Nota inizio melodia", "Nota inizio", "Nota inizio", "Nota inizio"};
    const char* endTips[] = {"Nota fine melodia", "Nota fine", "Nota fine", "Nota fine"};
    const char* bars[] = {"VolS", "VolC", "VolT", "VolB"};
    const char* levels[] = {"lblVolS", "lblVolC", "lblVolT", "lblVolB"};
    const char* levelTips[] = {"Volume soprano", "Volume contralto", "Volume tenore", "Volume basso"};
    const char* voiceNames[] = {"soprano", "contralto", "tenore", "basso"};
    // Only the family of the fixed-pitch system font is used. The note lines set its size to 10.
    const QFont nameFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    for (int v = 0; v < 4; ++v) {
        // The rows are 121 apart, with tops at 6, 127, 248 and 369.
        const double top = 6 + v * 121;
        VoceAttiva[v] = MakeClickLabel(canvas, bgVoices, ElementName("VoceAttiva", v), QString::fromLatin1(letters[v]),
            {8, top, 40, 40});
        VoceAttiva[v]->setToolTip(QString::fromLatin1(voiceTips[v]));
        canvas->setDesignFont(VoceAttiva[v], FontOf(16, true));
        VoceAttiva[v]->setFrameShape(QFrame::Panel);
        VoceAttiva[v]->setFrameShadow(QFrame::Raised);
        // The soprano row starts with the active-voice colour and the others with the other-voice
        // colour.
        SetBackColour(VoceAttiva[v], v == 0 ? ActiveVoiceColour : OtherVoiceColour);
        connect(VoceAttiva[v], &ClickLabel::clicked, this, [this, v] { VoceAttiva_Click(v); });

        LblNoteString[v] = MakeLabel(canvas, bgVoices, nameLines[v], QString(), {54, top, 374, 40});
        canvas->setDesignFont(LblNoteString[v], QFont(nameFont.family(), 10));
        LblNoteString[v]->setFrameShape(QFrame::Panel);
        LblNoteString[v]->setFrameShadow(QFrame::Sunken);
        LblNoteString[v]->setIndent(6);
        SetBackColour(LblNoteString[v], Qt::white);

        // The range row starts 46 below the row top, just under the 40-high note line.
        const double rangeTop = top + 46;
        const char* arrows[] = {"<", ">", "<", ">"};
        const double arrowLefts[] = {54, 124, 152, 222};
        const char* stepTips[] = {"Decrementa nota inizio ", "Incrementa nota inizio ", "Decrementa nota fine ",
            "Incrementa nota fine "};
        for (int a = 0; a < 4; ++a) {
            // The steppers are numbered four per voice, in the order start-down, start-up,
            // end-down, end-up. Soprano uses 0 to 3 and bass uses 12 to 15.
            const int index = v * 4 + a;
            ClickLabel* stepper = MakeClickLabel(canvas, bgVoices, ElementName("lblid", index),
                QString::fromLatin1(arrows[a]), {arrowLefts[a], rangeTop, 20, 28});
            canvas->setDesignFont(stepper, FontOf(12, true));
            stepper->setToolTip(QString::fromLatin1(stepTips[a]) + QString::fromLatin1(voiceNames[v]));
            SetForeColour(stepper, QColor(40, 60, 150));
            lblid[size_t(index)] = stepper;
        }
        // The soprano's first stepper keeps its built-in wording.
        lblid[1]->setToolTip(QStringLiteral("Inecrementa nota inizio soprano"));
        // The start box sits at x 76, between its arrows at 54 and 124. The end box sits at x 174,
        // between its arrows at 152 and 222.
        lblNini[v] = MakeTextBox(canvas, bgVoices, startBoxes[v], QString(), {76, rangeTop, 46, 28});
        lblNini[v]->setToolTip(QString::fromLatin1(startTips[v]));
        lblNfine[v] = MakeTextBox(canvas, bgVoices, endBoxes[v], QString(), {174, rangeTop, 46, 28});
        lblNfine[v]->setToolTip(QString::fromLatin1(endTips[v]));

        lblInstr[v] = MakeLabel(canvas, bgVoices, ElementName("lblInstr", v), QString(), {250, rangeTop, 178, 28});
        canvas->setDesignFont(lblInstr[v], FontOf(9, true));
        SetForeColour(lblInstr[v], QColor(90, 40, 20));

        // The mix row starts 80 below the row top. With the bar 22 high, that leaves 121 - 80 - 22
        // = 19 pixels before the next row.
        const double mixTop = top + 80;
        Vol[v] = named(new ReversedScrollBar(Qt::Horizontal, bgVoices), bars[v]);
        // an attenuation: the left end is the quietest
        Vol[v]->setRange(0, 98);
        Vol[v]->setValue(2);
        Place(canvas, Vol[v], {54, mixTop, 300, 22});
        lblVol[v] = MakeClickLabel(canvas, bgVoices, levels[v], QStringLiteral("100"), {358, mixTop, 40, 22});
        lblVol[v]->setToolTip(QString::fromLatin1(levelTips[v]));
        canvas->setDesignFont(lblVol[v], FontOf(9, true));
        lblMuteC[v] = MakePictureLabel(canvas, bgVoices, ElementName("lblMuteC", v),
            {404, mixTop, 24, 22}, PaintSpeaker);
    }

    // The picture lines up with the active-note display at x 194 and width 250. It sits below the
    // insert buttons and the paste strip, at y 176 to 222.
    pictCi = MakePictureLabel(canvas, bgNote, QStringLiteral("pictCi"), {194, 176, 250, 46}, PaintInstrumentChoice);
    pictCi->setFrameShape(QFrame::Panel);
    pictCi->setFrameShadow(QFrame::Raised);
    connect(pictCi, &ClickLabel::clicked, this, &frmComposer::pictCi_Click);
}
