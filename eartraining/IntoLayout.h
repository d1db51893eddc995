#pragma once

#include <QRectF>

// Where the ear-training window's parts stand, in twips at its design size.
namespace into_layout {

constexpr double DesignWidth = 12600;
constexpr double DesignHeight = 7800;
// The five exercises' frames share this place; one shows at a time.
constexpr QRectF ExerciseArea(150, 780, 8850, 3570);
constexpr QRectF Keyboard(150, 5040, 12300, 2250);
// The range marks of black keys run in a row under the keyboard, those of white keys below it.
constexpr double BlackMarksTop = 7350;
constexpr double WhiteMarksTop = 7500;
constexpr double MarkHeight = 120;

} // namespace into_layout
