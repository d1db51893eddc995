/*
 * Builds the composer window's widgets from boxes in design pixels. Each factory creates a Qt
 * widget, sets its object name and look, and hands it to the `DesignCanvas`, with every coordinate
 * multiplied into twips. The object names set here are what later `findChild` lookups go by. The
 * `Painted` wrapper lets a button or label draw a caller-supplied picture over its normal face.
 */
#include "composer/ComposerControls.h"

#include "ui/BackColour.h"
#include "ui/ClickLabel.h"
#include "ui/DesignCanvas.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace composer_controls {

namespace {

constexpr double Twips = DesignCanvas::TwipsPerPixel;

// Wraps any widget class whose constructor takes just a parent, adding a painting callback.
template <class Picture>
class Painted : public Picture {
public:
    Painted(QWidget* parent, std::function<void(QPainter&, const QRectF&)> paint)
        : Picture(parent)
        , paint(std::move(paint))
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The base face is painted first, so the picture lies on top of it.
        Picture::paintEvent(event);
        QPainter painter(this);
        // The inset is 8% of the height but at least 2 px: a 40 px control gets 3.2 px, a 20 px
        // one 2 px.
        const double inset = std::max(2.0, this->height() * 0.08);
        paint(painter, QRectF(this->rect()).adjusted(inset, inset, -inset, -inset));
    }

private:
    std::function<void(QPainter&, const QRectF&)> paint;
};

} // namespace

// Needs a `Control` constructor taking the text and then the parent.
template <class Control>
Control* Made(DesignCanvas* canvas, QWidget* parent, const QString& name, const QString& text, const Box& at)
{
    auto* control = new Control(text, parent);
    control->setObjectName(name);
    Place(canvas, control, at);
    return control;
}

QFont FontOf(double pointSize, bool bold)
{
    QFont font;
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void Place(DesignCanvas* canvas, QWidget* control, const Box& at)
{
    // All four box values are converted, so the canvas receives position and size in twips.
    canvas->place(control, at.left * Twips, at.top * Twips, at.width * Twips, at.height * Twips);
}

QLabel* MakeLabel(DesignCanvas* canvas, QWidget* parent, const QString& name, const QString& caption, const Box& at)
{
    return Made<QLabel>(canvas, parent, name, caption, at);
}

ClickLabel* MakeClickLabel(DesignCanvas* canvas, QWidget* parent, const QString& name, const QString& caption,
    const Box& at)
{
    auto* label = Made<ClickLabel>(canvas, parent, name, caption, at);
    // Centred text and a hand cursor mark the label as clickable.
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

QPushButton* MakeButton(DesignCanvas* canvas, QWidget* parent, const QString& name, const QString& caption,
    const Box& at)
{
    auto* button = Made<QPushButton>(canvas, parent, name, caption, at);
    SetBackColour(button, ButtonColour);
    return button;
}

QLineEdit* MakeTextBox(DesignCanvas* canvas, QWidget* parent, const QString& name, const QString& text,
    const Box& at)
{
    auto* box = Made<QLineEdit>(canvas, parent, name, text, at);
    // Centred text.
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QFrame* MakePanel(DesignCanvas* canvas, QWidget* parent, const QString& name, const Box& at)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    SetBackColour(panel, PanelColour);
    Place(canvas, panel, at);
    return panel;
}

QPushButton* MakePictureButton(DesignCanvas* canvas, QWidget* parent, const QString& name, const Box& at,
    std::function<void(QPainter&, const QRectF&)> paint)
{
    // Picture buttons carry no caption; the face shows only what `paint` draws.
    auto* button = new Painted<QPushButton>(parent, std::move(paint));
    button->setObjectName(name);
    SetBackColour(button, ButtonColour);
    Place(canvas, button, at);
    return button;
}

ClickLabel* MakePictureLabel(DesignCanvas* canvas, QWidget* parent, const QString& name, const Box& at,
    std::function<void(QPainter&, const QRectF&)> paint)
{
    auto* label = new Painted<ClickLabel>(parent, std::move(paint));
    label->setObjectName(name);
    // Unlike `MakePictureButton`, no back colour is set here, only the hand cursor.
    label->setCursor(Qt::PointingHandCursor);
    Place(canvas, label, at);
    return label;
}

} // namespace composer_controls
