/*
 * Builds the playback panel bgPlay, the metronome picture and the hidden metronome panel. bgPlay
 * holds the Play button, a loop box, five second-dots, a progress bar with its cursor and three
 * counters. The metronome picture sits on the tempo column. frMetro holds the beat count, beat
 * unit, start beat, volume and a hidden debug label. Only the Play button is wired here. bgPlay
 * must exist before buildEditing, which puts its step arrows on it.
 */
#include "composer/frmComposer.h"

#include "composer/ComposerControls.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"
#include "ui/ReversedScrollBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace composer_controls;

namespace {

// A metronome: the picture of the label that stands for the composer's metronome.
void PaintMetronome(QPainter& painter, const QRectF& area)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = std::min(area.width(), area.height());
    painter.translate(area.center());
    // Drawing uses a 32-unit box centred on the area and scaled by its shorter side. The 52 by 44
    // label gives a scale of 44 / 32 = 1.375.
    painter.scale(s / 32, s / 32);
    // The body is a trapezoid from y -13 to 14, wider at the base. The lighter face is drawn over
    // it, then the arm from (0, 8) leaning right, then the weight, whose box straddles the arm
    // near y -4.
    QPolygonF body({{-9, 14}, {9, 14}, {4, -13}, {-4, -13}});
    QLinearGradient wood(-9, 0, 9, 0);
    wood.setColorAt(0, QColor(150, 80, 30));
    wood.setColorAt(0.5, QColor(215, 140, 70));
    wood.setColorAt(1, QColor(130, 65, 25));
    painter.setPen(QPen(QColor(70, 35, 10), 0.9));
    painter.setBrush(wood);
    painter.drawPolygon(body);
    painter.setBrush(QColor(250, 240, 220));
    painter.drawPolygon(QPolygonF({{-5, 9}, {5, 9}, {2.5, -9}, {-2.5, -9}}));
    painter.setPen(QPen(QColor(40, 40, 50), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(0, 8), QPointF(6, -12));
    painter.setBrush(QColor(40, 40, 50));
    painter.drawRect(QRectF(2.8, -5.5, 3, 2.4));
}

} // namespace

void frmComposer::buildPlayback()
{
    bgPlay = MakePanel(canvas, canvas, "bgPlay", {984, 60, 248, 172});
    treatAsBackground(bgPlay);

    cmdPlay = MakeButton(canvas, bgPlay, "cmdPlay", QStringLiteral("Play"), {8, 8, 130, 56});
    canvas->setDesignFont(cmdPlay, FontOf(16, true));
    SetBackColour(cmdPlay, CounterColour);
    connect(cmdPlay, &QPushButton::clicked, this, &frmComposer::cmdPlay_Click);
    chekLoop = named(new QCheckBox(bgPlay), "chekLoop");
    Place(canvas, chekLoop, {146, 10, 22, 24});
    chekLoopLb = MakeLabel(canvas, bgPlay, "chekLoopLb", QStringLiteral(" Loop"), {168, 10, 74, 24});
    canvas->setDesignFont(chekLoopLb, FontOf(10, true));
    for (int i = 0; i < 5; ++i) {
        Secondo[i] = named(new QFrame(bgPlay), "Secondo", i);
        Secondo[i]->setStyleSheet(QStringLiteral("background: #e03020; border-radius: 6px;"));
        // Five dots sit 18 apart from x 150 to x 222, just under the loop box. All start hidden.
        Place(canvas, Secondo[i], {150.0 + i * 18, 42, 13, 13});
        Secondo[i]->hide();
    }

    lblRigaCur = MakeLabel(canvas, bgPlay, "lblRigaCur", QString(), {8, 76, 232, 6});
    SetBackColour(lblRigaCur, QColor(120, 135, 170));
    Cursore = named(new QFrame(bgPlay), "Cursore");
    SetBackColour(Cursore, QColor(220, 40, 30));
    // The 5 by 16 cursor spans y 71 to 87 and the 6-high bar spans y 76 to 82, so both are centred
    // on y 79. The cursor starts at the bar's left end, x 8.
    Place(canvas, Cursore, {8, 71, 5, 16});

    struct Counter {
        // This is a reference to the window's label pointer, so the loop fills the member.
        QLabel*& label;
        const char* name;
        const char* tip;
        double left, width;
    };
    const Counter counters[] = {
        {lblNe, "lblNe", "Numero nota suonata", 8, 56},
        {lblNt, "lblNt", "Note inserite", 68, 56},
        {lblPnn, "lblPnn", "Nota suonata", 128, 112},
    };
    for (const Counter& counter : counters) {
        // The counters share the row at y 94 with height 30. lblPnn is 112 wide against 56 for the
        // other two.
        counter.label = MakeLabel(canvas, bgPlay, counter.name, QString(), {counter.left, 94, counter.width, 30});
        counter.label->setToolTip(QString::fromUtf8(counter.tip));
        counter.label->setAlignment(Qt::AlignCenter);
        canvas->setDesignFont(counter.label, FontOf(11, true));
        counter.label->setFrameShape(QFrame::Panel);
        counter.label->setFrameShadow(QFrame::Sunken);
        SetBackColour(counter.label, CounterColour);
    }

    lblTs = MakeClickLabel(canvas, bgPlay, "lblTs", QStringLiteral("Off"), {184, 134, 56, 30});
    lblTs->setToolTip(QStringLiteral("Metronomo On/Off"));
    canvas->setDesignFont(lblTs, FontOf(11, true));
    SetBackColour(lblTs, QColor(255, 0, 0));
    SetForeColour(lblTs, QColor(255, 255, 255));
    // The picture is placed on the canvas, not on bgTempo, at x 474 to 526, inside the tempo
    // column's span of 468 to 532. It sits at y 64 to 108, above the tempo readout, which is at y
    // 114 on the canvas.
    Label6 = MakePictureLabel(canvas, canvas, QStringLiteral("Label6"), {474, 64, 52, 44}, PaintMetronome);
    Label6->setText(QStringLiteral(" "));
    Label6->setToolTip(QStringLiteral("Clicca per scegliere il tempo"));

    frMetro = MakePanel(canvas, canvas, "frMetro", {984, 326, 248, 100});
    treatAsBackground(frMetro);
    Pulsazioni = named(new QComboBox(frMetro), "Pulsazioni");
    Pulsazioni->setToolTip(QStringLiteral("Numero di pulsazioni"));
    // The beat counts run from 1 to 9, so an item's index is the count minus one.
    for (int beats = 1; beats <= 9; ++beats)
        Pulsazioni->addItem(QString::number(beats));
    Place(canvas, Pulsazioni, {6, 6, 56, 28});
    DurataPulsazioni = named(new QComboBox(frMetro), "DurataPulsazioni");
    DurataPulsazioni->setToolTip(QStringLiteral("Durata pulsazioni"));
    // The beat units are powers of two from 1 to 16, so the index is the unit's exponent: index 3
    // is unit 8.
    for (const char* unit : {"1", "2", "4", "8", "16"})
        DurataPulsazioni->addItem(QString::fromLatin1(unit));
    Place(canvas, DurataPulsazioni, {66, 6, 56, 28});
    LblInizioPuls = MakeLabel(canvas, frMetro, "LblInizioPuls", QStringLiteral("1"), {132, 6, 70, 28});
    LblInizioPuls->setToolTip(QStringLiteral("Pulsazione d'inizio"));
    LblInizioPuls->setAlignment(Qt::AlignCenter);
    canvas->setDesignFont(LblInizioPuls, FontOf(11, true));
    InizioPuls = named(new ReversedScrollBar(Qt::Vertical, frMetro), "InizioPuls");
    // the number of beats at the top, 1 at the bottom
    InizioPuls->setRange(1, 8);
    // The starting value 1 matches the "1" already shown in LblInizioPuls.
    InizioPuls->setValue(1);
    Place(canvas, InizioPuls, {212, 6, 26, 86});
    VolumeMetro = named(new ReversedScrollBar(Qt::Horizontal, frMetro), "VolumeMetro");
    // an attenuation: the left end is silent
    VolumeMetro->setRange(0, 120);
    VolumeMetro->setValue(0);
    Place(canvas, VolumeMetro, {6, 44, 188, 20});
    lblDebug = MakeLabel(canvas, frMetro, "lblDebug", QString(), {6, 70, 100, 22});
    lblDebug->hide();
    frMetro->hide();
}
