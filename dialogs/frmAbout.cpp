/*
 * Builds and runs the About box, a fixed 345×240 frameless dialog whose controls are all placed in
 * pixels on one DesignCanvas. The frame, clef, rule and four dots are painted Ornament widgets
 * that let mouse input through. The constructor builds the controls first and then runs Form_Load,
 * which paints the gradient, cuts the rounded mask, applies the language table if one exists and
 * fills the title and version labels. Esc and the OK button both close the window. Because the
 * window has no frame, showEvent centres it over the window it was opened from before it appears.
 */
#include "dialogs/frmAbout.h"

#include "Version.h"
#include "core/AppContext.h"
#include "core/ProgramState.h"
#include "platform/VirtualKeys.h"
#include "services/LanguageTable.h"
#include "services/ProgramTexts.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"
#include "ui/WindowLooks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <functional>

namespace {

constexpr int WindowWidth = 345;
constexpr int WindowHeight = 240;
constexpr int CornerSize = 22;
constexpr int EscapeKey = 27;
// Multiplying pixel sizes by this factor gives the canvas's twip units, so the canvas is built at
// exactly the window's pixel size.
constexpr double Twips = DesignCanvas::TwipsPerPixel;

const QColor InkColour(90, 42, 0);

// A decoration drawn with a painter; it takes no mouse input.
class Ornament : public QWidget {
public:
    using Paint = std::function<void(QPainter&, const QRectF&)>;

    // The paint function is kept and called on every repaint with the widget's whole rectangle.
    // Mouse events pass through to whatever lies beneath, so an ornament laid over the background
    // never takes a click.
    Ornament(QWidget* parent, Paint paint) : QWidget(parent), paint(std::move(paint))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, QRectF(rect()));
    }

private:
    Paint paint;
};

void drawFrame(QPainter& painter, const QRectF& area)
{
    // The partly transparent white lets the gradient show through the frame line.
    painter.setPen(QPen(QColor(255, 255, 255, 190), 1.5));
    // Inset by one pixel so the 1.5-pixel stroke is not clipped at the widget's edges.
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 14, 14);
}

// The treble clef of the music font, scaled to fill the area whatever the font's metrics.
void drawClef(QPainter& painter, const QRectF& area)
{
    QPainterPath clef;
    clef.addText(0, 0, QFont(QStringLiteral("Symbola"), 48), QString::fromUcs4(U"\U0001D11E"));
    const QRectF bounds = clef.boundingRect();
    // If the text gives no outline, the widths below would be zero and the scale would divide by
    // zero, so nothing is drawn then.
    if (bounds.isEmpty())
        return;
    // The smaller ratio keeps the clef's proportions. For example, an outline 20×50 in the 46×76
    // area gives min(2.3, 1.52) = 1.52, so the clef fills the height.
    const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    // The transforms apply to the path in reverse order: the outline's centre is moved to the
    // origin, scaled there, then moved onto the area's centre.
    painter.translate(area.center());
    painter.scale(scale, scale);
    painter.translate(-bounds.center());
    painter.fillPath(clef, InkColour);
}

void drawRule(QPainter& painter, const QRectF& area)
{
    // The ink colour at alpha 120 of 255, drawn as a faint one-pixel line through the area's
    // vertical middle.
    painter.setPen(QPen(QColor(InkColour.red(), InkColour.green(), InkColour.blue(), 120), 1));
    painter.drawLine(QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));
}

Ornament::Paint dot(QColor colour)
{
    // The colour is captured by value, so each dot keeps its own colour. The half-pixel inset
    // keeps the one-pixel outline, darker than the fill, inside the widget.
    return [colour](QPainter& painter, const QRectF& area) {
        painter.setPen(QPen(colour.darker(130), 1));
        painter.setBrush(colour);
        painter.drawEllipse(area.adjusted(0.5, 0.5, -0.5, -0.5));
    };
}

} // namespace

QString VersionLine(int major, int minor, int revision, const QString& suffix)
{
    // For example, 1, 2, 3 with suffix "b" gives "Vers. 1.2.3 - b".
    return QStringLiteral("Vers. %1.%2.%3 - ").arg(major).arg(minor).arg(revision) + suffix;
}

frmAbout::frmAbout(AppContext& context, QWidget* parent)
    : Form<QDialog>(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , ctx(context)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Informazioni sulla versione"));
    setFixedSize(WindowWidth, WindowHeight);
    // The controls must exist before Form_Load runs, because it writes into lblTitle, lblVersion
    // and frmBg.
    buildControls();
    Form_Load();
}

void frmAbout::buildControls()
{
    canvas = DesignCanvas::forWindow(this, WindowWidth * Twips, WindowHeight * Twips);

    // Created first so that every later sibling lies above it. Form_Load paints the gradient on
    // this widget.
    frmBg = named(new QWidget(canvas), "frmBg");
    canvas->placeInPixels(frmBg, QRect(0, 0, WindowWidth, WindowHeight));

    canvas->placeInPixels(named(new Ornament(canvas, drawFrame), "Shape1"), QRect(6, 6, 333, 228));
    canvas->placeInPixels(named(new Ornament(canvas, drawClef), "Image1"), QRect(16, 14, 46, 76));
    canvas->placeInPixels(named(new Ornament(canvas, drawRule), "Line1"), QRect(70, 62, 258, 3));
    const QColor dots[] = {{214, 84, 20}, {232, 120, 30}, {240, 156, 48}, {246, 190, 80}};
    // Four dots, each 2 pixels smaller than the last and 18 pixels apart, each centred in a
    // 14-pixel cell. For example, i = 2 gives size 10 and offset 2, so QRect(56, 213, 10, 10).
    for (int i = 0; i < 4; ++i) {
        const int size = 14 - 2 * i;
        canvas->placeInPixels(named(new Ornament(canvas, dot(dots[i])), QStringLiteral("Shape%1").arg(i + 2)),
            QRect(18 + i * 18 + (14 - size) / 2, 211 + (14 - size) / 2, size, size));
    }

    lblTitle = named(new QLabel(canvas), "lblTitle");
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(13);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setWordWrap(true);
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    canvas->placeInPixels(lblTitle, QRect(70, 12, 262, 48));

    lblVersion = named(new QLabel(QStringLiteral("Vers."), canvas), "lblVersion");
    canvas->placeInPixels(lblVersion, QRect(70, 67, 262, 18));

    for (QLabel* label : {lblTitle, lblVersion}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, InkColour);
        label->setPalette(palette);
        // Plain text, so the labels show a language table's strings literally, tags included.
        label->setTextFormat(Qt::PlainText);
    }

    Text2 = named(new QPlainTextEdit(canvas), "Text2");
    Text2->setReadOnly(true);
    Text2->setFrameShape(QFrame::NoFrame);
    QPalette textPalette = Text2->palette();
    // The half-transparent white base lets the background gradient show through the text box.
    textPalette.setColor(QPalette::Base, QColor(255, 255, 255, 150));
    textPalette.setColor(QPalette::Text, InkColour);
    Text2->setPalette(textPalette);
    QFont textFont = Text2->font();
    textFont.setPointSizeF(8);
    Text2->setFont(textFont);
    canvas->placeInPixels(Text2, QRect(16, 92, 313, 108));

    cmdOk = named(new QPushButton(QStringLiteral("OK"), canvas), "cmdOk");
    cmdOk->setDefault(true);
    canvas->placeInPixels(cmdOk, QRect(259, 206, 70, 24));
    connect(cmdOk, &QPushButton::clicked, this, &frmAbout::cmdOk_Click);
}

void frmAbout::Form_Load()
{
    DrawGradient(frmBg, 255, 191, 58, 255, 239, 154, QStringLiteral("ds"), QStringLiteral("i"));
    RitagliaForm();
    // The check is made once, and its result decides both whether the table is applied and which
    // language state the maker notice uses.
    const bool tableInUse = LanguageFileExists(ctx);
    if (tableInUse)
        ApplyLanguage(ctx, this, QStringLiteral("frmAbout"));
    // Without a table the box keeps the built-in Italian throughout, whatever language was chosen.
    const LanguageState builtIn;
    lblTitle->setText(QString::fromLatin1(version::ProgramTitle)
        + AboutMakerNotice(tableInUse ? ctx.state.language : builtIn));
    // The suffix always comes from the current language state, whether or not a table was found.
    lblVersion->setText(VersionLine(version::Major, version::Minor, version::Revision, ctx.state.language.Texts.VersionSuffix));
}

void frmAbout::RitagliaForm()
{
    // The mask clips both painting and mouse input to the rounded region; update() repaints with
    // the new shape.
    setMask(RoundedWindowRegion(WindowWidth, WindowHeight, CornerSize));
    update();
}

void frmAbout::Form_KeyDown(int keyCode, int)
{
    // Only the Esc code closes the window; the shift state is ignored.
    if (keyCode == EscapeKey)
        close();
}

void frmAbout::cmdOk_Click()
{
    close();
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // Escape goes through Form_KeyDown, with Qt's key turned into EscapeKey and the modifiers into
    // a shift state. It is not passed on to the base class; every other key is.
    if (event->key() == Qt::Key_Escape) {
        Form_KeyDown(EscapeKey, ShiftState(event->modifiers()));
        return;
    }
    Form::keyPressEvent(event);
}

void frmAbout::showEvent(QShowEvent* event)
{
    // A window without a frame gets no place from the window manager: centre it on the
    // window it was opened from.
    const QWidget* from = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    // Without a parent, the active window may be this box itself, and it is skipped. The screen's
    // available area is used then, or when there is no window at all.
    const QRect area = from && from != this ? from->frameGeometry() : screen()->availableGeometry();
    // rect() starts at the origin, so its centre is half the window's size, and this puts the
    // window's centre on the area's centre.
    move(area.center() - rect().center());
    Form::showEvent(event);
}
