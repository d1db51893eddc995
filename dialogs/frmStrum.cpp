/*
 * Builds and runs the instrument chooser, a frameless round-cornered window laid out in twips on a
 * DesignCanvas. The constructor builds the controls, then runs Form_Load at once. Form_Load fills
 * the list with programs 0 to 127, places the window and picks the preselected instrument. The
 * mode is worked out afresh on each call from the shared window flags. List1_Click then sends each
 * choice to the main instrument, the ear-training instrument or the composer host. Hover looks
 * share one control name in ctx.state.hover: each control's mouse move first puts back the look of
 * the others, then takes the name.
 */
#include "dialogs/frmStrum.h"

#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "dialogs/ChooserHosts.h"
#include "music/NoteNames.h"
#include "platform/VirtualKeys.h"
#include "services/ExerciseNotes.h"
#include "services/MidiOut.h"
#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/ControlEvents.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"
#include "ui/WindowLooks.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

// Fixed pixel size of the window; the canvas gets the same size in twips by multiplying by Twips.
constexpr int WindowWidth = 283;
constexpr int WindowHeight = 210;
constexpr int CornerSize = 22;
constexpr double Twips = DesignCanvas::TwipsPerPixel;

// Escape as VirtualKeyCode reports it.
constexpr int EscapeKey = 27;
constexpr int LeftButton = 1;
// Program changes go to channel 0. The test melody uses channel 1 outside the composer, and the
// voice's own channel inside it.
constexpr int InstrumentChannel = 0;
constexpr int TestChannel = 1;

// Where the chooser opens, from the top-left of the window it serves.
constexpr double BelowMainWindow = 900;
constexpr double RightOfMainWindow = 2600;
constexpr double BelowEarTrainingWindow = 400;

// Text colours, red in the low byte.
constexpr int ExitHoverColour = 255;
constexpr int PlayHoverColour = 40448;
constexpr int ButtonTextColour = 0xFF0000;

const QColor ChosenVoiceColour(0, 255, 0);
const QColor OtherVoiceColour(255, 0, 0);
const QColor InkColour(62, 74, 12);

const QString PlayCaption = QStringLiteral("Play");
const QString StopCaption = QStringLiteral("Stop");

// The voice words of the composer; the index is the voice's, its MIDI channel is index + 1.
const QStringList VoiceWords = {QStringLiteral("soprano"), QStringLiteral("contralto"),
    QStringLiteral("tenore"), QStringLiteral("basso")};

// Turns a twips distance into whole screen pixels, rounded to the nearest, for moving the window.
int pixels(double twips)
{
    return qRound(twips / Twips);
}

// A control showing a picture painted by a function, optionally framed by a single border.
// It takes clicks as a label button does.
class Picture : public ClickLabel {
public:
    using Paint = std::function<void(QPainter&, const QRectF&)>;

    Picture(QWidget* parent, Paint paint) : ClickLabel(parent), paint(std::move(paint))
    {
        // With a plain shadow, the Box shape set by showTestBorder draws as a single line.
        setFrameShadow(QFrame::Plain);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            paint(painter, QRectF(rect()));
        }
        ClickLabel::paintEvent(event);
    }

private:
    Paint paint;
};

// A symbol of the music font, scaled to fit the area and centred in it.
void drawSymbol(QPainter& painter, const QRectF& area, char32_t symbol, const QColor& colour)
{
    QPainterPath path;
    // The glyph is laid out at the origin at a fixed size; a font without it gives an empty path,
    // and then nothing is drawn.
    path.addText(0, 0, QFont(QStringLiteral("Symbola"), 48), QString::fromUcs4(&symbol, 1));
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty())
        return;
    // The smaller ratio keeps the glyph's proportions: bounds of 60 by 40 in a 30 by 30 area scale
    // by 0.5 to 30 by 20. The translations put the glyph's centre on the area's centre.
    const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    // Saving and restoring keeps each symbol's transform from reaching the next one.
    painter.save();
    painter.translate(area.center());
    painter.scale(scale, scale);
    painter.translate(-bounds.center());
    painter.fillPath(path, colour);
    painter.restore();
}

// Picks a sub-rectangle by fractions of the area: share of (0.5, 0.25, 0.2, 0.1) on a 100 by 200
// area at (10, 20) gives 20 by 20 at (60, 70).
QRectF share(const QRectF& area, double left, double top, double width, double height)
{
    return QRectF(area.left() + left * area.width(), area.top() + top * area.height(), width * area.width(),
        height * area.height());
}

// A card of instruments. Its upper part, violin and trumpet, stays in view when the voice
// panel covers the rest.
void drawInstruments(QPainter& painter, const QRectF& area)
{
    painter.setPen(QPen(QColor(255, 255, 255, 220), 1.2));
    painter.setBrush(QColor(255, 255, 255, 105));
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 9, 9);
    // The voice panel starts 930 twips into the 2250-twip-high picture, about 0.41 of its height.
    // The violin box ends at 0.40 and the trumpet at 0.36, so both stay above it.
    drawSymbol(painter, share(area, 0.06, 0.04, 0.44, 0.36), U'\U0001F3BB', InkColour);
    drawSymbol(painter, share(area, 0.50, 0.08, 0.44, 0.28), U'\U0001F3BA', InkColour);
    drawSymbol(painter, share(area, 0.08, 0.48, 0.40, 0.26), U'\U0001F3B8', InkColour);
    drawSymbol(painter, share(area, 0.52, 0.47, 0.40, 0.28), U'\U0001F3B7', InkColour);
    drawSymbol(painter, share(area, 0.14, 0.79, 0.72, 0.17), U'\U0001F3B9', InkColour);
}

// The voice panel lies on the lower part of the instruments card and hides it.
void drawPanel(QPainter& painter, const QRectF& area)
{
    painter.setPen(QPen(QColor(255, 255, 255, 220), 1.2));
    painter.setBrush(QColor(250, 250, 214));
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 9, 9);
}

// The face of a label button: the label's text lies on it.
void drawButtonFace(QPainter& painter, const QRectF& area)
{
    QLinearGradient face(area.topLeft(), area.bottomLeft());
    face.setColorAt(0, QColor(255, 255, 250));
    face.setColorAt(1, QColor(226, 232, 196));
    painter.setPen(QPen(QColor(128, 138, 70), 1));
    painter.setBrush(face);
    // Insetting by half a pixel puts the one-pixel outline on pixel centres, so antialiasing keeps
    // it sharp.
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

// A round button with a loudspeaker.
void drawSpeaker(QPainter& painter, const QRectF& area)
{
    const QRectF disc = area.adjusted(2, 2, -2, -2);
    QLinearGradient face(disc.topLeft(), disc.bottomLeft());
    face.setColorAt(0, QColor(255, 255, 250));
    face.setColorAt(1, QColor(226, 232, 196));
    painter.setPen(QPen(QColor(128, 138, 70), 1));
    painter.setBrush(face);
    painter.drawEllipse(disc);
    drawSymbol(painter, disc.adjusted(disc.width() * 0.2, disc.height() * 0.24, -disc.width() * 0.16,
                            -disc.height() * 0.24),
        U'\U0001F50A', InkColour);
}

template <class Label>
Label* label(const QString& name, const QString& text, QWidget* parent, double pointSize, bool bold)
{
    // Captions are plain text, so a name is never read as markup. Each label is centred and gets
    // its own point size and weight.
    auto* made = named(new Label(text, parent), name);
    made->setTextFormat(Qt::PlainText);
    made->setAlignment(Qt::AlignCenter);
    QFont font = made->font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    made->setFont(font);
    return made;
}

// Finds the main window among the top-level widgets by its object name, or gives nullptr when none
// is open.
QWidget* mainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("TRmainF"))
            return w;
    }
    return nullptr;
}

} // namespace

frmStrum::frmStrum(AppContext& context, QWidget* parent)
    : Form<QDialog>(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , ctx(context)
{
    setObjectName(QStringLiteral("frmStrum"));
    setWindowTitle(QStringLiteral("TemplateShape"));
    setFixedSize(WindowWidth, WindowHeight);
    buildControls();
    // Loading happens during construction, before the window is ever shown.
    Form_Load();
}

void frmStrum::buildControls()
{
    using control_events::OnMouseDown;
    using control_events::OnMouseMove;

    canvas = DesignCanvas::forWindow(this, WindowWidth * Twips, WindowHeight * Twips);
    OnMouseMove(canvas, [this] { Form_MouseMove(); });
    // The press position is turned into twips before Form_MouseDown receives it, which only looks
    // at the button.
    OnMouseDown(canvas, [this](int button, int shift, QPointF position) {
        const QPointF at = canvas->pixelsToTwips(position);
        Form_MouseDown(button, shift, at.x(), at.y());
    });

    List1 = named(new QListWidget(canvas), "List1");
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont listFont = List1->font();
    listFont.setPointSizeF(8);
    List1->setFont(listFont);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvas->place(List1, 120, 180, 2640, 2790);
    // Any change of the current row applies the choice, whether a click or selectInstrument made
    // it. Setting the row it already has emits nothing.
    connect(List1, &QListWidget::currentRowChanged, this, &frmStrum::List1_Click);
    // Mouse moves over the items arrive at the viewport, not at the list itself.
    OnMouseMove(List1->viewport(), [this] { List1_MouseMove(); });

    Image1 = named(new Picture(canvas, drawInstruments), "Image1");
    canvas->place(Image1, 2850, 180, 1245, 2250);
    OnMouseMove(Image1, [this] { Image1_MouseMove(); });

    frmVoci = named(new Picture(canvas, drawPanel), "frmVoci");
    // The panel shows only in composer mode, from showVoicePanel.
    frmVoci->hide();
    // It leaves the violin and the trumpet in view above it.
    canvas->place(frmVoci, 2850, 1110, 1245, 1320);

    // Each label button is a painted face with a clickable label of the same size on it; the
    // ClickLabel pointer is kept so its clicked signal can be connected.
    cmdPlaybg = named(new Picture(frmVoci, drawButtonFace), "cmdPlaybg");
    canvas->place(cmdPlaybg, 172, 30, 900, 330);
    auto* playLabel = label<ClickLabel>("cmdPlaySstru", PlayCaption, cmdPlaybg, 9, true);
    cmdPlaySstru = playLabel;
    canvas->place(cmdPlaySstru, 0, 0, 900, 330);
    connect(playLabel, &ClickLabel::clicked, this, &frmStrum::cmdPlaySstru_Click);
    OnMouseMove(cmdPlaySstru, [this] { cmdPlaySstru_MouseMove(); });

    bgVoci = named(new QWidget(frmVoci), "bgVoci");
    canvas->place(bgVoci, 0, 420, 1245, 900);
    OnMouseMove(bgVoci, [this] { bgVoci_MouseMove(); });
    const QString voiceLetters[] = {QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("T"), QStringLiteral("B")};
    // These are the first tips; showVoicePanel replaces those of voices 1 to 3 with the language's
    // texts.
    const QString voiceTips[] = {QStringLiteral(" Soprano "), QStringLiteral("Clicca per inserire il contralto"),
        QStringLiteral("Clicca per inserire il tenore"), QStringLiteral("Clicca per inserire il basso")};
    for (int i = 0; i < int(VoceAttiva.size()); ++i) {
        auto* voice = label<ClickLabel>(ElementName("VoceAttiva", i), voiceLetters[i], bgVoci, 8, true);
        VoceAttiva[i] = voice;
        voice->setToolTip(voiceTips[i]);
        SetBackColour(voice, OtherVoiceColour);
        // Voice letters sit 285 twips apart: their left edges are 75, 360, 645 and 930, each 240
        // wide.
        canvas->place(voice, 75 + i * 285, 60, 240, 255);
        connect(voice, &ClickLabel::clicked, this, [this, i] { VoceAttiva_Click(i); });
    }
    lblVoceAttiva = label<QLabel>("lblVoceAttiva", QString(), bgVoci, 7, false);
    // Three lines: a voice's tooltip breaks into as many at this width.
    lblVoceAttiva->setWordWrap(true);
    canvas->place(lblVoceAttiva, 45, 345, 1155, 525);

    auto* testImage = named(new Picture(canvas, drawSpeaker), "cmdTest");
    // Stored as a QFrame so showTestBorder can switch its frame shape.
    cmdTest = testImage;
    cmdTest->setToolTip(QStringLiteral(" Test "));
    canvas->place(cmdTest, 2910, 2520, 450, 450);
    connect(testImage, &ClickLabel::clicked, this, &frmStrum::cmdTest_Click);
    OnMouseMove(cmdTest, [this] { cmdTest_MouseMove(); });

    cmdEscibg = named(new Picture(canvas, drawButtonFace), "cmdEscibg");
    canvas->place(cmdEscibg, 3420, 2565, 660, 375);
    auto* exitLabel = label<ClickLabel>("cmdEsci", QStringLiteral("O K"), cmdEscibg, 9, true);
    cmdEsci = exitLabel;
    canvas->place(cmdEsci, 0, 0, 660, 375);
    connect(exitLabel, &ClickLabel::clicked, this, &frmStrum::cmdEsci_Click);
    OnMouseMove(cmdEsci, [this] { cmdEsci_MouseMove(); });

    // This is the resting text colour that switchOffLook puts back.
    for (QLabel* button : {cmdEsci, cmdPlaySstru})
        SetForeColour(button, ColorFromBgr(ButtonTextColour));
    // Only the window's own background takes the mouse moves and presses its controls leave.
    QWidget* const controls[] = {Image1, frmVoci, cmdTest, cmdEscibg};
    for (QWidget* control : controls)
        control->setAttribute(Qt::WA_NoMousePropagation);
}

void frmStrum::Form_Load()
{
    // Other windows read this flag while the chooser is open; Form_Unload clears it again.
    ctx.state.windows.InstrumentChooserOpen = true;
    ctx.state.hover.HoverActive = false;
    RitagliaForm();
    DrawGradient(this, 191, 255, 0, 255, 255, 0, QStringLiteral("ds"), QStringLiteral("i"));
    // Row index equals program number, which selectInstrument and List1_Click both rely on.
    for (int program = 0; program < 128; ++program)
        List1->addItem(QString::number(program) + QStringLiteral(" - ") + GetInstrumentName(program));
    // From here on the list has no current item until one is chosen: focus alone must not
    // pick the first instrument.
    List1->setCurrentIndex(QModelIndex());
    // The window first goes beside the main window; ear-training mode then changes only its
    // height.
    placeBesideOpener();
    switch (mode()) {
    case Mode::Composer:
        showVoicePanel();
        break;
    case Mode::EarTraining:
        if (EarTrainingForChooser* window = earTraining())
            move(x(), window->Top() + pixels(BelowEarTrainingWindow));
        selectInstrument(ctx.state.instruments.EarTrainingInstrument);
        break;
    case Mode::Main:
        selectInstrument(ctx.state.instruments.CurrentInstrument);
        break;
    }
}

void frmStrum::RitagliaForm()
{
    // Clips the window to the rounded region; the repaint shows the new shape.
    setMask(RoundedWindowRegion(WindowWidth, WindowHeight, CornerSize));
    update();
}

frmStrum::Mode frmStrum::mode() const
{
    // Ear training is tested first, so it wins when both it and the composer are flagged open.
    if (ctx.state.windows.EarTrainingOpen)
        return Mode::EarTraining;
    if (ctx.state.windows.ComposerOpen)
        return Mode::Composer;
    return Mode::Main;
}

ComposerForChooser* frmStrum::composer() const
{
    // Gives nullptr outside composer mode; callers treat that as having no host.
    return mode() == Mode::Composer ? ctx.chooserComposer : nullptr;
}

EarTrainingForChooser* frmStrum::earTraining() const
{
    return mode() == Mode::EarTraining ? ctx.chooserEarTraining : nullptr;
}

// Without a main window the window system centres the chooser.
void frmStrum::placeBesideOpener()
{
    if (const QWidget* main = mainWindow())
        move(main->x() + pixels(RightOfMainWindow), main->y() + pixels(BelowMainWindow));
}

void frmStrum::showVoicePanel()
{
    DrawGradient(bgVoci, 255, 239, 154, 255, 191, 58, QStringLiteral("ds"), QStringLiteral("i"));
    const MessageTexts& texts = ctx.state.language.Texts;
    // Voice 0 keeps its first tip " Soprano "; only the other three are replaced.
    VoceAttiva[1]->setToolTip(texts.ContraltoVoiceTip);
    VoceAttiva[2]->setToolTip(texts.TenoreVoiceTip);
    VoceAttiva[3]->setToolTip(texts.BassoVoiceTip);
    frmVoci->show();
    ComposerForChooser* host = composer();
    if (!host)
        return;
    VoceAttiva[1]->setText(host->VoceAttivaCaption(1));
    // The host's voice word is looked up in VoiceWords: "tenore" gives 2, and so
    // VoceAttiva_Click(2). An unknown word gives -1, so no voice is chosen and the list stays
    // without a choice.
    const int voice = VoiceWords.indexOf(host->VoceAtt());
    if (voice >= 0)
        VoceAttiva_Click(voice);
}

// Choosing an item runs List1_Click, also when it is already the chosen one. A program
// outside the list (a damaged setting or melody file) leaves nothing chosen and sends nothing.
void frmStrum::selectInstrument(int program)
{
    // The list holds 128 rows, so program 200 or -1 clears both the current item and the
    // selection.
    if (program < 0 || program >= List1->count()) {
        List1->setCurrentIndex(QModelIndex());
        List1->clearSelection();
        return;
    }
    if (List1->currentRow() == program)
        List1_Click();
    else
        List1->setCurrentRow(program);
    List1->scrollToItem(List1->item(program), QAbstractItemView::PositionAtCenter);
}

void frmStrum::List1_Click()
{
    // Gives -1 while no item is current, for example after selectInstrument cleared the list; then
    // nothing happens.
    const int program = List1->currentRow();
    if (program < 0)
        return;
    switch (mode()) {
    case Mode::EarTraining:
        ctx.state.instruments.EarTrainingInstrument = program;
        ctx.midi.ProgramChange(program, InstrumentChannel);
        if (EarTrainingForChooser* window = earTraining(); window && ctx.state.windows.PitchExerciseSelected)
            window->SaveLastIntoSup();
        break;
    case Mode::Composer:
        if (ComposerForChooser* host = composer())
            host->SceltaStrum(program);
        break;
    case Mode::Main:
        ctx.state.instruments.CurrentInstrument = program;
        ctx.midi.ProgramChange(program, InstrumentChannel);
        break;
    }
}

void frmStrum::VoceAttiva_Click(int Index)
{
    ComposerForChooser* host = composer();
    // Only indices 0 to 3 with a composer host do anything.
    if (!host || Index < 0 || Index >= int(VoceAttiva.size()))
        return;
    // The voice word is set before the instrument is picked. The List1_Click that follows
    // therefore reaches the host after setVoceAtt. The StrumS, StrumC, StrumT, StrumB order
    // matches VoiceWords.
    host->setVoceAtt(VoiceWords[Index]);
    const int programs[] = {host->StrumS(), host->StrumC(), host->StrumT(), host->StrumB()};
    selectInstrument(programs[Index]);
    for (int i = 0; i < int(VoceAttiva.size()); ++i)
        SetBackColour(VoceAttiva[i], i == Index ? ChosenVoiceColour : OtherVoiceColour);
    host->VoceAttiva_Click(Index);
    // The info line repeats the chosen voice's tooltip.
    lblVoceAttiva->setText(VoceAttiva[Index]->toolTip());
}

void frmStrum::cmdTest_Click()
{
    if (mode() != Mode::Composer) {
        PlayTestMelody(ctx, TestChannel);
        return;
    }
    ComposerForChooser* host = composer();
    // While composer playback runs (the caption reads "Stop"), the speaker does nothing.
    if (!host || cmdPlaySstru->text() == StopCaption)
        return;
    // A voice's channel is its index plus one: soprano plays on 1, basso on 4.
    const int voice = VoiceWords.indexOf(host->VoceAtt());
    if (voice >= 0)
        PlayTestMelody(ctx, voice + 1);
}

// The composer's playback runs inside this call; a second click, reading "Stop", stops it.
void frmStrum::cmdPlaySstru_Click()
{
    ComposerForChooser* host = composer();
    // With no notes to play, the caption is not switched and the host is not called.
    if (!host || host->NoteAtValString().isEmpty())
        return;
    // "Play" becomes "Stop"; any other caption becomes "Play". ShowPlaybackEnded puts "Play" back
    // when playback ends by itself.
    cmdPlaySstru->setText(cmdPlaySstru->text() != PlayCaption ? PlayCaption : StopCaption);
    host->cmdPlay_Click();
}

void frmStrum::ShowPlaybackEnded()
{
    cmdPlaySstru->setText(PlayCaption);
}

void frmStrum::cmdEsci_Click()
{
    // close goes through Form_Unload, which may refuse.
    close();
}

void frmStrum::Form_KeyDown(int keyCode, int)
{
    if (keyCode == EscapeKey)
        close();
}

void frmStrum::Form_Unload(int& cancel)
{
    if (cmdPlaySstru->text() == StopCaption) {
        // Closing is refused while playback runs, so the window stays until "Play" is shown again.
        cancel = 1;
        return;
    }
    ctx.state.windows.InstrumentChooserOpen = false;
    ctx.state.hover.HoverActive = false;
}

void frmStrum::Form_MouseDown(int button, int, double, double)
{
    if (button != LeftButton)
        return;
    // The window system does the drag. There is no window handle before the window is first shown.
    if (QWindow* handle = windowHandle())
        handle->startSystemMove();
}

void frmStrum::showTestBorder(bool on)
{
    // With the plain shadow set in Picture, Box gives a single-line border.
    cmdTest->setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
}

void frmStrum::switchOffLook(const char* controlName)
{
    QString& hovered = ctx.state.hover.HoverControlName;
    const QLatin1String name(controlName);
    // The comparison ignores case. A control that does not hold the hover look is left alone, so
    // calling this for any control is harmless.
    if (hovered.compare(name, Qt::CaseInsensitive) != 0)
        return;
    if (name == QLatin1String("cmdTest"))
        showTestBorder(false);
    else if (name == QLatin1String("cmdEsci"))
        SetLabelButtonHover(ctx.state.hover, cmdEscibg, cmdEsci, QStringLiteral("out"), ButtonTextColour);
    else if (name == QLatin1String("cmdPlaySstru"))
        SetLabelButtonHover(ctx.state.hover, cmdPlaybg, cmdPlaySstru, QStringLiteral("out"), ButtonTextColour);
    // The name is cleared only after the look was put back.
    hovered.clear();
}

// A control taking the hover look first puts back the one that showed it, in case the mouse
// went straight from one to the other.
void frmStrum::cmdEsci_MouseMove()
{
    switchOffLook("cmdTest");
    switchOffLook("cmdPlaySstru");
    ctx.state.hover.HoverControlName = QStringLiteral("cmdEsci");
    SetLabelButtonHover(ctx.state.hover, cmdEscibg, cmdEsci, QStringLiteral("over"), ExitHoverColour);
}

void frmStrum::cmdPlaySstru_MouseMove()
{
    switchOffLook("cmdTest");
    switchOffLook("cmdEsci");
    ctx.state.hover.HoverControlName = QStringLiteral("cmdPlaySstru");
    SetLabelButtonHover(ctx.state.hover, cmdPlaybg, cmdPlaySstru, QStringLiteral("over"), PlayHoverColour);
}

void frmStrum::cmdTest_MouseMove()
{
    switchOffLook("cmdEsci");
    switchOffLook("cmdPlaySstru");
    ctx.state.hover.HoverControlName = QStringLiteral("cmdTest");
    showTestBorder(true);
}

void frmStrum::Form_MouseMove()
{
    switchOffLook("cmdTest");
    switchOffLook("cmdEsci");
    switchOffLook("cmdPlaySstru");
    // The background clears the name even if it holds one that none of the three matches.
    ctx.state.hover.HoverControlName.clear();
}

void frmStrum::bgVoci_MouseMove()
{
    // The test border goes off every time; the play look goes off only if it holds the hover.
    showTestBorder(false);
    switchOffLook("cmdPlaySstru");
}

void frmStrum::Image1_MouseMove()
{
    switchOffLook("cmdPlaySstru");
    switchOffLook("cmdEsci");
}

void frmStrum::List1_MouseMove()
{
    switchOffLook("cmdEsci");
}

void frmStrum::keyPressEvent(QKeyEvent* event)
{
    const int keyCode = VirtualKeyCode(*event);
    Form_KeyDown(keyCode, ShiftState(event->modifiers()));
    // Escape is kept from the base class, so QDialog's own Escape handling does not run on top of
    // Form_KeyDown's close.
    if (keyCode != EscapeKey)
        Form::keyPressEvent(event);
}
