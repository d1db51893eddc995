// The main window's menus: their making and their items, which open the other windows and
// dialogs and set the note names, the note sound, the instrument and the language.
#include "reading/TRmainF.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "core/WindowOpeners.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmMidiTest.h"
#include "dialogs/frmOptions.h"
#include "dialogs/frmStrum.h"
#include "services/Help.h"
#include "services/LanguageTable.h"
#include "services/MidiOut.h"
#include "services/SettingsStore.h"
#include "ui/NamedControl.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// An empty QKeyCombination, the default, means no shortcut.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, QKeyCombination shortcut = {})
{
    // addAction makes the menu own the new action.
    QAction* action = named(menu->addAction(caption), name);
    if (shortcut != QKeyCombination())
        action->setShortcut(QKeySequence(shortcut));
    return action;
}

QMenu* AddMenu(QWidget* parent, const char* name, const QString& caption)
{
    // The parent gives ownership only; the top menus are added to the bar at the end of
    // buildMenus, and submenus through addMenu.
    return named(new QMenu(caption, parent), name);
}

} // namespace

// --- building ---------------------------------------------------------------------------

void TRmainF::buildMenus()
{
    // QMainWindow::menuBar creates the bar on its first call.
    QMenuBar* bar = menuBar();

    f1 = AddMenu(bar, "f1", QStringLiteral("&File"));
    // lockForExercise also disables this item while a run is on.
    Esci = AddItem(f1, "Esci", QStringLiteral("Esci"), Qt::CTRL | Qt::Key_Q);
    connect(Esci, &QAction::triggered, this, &TRmainF::Esci_Click);

    es = AddMenu(bar, "es", QStringLiteral("&Esercizi"));
    // Left unconnected: this item names the exercise this window already runs.
    AddItem(es, "mnuLettura", QStringLiteral("Lettura delle note"));
    es->addSeparator();
    Intonazione = AddItem(es, "Intonazione", QStringLiteral("Intonazione"), Qt::CTRL | Qt::Key_O);
    connect(Intonazione, &QAction::triggered, this, &TRmainF::Intonazione_Click);
    es->addSeparator();
    mnuRint = AddItem(es, "mnuRint", QStringLiteral("Riconoscimento intervallo"), Qt::CTRL | Qt::Key_I);
    connect(mnuRint, &QAction::triggered, this, &TRmainF::mnuRint_Click);
    es->addSeparator();
    connect(AddItem(es, "mnuRac", QStringLiteral("Riconoscimento tipo accordo"), Qt::CTRL | Qt::Key_T),
        &QAction::triggered, this, &TRmainF::mnuRac_Click);
    es->addSeparator();
    connect(AddItem(es, "mnuRicTo", QStringLiteral("Riconoscimento Tonalit\u00e0"), Qt::CTRL | Qt::Key_F),
        &QAction::triggered, this, &TRmainF::mnuRicTo_Click);
    es->addSeparator();
    connect(AddItem(es, "mnuRicTasto", QStringLiteral("Riconoscimento Tasti"), Qt::CTRL | Qt::Key_K),
        &QAction::triggered, this, &TRmainF::mnuRicTasto_Click);

    Risorse = AddMenu(bar, "Risorse", QStringLiteral("&Risorse"));
    connect(AddItem(Risorse, "mnuComposer", QStringLiteral("Composizione Melodie/Armonie"), Qt::CTRL | Qt::Key_S),
        &QAction::triggered, this, &TRmainF::mnuComposer_Click);
    Risorse->addSeparator();
    connect(AddItem(Risorse, "mnuMetro", QStringLiteral("Metronomo")), &QAction::triggered, this,
        &TRmainF::mnuMetro_Click);
    Risorse->addSeparator();
    connect(AddItem(Risorse, "mnuPromemoria", QStringLiteral("Promemoria"), Qt::CTRL | Qt::Key_R), &QAction::triggered,
        this, &TRmainF::mnuPromemoria_Click);
    Risorse->addSeparator();
    connect(AddItem(Risorse, "mnuMidiTest", QStringLiteral("MIDI Test ...")), &QAction::triggered, this,
        &TRmainF::mnuMidiTest_Click);

    Opzioni = AddMenu(bar, "Opzioni", QStringLiteral("&Opzioni"));
    Nominote1 = AddItem(Opzioni, "Nominote1", QStringLiteral("Do,Re,Mi..."), Qt::CTRL | Qt::Key_D);
    Nominote2 = AddItem(Opzioni, "Nominote2", QStringLiteral("C,D,E..."), Qt::CTRL | Qt::Key_C);
    Opzioni->addSeparator();
    Suono1 = AddItem(Opzioni, "Suono1", QStringLiteral("Suono Generico"), Qt::CTRL | Qt::Key_N);
    // Suono2 is a submenu, not a checkable item; its aboutToShow runs Suono2_Click, so merely
    // opening it switches the note sound on, before any instrument is chosen.
    Suono2 = AddMenu(Opzioni, "Suono2", QStringLiteral("Suono Nota"));
    Opzioni->addMenu(Suono2);
    connect(Suono2, &QMenu::aboutToShow, this, &TRmainF::Suono2_Click);
    connect(AddItem(Suono2, "mnuOrgano", QStringLiteral("Organo")), &QAction::triggered, this,
        &TRmainF::mnuOrgano_Click);
    connect(AddItem(Suono2, "mnuPiano", QStringLiteral("Pianoforte")), &QAction::triggered, this,
        &TRmainF::mnuPiano_Click);
    connect(AddItem(Suono2, "mnuSs", QStringLiteral("Scegli")), &QAction::triggered, this, &TRmainF::mnuSs_Click);
    Opzioni->addSeparator();
    // SaveLastSettings stores whichever of these two modes is chosen.
    mnuNormale = AddItem(Opzioni, "mnuNormale", QStringLiteral("Normale"), Qt::CTRL | Qt::Key_P);
    mnuAutomatico = AddItem(Opzioni, "mnuAutomatico", QStringLiteral("Automatico"), Qt::CTRL | Qt::Key_A);
    Opzioni->addSeparator();
    QMenu* mnuLingua = AddMenu(Opzioni, "mnuLingua", QStringLiteral("Lingua"));
    Opzioni->addMenu(mnuLingua);
    connect(AddItem(mnuLingua, "mnuIt", QStringLiteral("Italiano")), &QAction::triggered, this, &TRmainF::mnuIt_Click);
    connect(AddItem(mnuLingua, "mnuEn", QStringLiteral("Inglese")), &QAction::triggered, this, &TRmainF::mnuEn_Click);
    // Only these five items can be ticked; the note-name pair and the mode pair are kept exclusive
    // by their handlers, not by an action group.
    for (QAction* tickable : {Nominote1, Nominote2, Suono1, mnuNormale, mnuAutomatico})
        tickable->setCheckable(true);
    // Normal mode starts ticked; LoadLastSettings later applies the saved mode.
    mnuNormale->setChecked(true);
    connect(Nominote1, &QAction::triggered, this, &TRmainF::Nominote1_Click);
    connect(Nominote2, &QAction::triggered, this, &TRmainF::Nominote2_Click);
    connect(Suono1, &QAction::triggered, this, &TRmainF::Suono1_Click);
    connect(mnuNormale, &QAction::triggered, this, &TRmainF::mnuNormale_Click);
    connect(mnuAutomatico, &QAction::triggered, this, &TRmainF::mnuAutomatico_Click);

    QMenu* help = AddMenu(bar, "Help", QStringLiteral("&?"));
    connect(AddItem(help, "mnuAiuto", QStringLiteral("Aiuto")), &QAction::triggered, this, &TRmainF::mnuAiuto_Click);
    connect(AddItem(help, "mnuVersione", QStringLiteral("Versione")), &QAction::triggered, this,
        &TRmainF::mnuVersione_Click);

    // The bar shows the menus in this order.
    for (QMenu* menu : {f1, es, Risorse, Opzioni, help})
        bar->addMenu(menu);
}

// --- menus ------------------------------------------------------------------------------

void TRmainF::mnuMetro_Click()
{
    // The metronome item is handled by the panel itself.
    frmMetro->mnuMetro_Click();
}

void TRmainF::Intonazione_Click()
{
    // Pitch, interval and chord exercises pass help topics 3, 5 and 7; the tonality and key
    // exercises pass none and leave the previous topic in place.
    showEarTraining(&WindowState::PitchExerciseSelected, 3);
}

void TRmainF::mnuRint_Click()
{
    showEarTraining(&WindowState::IntervalExerciseSelected, 5);
}

void TRmainF::mnuRac_Click()
{
    showEarTraining(&WindowState::ChordExerciseSelected, 7);
}

void TRmainF::mnuRicTo_Click()
{
    showEarTraining(&WindowState::TonalityExerciseSelected);
}

void TRmainF::mnuRicTasto_Click()
{
    showEarTraining(&WindowState::KeyExerciseSelected);
}

// The window, made afresh, shows the exercise asked for; some exercises bring a help topic.
void TRmainF::showEarTraining(bool WindowState::*request, std::optional<int> helpContext)
{
    // The pointer to member sets the one chosen flag; flags set by earlier requests are not
    // cleared here.
    ctx.state.windows.*request = true;
    if (helpContext)
        ctx.state.windows.EarTrainingHelpContext = *helpContext;
    // Without openers the flag is still set but no window opens.
    if (ctx.windowOpeners)
        ctx.windowOpeners->openEarTraining(ctx);
}

void TRmainF::mnuComposer_Click()
{
    if (ctx.windowOpeners)
        ctx.windowOpeners->openComposer(ctx);
}

void TRmainF::mnuPromemoria_Click()
{
    // Each dialog is modal and lives on the stack: exec blocks until it closes, and the dialog is
    // destroyed on return.
    frmOptions card(ctx);
    card.exec();
}

void TRmainF::mnuMidiTest_Click()
{
    frmMidiTest dialog(ctx);
    dialog.exec();
}

void TRmainF::mnuSs_Click()
{
    frmStrum chooser(ctx);
    chooser.exec();
}

void TRmainF::mnuVersione_Click()
{
    frmAbout dialog(ctx);
    dialog.exec();
}

void TRmainF::Nominote1_Click()
{
    ctx.state.language.EnglishNoteNames = false;
    Nominote1->setChecked(true);
    Nominote2->setChecked(false);
    // Indexed by answer number with slot 0 unused; the pair's ticks are swapped by hand above.
    const std::array<const char*, 8> captions{nullptr, "DO", "RE", "MI", "FA", "SOL", "LA", "SI"};
    for (int answer = 1; answer <= 7; ++answer)
        answerButtons[answer]->setText(QString::fromLatin1(captions[answer]));
}

void TRmainF::Nominote2_Click()
{
    ctx.state.language.EnglishNoteNames = true;
    Nominote2->setChecked(true);
    Nominote1->setChecked(false);
    const std::array<const char*, 8> captions{nullptr, "C", "D", "E", "F", "G", "A", "B"};
    for (int answer = 1; answer <= 7; ++answer)
        answerButtons[answer]->setText(QString::fromLatin1(captions[answer]));
}

void TRmainF::Suono1_Click()
{
    // Suono1 is ticked here, and Suono2_Click unticks it when the sound submenu opens.
    NoteSoundOn = false;
    Suono1->setChecked(true);
}

void TRmainF::Suono2_Click()
{
    NoteSoundOn = true;
    Suono1->setChecked(false);
}

void TRmainF::mnuPiano_Click()
{
    // The number goes both to the program state, which SaveLastSettings stores, and to
    // ProgramChange.
    ctx.state.instruments.CurrentInstrument = 0;
    ctx.midi.ProgramChange(0, 0);
}

void TRmainF::mnuOrgano_Click()
{
    ctx.state.instruments.CurrentInstrument = 16;
    ctx.midi.ProgramChange(16, 0);
}

void TRmainF::mnuIt_Click()
{
    switchLanguage(QStringLiteral("it"));
}

void TRmainF::mnuEn_Click()
{
    switchLanguage(QStringLiteral("en"));
}

// Only this window's texts change at once; every other window takes the new table when it
// next loads.
void TRmainF::switchLanguage(const QString& languageCode)
{
    // The table is chosen and stored under Language first, so ApplyLanguage below retexts this
    // window from the new table.
    ChooseLanguage(ctx, languageCode);
    ctx.settings.WriteRegString(QStringLiteral("Language"), languageCode);
    // Note-name captions and ticks are reapplied from the kept style.
    showNoteNameStyle();
    ApplyLanguage(ctx, this, QStringLiteral("TRmainF"));
    frmMetro->UpdateTempoTip();
    // The results frame is hidden because its lines were built with the old language's prefixes.
    frmRisultati->hide();
}

void TRmainF::showNoteNameStyle()
{
    // Goes through the click handlers, which set the flag again along with the ticks and the
    // answer-button captions.
    if (ctx.state.language.EnglishNoteNames)
        Nominote2_Click();
    else
        Nominote1_Click();
}

void TRmainF::mnuAiuto_Click()
{
    // Opens help at this window's HelpContextID.
    ShowHelp(ctx, HelpContextID);
}
