#pragma once

#include <QColor>
#include <QRegion>
#include <QString>

#include <array>

struct HoverState;
class QLabel;
class QWidget;

// The shared look of the program's windows: gradient backgrounds, bar gauges and buttons
// that shift and change colour under the mouse.

// A colour written as one number with red in the low byte (255 = red, 0xFF0000 = blue).
QColor ColorFromBgr(int bgr);

// The gradient is drawn on a grid of 281 lines, top to bottom (left to right for "ds"),
// whatever the target's size.
inline constexpr int GradientLineCount = 281;
using GradientLines = std::array<QColor, GradientLineCount>;

// The colour each grid line ends up with. Mode "i" ramps once from colour 1 to colour 2;
// any other mode goes there and back.
GradientLines GradientLineColors(int r1, int g1, int b1, int r2, int g2, int b2, const QString& mode);

// Makes the gradient the target's lasting background, redrawn at whatever size the target
// takes. Direction "ds" changes the colour from left to right, any other from top to bottom.
void DrawGradient(QWidget* target, int r1, int g1, int b1, int r2, int g2, int b2,
    const QString& direction, const QString& mode);

// With axis "v", stands the bar on the reference's bottom edge at `fraction` of its height.
void ScaleBarHeight(QWidget* bar, QWidget* reference, double fraction, const QString& axis);

// "over" shifts the picture 10 twips down and right and colours the label's text; any other
// state text shifts it back. At most one control shows its hover look at a time.
void SetLabelButtonHover(HoverState& hover, QWidget* picture, QLabel* label,
    const QString& stateText, int colour);

// The outline of a round-cornered window from (0, 0) to (width, height) pixels, each corner
// cut by an ellipse of corner × corner pixels.
QRegion RoundedWindowRegion(int width, int height, int corner);

// "over" raises the image by the same shift; any other state text puts back whichever image
// is raised, not necessarily the one given.
void SetImageButtonHover(HoverState& hover, QWidget* image, const QString& stateText);
