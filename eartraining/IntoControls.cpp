/*
 * Creates and styles the widgets the exercise frames are built from. Each maker creates a Qt
 * widget under the given parent, or under the design canvas when none is given, sets its font,
 * colours and frame, and then passes it to place. place names the widget and positions it on the
 * canvas at a rectangle in design units. raisedLabel, answerToggle and modeLabel are built on
 * clickLabel. The free helpers read and write a text box's base colour and pad a caption with
 * spaces.
 */
#include "eartraining/IntoControls.h"

#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/DesignCanvas.h"
#include "ui/NamedControl.h"

#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

namespace {

QFont FontOf(int pointSize, bool bold)
{
    QFont font;
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

QWidget* IntoControls::parentOr(QWidget* parent) const
{
    // Top-level frames are made with a null parent, so they land on the canvas.
    return parent ? parent : &canvas;
}

template <class Control>
Control* IntoControls::place(Control* control, const QString& name, const QRectF& at)
{
    named(control, name);
    // The canvas receives the rectangle's four numbers as they stand.
    canvas.place(control, at.left(), at.top(), at.width(), at.height());
    return control;
}

QLabel* IntoControls::label(
    QWidget* parent, const QString& name, const QString& caption, const QRectF& at, int pointSize, bool bold)
{
    // Every plain label is centred. Its font comes from FontOf, with the point size and weight
    // passed in.
    auto* control = new QLabel(caption, parentOr(parent));
    control->setFont(FontOf(pointSize, bold));
    control->setAlignment(Qt::AlignCenter);
    return place(control, name, at);
}

ClickLabel* IntoControls::clickLabel(
    QWidget* parent, const QString& name, const QString& caption, const QRectF& at, int pointSize, bool bold)
{
    auto* control = new ClickLabel(caption, parentOr(parent));
    control->setFont(FontOf(pointSize, bold));
    control->setAlignment(Qt::AlignCenter);
    // The pointing-hand cursor marks the label as clickable, unlike a plain label.
    control->setCursor(Qt::PointingHandCursor);
    return place(control, name, at);
}

QPushButton* IntoControls::button(QWidget* parent, const QString& name, const QString& caption, const QRectF& at)
{
    auto* control = new QPushButton(caption, parentOr(parent));
    control->setFont(FontOf(10, true));
    return place(control, name, at);
}

QFrame* IntoControls::frame(QWidget* parent, const QString& name, const QRectF& at, const QColor& back)
{
    auto* control = new QFrame(parentOr(parent));
    control->setFrameShape(QFrame::StyledPanel);
    SetBackColour(control, back);
    return place(control, name, at);
}

ClickLabel* IntoControls::strip(QWidget* parent, const QString& name, const QRectF& at, const QColor& back)
{
    // A strip is a ClickLabel with no caption, so only its background shows.
    auto* control = new ClickLabel(parentOr(parent));
    control->setCursor(Qt::PointingHandCursor);
    SetBackColour(control, back);
    return place(control, name, at);
}

QScrollBar* IntoControls::scrollBar(QWidget* parent, const QString& name, const QRectF& at, int min, int max, int value)
{
    auto* control = new QScrollBar(Qt::Horizontal, parentOr(parent));
    // The range is set before the value so the value is clamped into the new range.
    control->setRange(min, max);
    control->setValue(value);
    return place(control, name, at);
}

QTextEdit* IntoControls::textBox(QWidget* parent, const QString& name, const QRectF& at, const QColor& back)
{
    auto* control = new QTextEdit(parentOr(parent));
    // The box is read-only and unfocusable, with no wrap and no scroll bars, so it shows text
    // without taking input.
    control->setReadOnly(true);
    control->setFont(FontOf(7, true));
    control->setLineWrapMode(QTextEdit::NoWrap);
    control->document()->setDocumentMargin(1);
    control->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    control->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    control->setFrameShape(QFrame::Box);
    control->setFocusPolicy(Qt::NoFocus);
    // Its background comes from the palette's Base role, the role QTextEdit paints its text area
    // with.
    SetTextBoxColour(control, back);
    return place(control, name, at);
}

ClickLabel* IntoControls::raisedLabel(QWidget* parent, const QString& name, const QString& caption, const QRectF& at)
{
    // This is a 10-point bold click label drawn as a raised panel in a light orange.
    ClickLabel* control = clickLabel(parent, name, caption, at, 10, true);
    control->setFrameShape(QFrame::Panel);
    control->setFrameShadow(QFrame::Raised);
    SetBackColour(control, QColor(255, 236, 200));
    return control;
}

ClickLabel* IntoControls::answerToggle(QWidget* parent, const QString& name, const QRectF& at, const QString& tip)
{
    // The toggle starts as "?", which matches the hidden answer.
    ClickLabel* control = clickLabel(parent, name, QStringLiteral("?"), at, 13, true);
    control->setToolTip(tip);
    control->setFrameShape(QFrame::Box);
    SetBackColour(control, QColor(255, 255, 192));
    SetForeColour(control, into_colours::Blue);
    return control;
}

ClickLabel* IntoControls::modeLabel(QWidget* parent, const QString& name, const QRectF& at)
{
    ClickLabel* control = clickLabel(parent, name, QStringLiteral("Modo"), at, 10, true);
    control->setToolTip(QStringLiteral("Clicca per cambiare modo"));
    SetBackColour(control, into_colours::Enabled);
    return control;
}

void SetTextBoxColour(QTextEdit* box, const QColor& colour)
{
    QPalette palette = box->palette();
    // Only the Base colour changes; the rest of the palette is kept.
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

QColor TextBoxColour(const QTextEdit* box)
{
    return box->palette().color(QPalette::Base);
}

QString Padded(const QString& text)
{
    // "C" becomes " C ".
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}
