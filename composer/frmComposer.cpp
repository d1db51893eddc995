#include "composer/frmComposer.h"

#include "composer/ComposerControls.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "music/NoteNames.h"
#include "platform/Dialogs.h"
#include "services/Help.h"
#include "services/LanguageCatalogue.h"
#include "services/LanguageTable.h"
#include "services/MidiOut.h"
#include "services/SettingsStore.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"
#include "ui/DesignCanvas.h"
#include "ui/ImageToolbar.h"
#include "ui/NamedControl.h"
#include "ui/StaffBackdrop.h"
#include "ui/WindowLooks.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace composer_controls;
using namespace control_events;
using language_catalogue::mainWindowCaption;
using language_catalogue::mainWindowToolTip;

frmComposer::frmComposer(AppContext& context, QWidget* parent)
    : Form<QDialog>(parent)
    , ctx(context)
    , playback(score, *this, context.clock, context.midi)
    , piano(context.midi, [this](int note, bool lit) { ShowPlayedKey(note, lit ? 1 : 0); })
{
    setObjectName(QStringLiteral("frmComposer"));
    setWindowTitle(QStringLiteral("Composizione Melodie/Armonie"));
    buildControls();
    buildFileArea();
    BindHelpKey(this, ctx, [] { return HelpContextID; });
    Form_Load();

    ResizeToDesignSize(this);
}

frmComposer::~frmComposer()
{
    if (ctx.chooserComposer == this)
        ctx.chooserComposer = nullptr;
}

// --- building ---------------------------------------------------------------------------

void frmComposer::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    canvas = DesignCanvas::forWindow(this, WindowWidth * DesignCanvas::TwipsPerPixel,
        WindowHeight * DesignCanvas::TwipsPerPixel);
    SetBackColour(canvas, WindowColour);
    treatAsBackground(canvas);

    // the staff of the background runs along the band where the bookmarks and the browser open
    constexpr double Twips = DesignCanvas::TwipsPerPixel;
    background = named(new StaffBackdrop(WindowColour, QSizeF(WindowWidth * Twips, WindowHeight * Twips),
                           670 * Twips, canvas), "Img");
    Place(canvas, background, {0, 0, WindowWidth, WindowHeight});
    treatAsBackground(background);

    buildMenus();
    buildToolbar();
    buildEntryControls();
    buildVoices();
    buildPlayback();
    buildEditing();
    buildBookmarks();
    buildBrowser();
    buildKeyboard();
    connectKeyboard();
    connectRanges();
    connectStepEditing();
    wirePlayback();
    wireMixer();
    wireMetronome();
}

void frmComposer::treatAsBackground(QWidget* control)
{
    OnMouseMove(control, [this] { Form_MouseMove(); });
    OnMouseDown(control, [this, control](int button, int shift, QPointF position) {
        const QPointF inWindow = control->mapTo(this, position.toPoint());
        Form_MouseDown(button, shift, inWindow.x(), inWindow.y());
    });
}

void frmComposer::paintGradients()
{
    DrawGradient(pictCi, 255, 143, 106, 255, 255, 0, QStringLiteral("ab"), QStringLiteral("d2"));
    toolbar->paintHandle();
}

// --- load, activation, unload -----------------------------------------------------------

void frmComposer::Form_Load()
{
    if (LanguageFileExists(ctx))
        ApplyLanguage(ctx, this, QStringLiteral("frmComposer"));
    ctx.state.windows.ComposerOpen = true;
    ctx.chooserComposer = this;

    // The main window, open under this one, names the two instrument presets.
    mnuPiano->setText(mainWindowCaption(QStringLiteral("mnuPiano")).value_or(QString()));
    mnuOrgano->setText(mainWindowCaption(QStringLiteral("mnuOrgano")).value_or(QString()));
    mnuPianoCont->setText(mnuPiano->text());
    mnuOrganoCont->setText(mnuOrgano->text());
    cmdDelete->setText(cmdDelBm->text());

    loadEntryState();
    loadMelodyFolder();

    ClearScore();
    score.VoceAtt = Soprano;

    sendInstrumentToAll(ctx.state.instruments.CurrentInstrument);

    Semitoni = 0;
    lblSemitoni->setText(QStringLiteral("0"));

    Pulsazioni->setCurrentText(QStringLiteral("2"));
    DurataPulsazioni->setCurrentText(QStringLiteral("4"));
    BarAccents = QStringLiteral("ab");
    BeatUnit = 1;
    LastBeatIndex = 1;
    StartBeatIndex = 0;
    MetroOn = false;

    paintGradients();
    CloseButtonColor = BackColour(cmdCm);
    toolbar->button(2)->setToolTip(mainWindowToolTip(QStringLiteral("ToolButton5")).value_or(QString()));
    toolbar->button(6)->setToolTip(mainWindowToolTip(QStringLiteral("ToolButton7")).value_or(QString()));
}

// "LastDir" names the folder the composer showed when it last closed; without it the demo
// melodies are shown. A folder written without its final "/" still gets one, so that a
// melody's name is never glued to the folder's.
void frmComposer::loadMelodyFolder()
{
    QString folder = ctx.settings.ReadRegString(QStringLiteral("LastDir"));
    if (folder.isEmpty())
        folder = ctx.programPath(QStringLiteral("Melodie/Demo/"));
    else if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    ctx.state.folders.MelodyFolder = folder;
}

void frmComposer::Form_Activate()
{
    tickNoteNameItems();
    cmdInsNota->setFocus();
    KeyboardBaseNote = 48;
}

void frmComposer::Form_Unload(int& cancel)
{
    // A running playback keeps the window open whatever the answer would be, so it is
    // tested before the question is asked.
    if (isPlaying()) {
        cancel = 1;
        return;
    }
    if (!lblModificato->isHidden() && !ctx.dialogs.askYesNo(ctx.state.language.Texts.MsgDiscardChanges)) {
        cancel = 1;
        return;
    }
    Form_Deactivate();
    ctx.settings.WriteRegString(QStringLiteral("LastDir"), ctx.state.folders.MelodyFolder);
    ctx.midi.ProgramChange(ctx.state.instruments.CurrentInstrument, 0);
    ctx.state.windows.ComposerOpen = false;
    if (ctx.chooserComposer == this)
        ctx.chooserComposer = nullptr;
    putBackHoverLook();
    ctx.state.hover.HoverControlName.clear();
}

// Enter that no control took (typed in a range box, say) does nothing. A dialog would press
// its default button with it, a button of Qt's own choosing, such as a note value, changing the
// entry behind the user's back. The focused button still takes Enter itself, so Enter on
// "Ins. Nota" inserts.
void frmComposer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    Form<QDialog>::keyPressEvent(event);
}

void frmComposer::Form_MouseDown(int button, int, double x, double y)
{
    if (button == 2)
        mnuContestuale2->popup(mapToGlobal(QPointF(x, y).toPoint()));
}

// --- what the instrument chooser uses ---------------------------------------------------

QString frmComposer::NoteAtValString() const
{
    return score.voices[Soprano].NoteAtValString;
}

QString frmComposer::VoceAtt() const
{
    return VoiceWord(score.VoceAtt);
}

void frmComposer::setVoceAtt(const QString& voice)
{
    if (const std::optional<VoiceIndex> index = VoiceOfWord(voice))
        score.VoceAtt = *index;
}

QString frmComposer::VoceAttivaCaption(int index) const
{
    if (index < 0 || index >= int(VoceAttiva.size()))
        return {};
    return VoceAttiva[size_t(index)]->text();
}
