/*
 * Builds the editing controls. These are the step arrows on the playback panel, the hidden
 * note-editing panel frmModifica with its duration, multiplier and attribute lists and four
 * buttons, the transpose row on the note panel, and the paste button with its strip. Controls go
 * onto bgPlay and bgNote, so buildPlayback and buildEntryControls must run first. Handlers are
 * wired here only for the transpose arrows, the semitone label and the two paste controls.
 */
#include "composer/frmComposer.h"

#include "composer/ComposerControls.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace composer_controls;

namespace {

QComboBox* MakeList(DesignCanvas* canvas, QWidget* parent, const char* name, const char* tip,
    std::initializer_list<const char*> items, const Box& at)
{
    // Builds a named combo box with a tooltip and adds the captions in the given order, so item
    // index follows list position. It then places the box and returns it.
    auto* list = named(new QComboBox(parent), name);
    list->setToolTip(QString::fromUtf8(tip));
    for (const char* item : items)
        list->addItem(QString::fromLatin1(item));
    Place(canvas, list, at);
    return list;
}

} // namespace

void frmComposer::buildEditing()
{
    const char* arrows[] = {"<", ">"};
    for (int i = 0; i < 2; ++i) {
        // The step arrows sit 44 apart: i = 0 at x 8 and i = 1 at x 52, both on the playback
        // panel's row at y 134.
        lblStep[i] = MakeClickLabel(canvas, bgPlay, ElementName("lblStep", i), QString::fromLatin1(arrows[i]),
            {8.0 + i * 44, 134, 40, 30});
        lblStep[i]->setToolTip(QStringLiteral("Esecuzione passo passo della voce attiva"));
        canvas->setDesignFont(lblStep[i], FontOf(14, true));
        lblStep[i]->setFrameShape(QFrame::Panel);
        lblStep[i]->setFrameShadow(QFrame::Raised);
        SetBackColour(lblStep[i], ButtonColour);
    }

    // The panel is placed at y 238, just under the playback panel, which ends at y 232. It is
    // hidden at the end of this function.
    frmModifica = MakePanel(canvas, canvas, "frmModifica", {984, 238, 248, 80});
    frmModifica->setToolTip(QStringLiteral("Strumenti per modificare la nota suonata"));
    SetBackColour(frmModifica, QColor(255, 246, 226));
    lblActualNote = MakeLabel(canvas, frmModifica, "lblActualNote", QString(), {6, 6, 78, 28});
    lblActualNote->setToolTip(QStringLiteral("Nota attiva"));
    lblActualNote->setAlignment(Qt::AlignCenter);
    canvas->setDesignFont(lblActualNote, FontOf(11, true));
    cmbDurata = MakeList(canvas, frmModifica, "cmbDurata", "Valore ritmico",
        {"4/4", "(4/4).", "2/4", "(2/4).", "1/4", "(1/4).", "1/8", "(1/8).", "1/16", "(1/16).", "1/32", "(1/32).",
            "1/64", "na"},
        {88, 6, 90, 28});
    // The "x" label fills the gap between the duration list, which ends at x 178, and the
    // multiplier list at x 196.
    MakeLabel(canvas, frmModifica, "Label1", QStringLiteral("x"), {180, 6, 16, 28})->setAlignment(Qt::AlignCenter);
    cmbPer = MakeList(canvas, frmModifica, "cmbPer", "Moltiplica il valore ritmico per",
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, {196, 6, 46, 28});
    cmbAttributi = MakeList(canvas, frmModifica, "cmbAttributi", "n=normale s=staccato t=appoggiato a=accentato p=pausa",
        {"n", "s", "t", "a", "p"}, {6, 44, 62, 28});
    struct EditButton {
        // This is a reference to the window's pointer, so assigning it in the loop sets the
        // member.
        QPushButton*& button;
        const char* name;
        const char* caption;
        const char* tip;
        double left;
    };
    const EditButton buttons[] = {
        {cmdModifica, "cmdModifica(0)", "M", "Modifica", 76},
        {cmdCancNota, "cmdCancNota", "C", "Cancella nota", 118},
        {cmdInsertNote, "cmdInsertNote", "I", "Inserisci nota", 160},
        {cmdNpp, "cmdNpp", "X", "Chiudi PassoPasso/Modifica", 202},
    };
    for (const EditButton& edit : buttons) {
        // All four buttons share the row at y 44. Each is 40 wide, at 42-pixel steps from x 76:
        // 76, 118, 160 and 202.
        edit.button = MakeButton(canvas, frmModifica, edit.name, QString::fromLatin1(edit.caption), {edit.left, 44, 40, 28});
        edit.button->setToolTip(QString::fromUtf8(edit.tip));
        canvas->setDesignFont(edit.button, FontOf(10, true));
    }
    frmModifica->hide();

    Label5 = MakeLabel(canvas, bgNote, "Label5", QStringLiteral("Trasponi"), {8, 238, 92, 32});
    canvas->setDesignFont(Label5, FontOf(10, true));
    for (int i = 0; i < 2; ++i) {
        // The decrement arrow is at x 104 and the increment at x 186. The semitone label fills the
        // gap between them, from 134 to 184.
        lblIDs[i] = MakeClickLabel(canvas, bgNote, ElementName("lblIDs", i), QString::fromLatin1(arrows[i]),
            {104.0 + i * 82, 238, 28, 32});
        canvas->setDesignFont(lblIDs[i], FontOf(13, true));
        SetForeColour(lblIDs[i], QColor(40, 60, 150));
        // i is captured by value, so each arrow passes its own index: 0 lowers and 1 raises, as
        // the tooltips below say.
        connect(lblIDs[i], &ClickLabel::clicked, this, [this, i] { lblIDs_Click(i); });
    }
    lblIDs[0]->setToolTip(QStringLiteral("Decrementa semitoni"));
    lblIDs[1]->setToolTip(QStringLiteral("Incrementa semitoni"));
    lblSemitoni = MakeClickLabel(canvas, bgNote, "lblSemitoni", QStringLiteral("0"), {134, 238, 50, 32});
    lblSemitoni->setToolTip(QStringLiteral("Clicca per trasporre la melodia per i semitoni indicati"));
    canvas->setDesignFont(lblSemitoni, FontOf(12, true));
    lblSemitoni->setFrameShape(QFrame::Panel);
    lblSemitoni->setFrameShadow(QFrame::Sunken);
    SetBackColour(lblSemitoni, Qt::white);
    connect(lblSemitoni, &ClickLabel::clicked, this, &frmComposer::lblSemitoni_Click);

    cmdPaste = MakeButton(canvas, bgNote, "cmdPaste", QStringLiteral("Incolla"), {318, 134, 64, 32});
    cmdPaste->setToolTip(QStringLiteral("Incolla alla fine da nota inizio a nota fine"));
    connect(cmdPaste, &QPushButton::clicked, this, &frmComposer::cmdPaste_Click);
    // This is a 6-pixel green strip at y 168 to 174, directly under the paste button (y 134 to
    // 166) and the same width. It starts hidden.
    lblIncolla = MakeClickLabel(canvas, bgNote, "lblIncolla", QString(), {318, 168, 64, 6});
    SetBackColour(lblIncolla, QColor(0, 255, 0));
    connect(lblIncolla, &ClickLabel::clicked, this, &frmComposer::lblIncolla_Click);
    lblIncolla->hide();
}
