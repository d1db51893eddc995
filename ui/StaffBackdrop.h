#pragma once

#include <QColor>
#include <QSizeF>
#include <QWidget>

// A window's background picture: its colour lightening towards the bottom, with a faint staff
// and a rising phrase of notes across it. Drawn in the window's design units (twips), so it
// scales with the window.
class StaffBackdrop : public QWidget {
public:
    // `bottomLine`: how far below the top of the design area the staff's bottom line lies.
    StaffBackdrop(const QColor& colour, QSizeF designSize, double bottomLine, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour;
    QSizeF designSize;
    double bottomLine;
};
