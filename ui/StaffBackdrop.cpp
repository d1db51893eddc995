/*
 * Paints the backdrop: a vertical ramp from the given colour at the top to a lighter shade at the
 * bottom, then a translucent white five-line staff and a row of tilted note heads drawn in design
 * units. The constructor only stores what the paint reads.
 */
#include "ui/StaffBackdrop.h"

#include <QLinearGradient>
#include <QPainter>

#include <iterator>

StaffBackdrop::StaffBackdrop(const QColor& colour, QSizeF designSize, double bottomLine, QWidget* parent)
    : QWidget(parent)
    , colour(colour)
    , designSize(designSize)
    , bottomLine(bottomLine)
{
}

void StaffBackdrop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient ramp(0, 0, 0, height());
    ramp.setColorAt(0, colour);
    ramp.setColorAt(1, colour.lighter(118));
    painter.fillRect(rect(), ramp);

    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter by widget size over design size lets every coordinate below stay in
    // design units; when the widget's proportions differ from the design's, x and y scale
    // differently and the notes stretch.
    painter.scale(width() / designSize.width(), height() / designSize.height());
    const QColor faint(255, 255, 255, 110);
    const double spacing = 150;
    painter.setPen(QPen(faint, 12));
    for (int line = 0; line < 5; ++line)
        painter.drawLine(QPointF(300, bottomLine - line * spacing),
            QPointF(designSize.width() - 300, bottomLine - line * spacing));
    painter.setPen(Qt::NoPen);
    painter.setBrush(faint);
    // Each step is half a line spacing above the bottom line: even steps sit on a line (0 on the
    // bottom line, 2 on the next) and odd steps in a space.
    const int steps[] = {0, 2, 4, 3, 5, 7, 6, 4, 5, 8, 7, 9, 8, 6, 7, 5, 4, 2, 3, 1, 2, 0};
    const double gap = (designSize.width() - 1200) / std::size(steps);
    for (size_t i = 0; i < std::size(steps); ++i) {
        painter.save();
        painter.translate(900 + i * gap, bottomLine - steps[i] * spacing / 2);
        painter.rotate(-20);
        painter.drawEllipse(QPointF(0, 0), spacing * 0.68, spacing * 0.48);
        painter.restore();
    }
}
