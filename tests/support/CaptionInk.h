#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <map>

// The colour a label draws its caption in, as it shows on screen: the commonest colour of its
// picture other than the background at its corner.
inline QColor CaptionInk(QWidget* label)
{
    const QImage picture = label->grab().toImage();
    const QRgb background = picture.pixel(0, 0);
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel != background)
                ++counts[pixel];
        }
    }
    QRgb commonest = background;
    int most = 0;
    for (const auto& [pixel, count] : counts) {
        if (count > most) {
            commonest = pixel;
            most = count;
        }
    }
    return QColor::fromRgb(commonest);
}

inline bool IsGrey(const QColor& colour)
{
    return colour.red() == colour.green() && colour.green() == colour.blue();
}
