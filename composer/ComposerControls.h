#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

class ClickLabel;
class DesignCanvas;
class QFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRectF;
class QWidget;

// Building blocks of the composer window. Positions and sizes are given in pixels of the
// window at its design size; the canvas keeps them in twips and scales them.
namespace composer_controls {

struct Box {
    double left, top, width, height;
};

inline constexpr double WindowWidth = 1240;
inline constexpr double WindowHeight = 852;

// The window's colours.
inline const QColor WindowColour(150, 178, 218);
inline const QColor PanelColour(246, 248, 252);
inline const QColor PanelEdge(150, 165, 195);
inline const QColor ButtonColour(232, 236, 248);
inline const QColor InsertColour(255, 196, 120);
inline const QColor CounterColour(206, 238, 206);
inline const QColor CloseColour(236, 110, 96);
inline const QColor Ink(30, 30, 45);
// The voice labels: the active voice's, and the others'.
inline const QColor ActiveVoiceColour(0, 255, 0);
inline const QColor OtherVoiceColour(255, 0, 0);

QFont FontOf(double pointSize, bool bold = false);

void Place(DesignCanvas* canvas, QWidget* control, const Box& at);

QLabel* MakeLabel(DesignCanvas* canvas, QWidget* parent, const QString& name, const QString& caption, const Box& at);
ClickLabel* MakeClickLabel(DesignCanvas* canvas, QWidget* parent, const QString& name, const QString& caption,
    const Box& at);
QPushButton* MakeButton(DesignCanvas* canvas, QWidget* parent, const QString& name, const QString& caption,
    const Box& at);
QLineEdit* MakeTextBox(DesignCanvas* canvas, QWidget* parent, const QString& name, const QString& text,
    const Box& at);
// A framed panel; the pointer over it counts as over the window's background.
QFrame* MakePanel(DesignCanvas* canvas, QWidget* parent, const QString& name, const Box& at);

// A button or label that shows a picture drawn by `paint` over its face.
QPushButton* MakePictureButton(DesignCanvas* canvas, QWidget* parent, const QString& name, const Box& at,
    std::function<void(QPainter&, const QRectF&)> paint);
ClickLabel* MakePictureLabel(DesignCanvas* canvas, QWidget* parent, const QString& name, const Box& at,
    std::function<void(QPainter&, const QRectF&)> paint);

} // namespace composer_controls
