#include "composer/frmComposer.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "composer/ComposerControls.h"
#include "platform/Dialogs.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"
#include "ui/DesignCanvas.h"
#include "services/Help.h"
#include "services/LanguageCatalogue.h"
#include "services/LanguageTable.h"
#include "services/MidiOut.h"
#include "music/NoteNames.h"
#include "services/SettingsStore.h"
#include "ui/WindowLooks.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace composer_controls;
using namespace control_events;
using language_catalogue::mainWindowCaption;
using language_catalogue::mainWindowToolTip;

namespace {

// The window's background: its colour darkening a little towards the keyboard, with a faint
// staff and a phrase of notes along the band where the bookmarks and the browser open.
class BackgroundPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient ramp(0, 0, 0, height());
        ramp.setColorAt(0, WindowColour.lighter(106));
        ramp.setColorAt(1, WindowColour.darker(108));
        painter.fillRect(rect(), ramp);

        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(width() / WindowWidth, height() / WindowHeight);
        const QColor faint(255, 255, 255, 150);
        const double spacing = 12;
        const double bottomLine = 660;
        painter.setPen(QPen(faint, 1.2));
        for (int line = 0; line < 5; ++line)
            painter.drawLine(QPointF(20, bottomLine - line * spacing), QPointF(WindowWidth - 20, bottomLine - line * spacing));
        painter.setPen(Qt::NoPen);
        painter.setBrush(faint);
        const int steps[] = {2, 4, 6, 5, 4, 3, 4, 6, 8, 7, 6, 5, 7, 9, 8, 6, 4, 5, 3, 2, 1, 2, 4, 3, 2, 0};
        const double gap = (WindowWidth - 120) / std::size(steps);
        for (size_t i = 0; i < std::size(steps); ++i) {
            const double x = 80 + i * gap;
            const double y = bottomLine - steps[i] * spacing / 2;
            painter.save();
            painter.translate(x, y);
            painter.rotate(-20);
            painter.drawEllipse(QPointF(0, 0), spacing * 0.68, spacing * 0.48);
            painter.restore();
            painter.fillRect(QRectF(x + spacing * 0.55, y - 3.2 * spacing, 1.4, 3.2 * spacing), faint);
        }
    }
};

} // namespace

frmComposer::frmComposer(AppContext& context, QWidget* parent)
    : Form<QDialog>(parent)
    , ctx(context)
    , playback(score, *this, context.clock, context.midi)
{
    setObjectName(QStringLiteral("frmComposer"));
    setWindowTitle(QStringLiteral("Composizione Melodie/Armonie"));
    buildControls();
    BindHelpKey(this, ctx, [] { return HelpContextID; });
    Form_Load();

    resize(sizeHint());
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        resize(size().boundedTo(available.size()));
        move(available.center() - rect().center());
    }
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
    canvas = new DesignCanvas(WindowWidth * DesignCanvas::TwipsPerPixel, WindowHeight * DesignCanvas::TwipsPerPixel, this);
    canvas->setObjectName(QStringLiteral("canvas"));
    SetBackColour(canvas, WindowColour);
    layout->addWidget(canvas);
    treatAsBackground(canvas);

    background = new BackgroundPicture(canvas);
    background->setObjectName(QStringLiteral("Img"));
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
    paintToolbarHandle(false);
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
    ToolButton[2]->setToolTip(mainWindowToolTip(QStringLiteral("ToolButton5")).value_or(QString()));
    ToolButton[6]->setToolTip(mainWindowToolTip(QStringLiteral("ToolButton7")).value_or(QString()));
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
    ctx.settings.WriteRegString(QStringLiteral("LastDir"), ctx.state.folders.MelodyFolder);
    ctx.midi.ProgramChange(ctx.state.instruments.CurrentInstrument, 0);
    ctx.state.windows.ComposerOpen = false;
    if (ctx.chooserComposer == this)
        ctx.chooserComposer = nullptr;
    putBackHoverLook();
    ctx.state.hover.HoverControlName.clear();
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
