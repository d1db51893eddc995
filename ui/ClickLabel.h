#pragma once

#include <QLabel>

// A label that acts as a button: clicked() when the left button is pressed and released
// over it; a double click is one click. A disabled label takes no clicks and draws its caption
// grey, whatever colour the caption has while it is enabled.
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
    void changeEvent(QEvent* event) override;

private:
    void greyWhenDisabled();

    bool pressed = false;
};
