#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class ClickLabel;
class DesignCanvas;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTextEdit;
class QWidget;

// Makes the ear-training window's controls: each named as the language table and the tests
// know it, placed on the window's canvas in twips (inside `parent`, or on the canvas itself),
// with a font that scales with the window.
class IntoControls {
public:
    explicit IntoControls(DesignCanvas& canvas) : canvas(canvas) {}

    QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QRectF& at, int pointSize = 9,
        bool bold = false);
    ClickLabel* clickLabel(QWidget* parent, const QString& name, const QString& caption, const QRectF& at,
        int pointSize = 9, bool bold = false);
    QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRectF& at);
    QFrame* frame(QWidget* parent, const QString& name, const QRectF& at, const QColor& back);
    // A coloured strip or mark with no text.
    ClickLabel* strip(QWidget* parent, const QString& name, const QRectF& at, const QColor& back);
    QScrollBar* scrollBar(QWidget* parent, const QString& name, const QRectF& at, int min, int max, int value);
    QTextEdit* textBox(QWidget* parent, const QString& name, const QRectF& at, const QColor& back);

    // A label that looks like a button standing out ("Ripeti", the toggles between two texts).
    ClickLabel* raisedLabel(QWidget* parent, const QString& name, const QString& caption, const QRectF& at);
    // The "?" that shows and hides an exercise's answer.
    ClickLabel* answerToggle(QWidget* parent, const QString& name, const QRectF& at, const QString& tip);
    // "Modo", which changes how an exercise plays.
    ClickLabel* modeLabel(QWidget* parent, const QString& name, const QRectF& at);

    DesignCanvas& canvas;

private:
    QWidget* parentOr(QWidget* parent) const;
    template <class Control>
    Control* place(Control* control, const QString& name, const QRectF& at);
};

// A text box is filled with its base colour.
void SetTextBoxColour(QTextEdit* box, const QColor& colour);
QColor TextBoxColour(const QTextEdit* box);

// A tip as the window's own tips read: the text with a space either side.
QString Padded(const QString& text);

// Colours and text colours shared by the frames.
namespace into_colours {
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Enabled(128, 255, 128); // enable bars, Label6, a stopped start button
const QColor Excluded(255, 0, 0);
const QColor AnswerLabel(192, 255, 255); // chord types and the marked interval names
const QColor FrameBack(236, 242, 250);
} // namespace into_colours
