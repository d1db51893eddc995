/*
 * Builds the note-entry area. On bgEntry go the note-value and attribute picture buttons, the
 * hold-attribute box and the rest multiplier. bgTempo gets the tempo scroll bar, and bgNote gets
 * the small staff with its note cursor and sign, the active-note display and the insert, delete
 * and reset buttons; the piano keyboard is also added. Three local widgets add behaviour:
 * CursorStaff redraws the staff from where the cursor widget sits, CursorHead paints a note head,
 * and MultiplierBox hands Enter to the window. buildVoices and buildEditing later put controls on
 * bgNote, so this must run before them.
 */
#include "composer/frmComposer.h"

#include "composer/ComposerControls.h"
#include "composer/ComposerPictures.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"
#include "ui/PianoKeyboard.h"
#include "ui/ReversedScrollBar.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

using namespace composer_controls;

namespace {

// Height of the note cursor on the small staff, in pixels; a staff step is half of it.
constexpr double CursorHeight = 11;
// This is the staff's design height. CursorStaff scales CursorHeight by its real height over this
// value, so the cursor and staff keep their ratio at whatever size the staff is shown.
constexpr double StaffHeight = 214;

// The small staff the note cursor moves on.
class CursorStaff : public QFrame {
public:
    using QFrame::QFrame;
    // This is the note-head widget whose position gives the note. paintEvent reads it without
    // checking, so it must be set before the first paint; buildEntryControls sets it right after
    // creating the head.
    QWidget* cursor = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        // At design size the staff is 214 high, so height is 11 and a staff step is 5.5.
        const double height = this->height() * CursorHeight / StaffHeight;
        const QRect at = cursor->geometry();
        // Steps are counted in half-heights from one cursor height below the top. A cursor at top
        // 0 gives round(-11 / 5.5) = -2; a cursor at top 22 gives 2.
        const int step = qRound((at.top() - height) / (height / 2));
        PaintCursorStaff(painter, QRectF(rect()), height, step, at.center().x());
    }
};

// The note cursor: a note head.
class CursorHead : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 30, 30));
        // The head is drawn about the label's centre and turned 20 degrees. Its radii are 36% of
        // the width and 46% of the height, about 7.2 by 5.1 pixels for the 20 by 11 design size.
        painter.translate(rect().center());
        painter.rotate(-20);
        painter.drawEllipse(QPointF(0, 0), width() * 0.36, height() * 0.46);
    }
};

// Enter in the multiplier box reaches the window; other keys are the box's.
class MultiplierBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void(int keyAscii)> keyPressed;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter is taken over only when a handler is set. Without one, the line edit handles Enter
        // normally.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && keyPressed) {
            // 13 is the ASCII carriage-return code the handler receives. Returning here keeps
            // QLineEdit from seeing Enter, so it emits neither returnPressed nor editingFinished
            // for it. PausaPer_LostFocus therefore runs only when editing ends by losing focus.
            keyPressed(13);
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

} // namespace

void frmComposer::buildEntryControls()
{
    bgEntry = MakePanel(canvas, canvas, "bgEntry", {8, 60, 452, 200});
    treatAsBackground(bgEntry);
    const char* valueTips[] = {"Semibreve", "Minima", "Semiminima", "Croma", "Semicroma", "Biscroma", "Semibiscroma"};
    for (int i = 0; i < 7; ++i) {
        // The value buttons sit 62 apart from x 8, so the seventh is at x 380. i is captured by
        // value so each picture and each click gets its own index.
        cmdSimbNote[i] = MakePictureButton(canvas, bgEntry, ElementName("cmdSimbNote", i),
            {8.0 + i * 62, 10, 56, 62}, [i](QPainter& painter, const QRectF& area) {
                PaintNoteValuePicture(painter, i, area);
            });
        cmdSimbNote[i]->setToolTip(QString::fromUtf8(valueTips[i]));
        connect(cmdSimbNote[i], &QPushButton::clicked, this, [this, i] { cmdSimbNote_Click(i); });
    }
    const char* attributeTips[] = {"Punto", " Staccato ", "Legato con la nota precedente", "Terzina",
        " Appoggiato ", " Accentato "};
    for (int i = 0; i < 6; ++i) {
        // The attribute buttons form a second row at y 82, with the sixth at x 318.
        cmdAttrNota[i] = MakePictureButton(canvas, bgEntry, ElementName("cmdAttrNota", i),
            {8.0 + i * 62, 82, 56, 62}, [i](QPainter& painter, const QRectF& area) {
                PaintAttributePicture(painter, i, area);
            });
        cmdAttrNota[i]->setToolTip(QString::fromUtf8(attributeTips[i]));
        connect(cmdAttrNota[i], &QPushButton::clicked, this, [this, i] { cmdAttrNota_Click(i); });
    }
    // lblAt starts hidden, just right of the last attribute button, which ends at x 374.
    lblAt = MakeClickLabel(canvas, bgEntry, "lblAt", QStringLiteral(" >"), {380, 100, 40, 26});
    canvas->setDesignFont(lblAt, FontOf(12, true));
    SetBackColour(lblAt, QColor(255, 192, 128));
    lblAt->hide();
    connect(lblAt, &ClickLabel::clicked, this, &frmComposer::lblAt_Click);

    ckConsAtt = named(new QCheckBox(bgEntry), "ckConsAtt");
    Place(canvas, ckConsAtt, {12, 160, 22, 26});
    ckConsAttLb = MakeLabel(canvas, bgEntry, "ckConsAttLb", QStringLiteral(" Mantieni attributo"), {34, 160, 200, 26});
    canvas->setDesignFont(ckConsAttLb, FontOf(10));

    Label4 = MakeClickLabel(canvas, bgEntry, "Label4", QStringLiteral("x"), {300, 158, 28, 30});
    canvas->setDesignFont(Label4, FontOf(14, true));
    connect(Label4, &ClickLabel::clicked, this, &frmComposer::Label4_Click);
    control_events::OnDoubleClick(Label4, [this] { Label4_DblClick(); });
    // The widget is kept as a MultiplierBox so its keyPressed hook can be set at a later line.
    // PausaPer receives the same widget.
    auto* multiplier = named(new MultiplierBox(QStringLiteral("1"), bgEntry), "PausaPer");
    PausaPer = multiplier;
    PausaPer->setToolTip(QStringLiteral(" Moltiplica la durata  x "));
    PausaPer->setAlignment(Qt::AlignCenter);
    canvas->setDesignFont(PausaPer, FontOf(12, true));
    Place(canvas, PausaPer, {330, 158, 66, 30});
    multiplier->keyPressed = [this](int keyAscii) { PausaPer_KeyPress(keyAscii); };
    connect(PausaPer, &QLineEdit::editingFinished, this, &frmComposer::PausaPer_LostFocus);

    bgTempo = MakePanel(canvas, canvas, "bgTempo", {468, 60, 64, 490});
    treatAsBackground(bgTempo);
    Velocita = MakeLabel(canvas, bgTempo, "Velocit\u00e0", QString(), {4, 54, 56, 30});
    Velocita->setAlignment(Qt::AlignCenter);
    canvas->setDesignFont(Velocita, FontOf(13, true));
    // faster at the top
    Slider1 = named(new ReversedScrollBar(Qt::Vertical, bgTempo), "Slider1");
    // The range is 20 to 250, and 60 is set before any signal is connected, so the starting value
    // runs neither Slider1_Scroll nor Slider1_Change.
    Slider1->setRange(20, 250);
    Slider1->setValue(60);
    Place(canvas, Slider1, {18, 92, 28, 388});
    // Dragging only follows the tempo; where the thumb comes to rest, the change is made.
    connect(Slider1, &QScrollBar::valueChanged, this, [this] {
        if (Slider1->isSliderDown())
            Slider1_Scroll();
        else
            Slider1_Change();
    });
    // A drag only produces valueChanged while the slider is down, which goes to Slider1_Scroll.
    // The release itself brings no value change, so this connection is what applies the final
    // tempo. Arrow and page clicks are already applied through Slider1_Change.
    connect(Slider1, &QScrollBar::sliderReleased, this, &frmComposer::Slider1_Change);

    bgNote = MakePanel(canvas, canvas, "bgNote", {8, 268, 452, 282});
    treatAsBackground(bgNote);
    // The staff is kept as a CursorStaff so its cursor field can be set. Regolo receives the same
    // widget.
    auto* staff = named(new CursorStaff(bgNote), "Regolo");
    Regolo = staff;
    Regolo->setFrameShape(QFrame::Box);
    SetBackColour(Regolo, QColor(255, 253, 244));
    Place(canvas, Regolo, {8, 8, 176, StaffHeight});
    lblCursore = named(new CursorHead(Regolo), "lblCursore");
    // The cursor starts at top 0 with the design cursor height, which CursorStaff reads as step
    // -2.
    Place(canvas, lblCursore, {112, 0, 20, CursorHeight});
    staff->cursor = lblCursore;
    // The sign sits just left of the head, spanning 96 to 110 against the head's 112, and on the
    // same height band. It starts hidden.
    lblAccidente = MakeLabel(canvas, Regolo, "lblAccidente", QStringLiteral("#"), {96, 0, 14, CursorHeight});
    // small enough that the sign's line fits the one staff space it stands in
    canvas->setDesignFont(lblAccidente, FontOf(6.5, true));
    lblAccidente->setAlignment(Qt::AlignCenter);
    lblAccidente->hide();

    lblActNote = MakeClickLabel(canvas, bgNote, "lblActNote", QString(), {194, 8, 250, 56});
    lblActNote->setToolTip(QStringLiteral("Nota attiva"));
    canvas->setDesignFont(lblActNote, FontOf(26, true));
    lblActNote->setCursor(Qt::ArrowCursor);
    lblActNote->setFrameShape(QFrame::Panel);
    lblActNote->setFrameShadow(QFrame::Sunken);
    SetBackColour(lblActNote, QColor(255, 255, 236));
    SetForeColour(lblActNote, QColor(40, 50, 140));

    cmdInsNota = MakeButton(canvas, bgNote, "cmdInsNota", QStringLiteral("Ins. Nota"), {194, 70, 122, 58});
    cmdInsNota->setToolTip(QStringLiteral("Inserisce la nota attiva"));
    cmdInsPausa = MakeButton(canvas, bgNote, "cmdInsPausa", QStringLiteral("Ins. Pausa"), {322, 70, 122, 58});
    cmdInsPausa->setToolTip(QStringLiteral("Inserisce pausa corrispondente alla figura attiva"));
    // Both insert buttons get the same font and the insert colour.
    for (QPushButton* insert : {cmdInsNota, cmdInsPausa}) {
        canvas->setDesignFont(insert, FontOf(13, true));
        SetBackColour(insert, InsertColour);
    }
    connect(cmdInsNota, &QPushButton::clicked, this, &frmComposer::cmdInsNota_Click);
    connect(cmdInsPausa, &QPushButton::clicked, this, &frmComposer::cmdInsPausa_Click);

    cmdCanc = MakeButton(canvas, bgNote, "cmdCanc", QStringLiteral("Canc."), {194, 134, 58, 32});
    cmdCanc->setToolTip(QStringLiteral("Cancella ultima nota"));
    connect(cmdCanc, &QPushButton::clicked, this, &frmComposer::cmdCanc_Click);
    cmdReset = MakeButton(canvas, bgNote, "cmdReset", QStringLiteral("Reset"), {256, 134, 58, 32});
    cmdReset->setToolTip(QStringLiteral("Cancella l'intera sequenza"));
    connect(cmdReset, &QPushButton::clicked, this, &frmComposer::cmdReset_Click);
}

void frmComposer::buildKeyboard()
{
    keyboard = named(new PianoKeyboard(canvas), "keyboard");
    // The keyboard spans the canvas width at y 712, just below the browser panel, which ends at y
    // 706.
    Place(canvas, keyboard, {8, 712, 1224, 134});
}
