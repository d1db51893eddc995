#pragma once

#include <QLabel>

// A label that acts as a button: clicked() when the left button is pressed and released
// over it; a double click is one click. A disabled label takes no clicks.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed = false;
};
