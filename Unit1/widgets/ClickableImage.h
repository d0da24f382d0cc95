// A picture that reports clicks.
#pragma once

#include <QLabel>

// A QLabel that turns a left-button release within its area into a signal.
class ClickableImage : public QLabel {
    Q_OBJECT
public:
    explicit ClickableImage(QWidget *parent) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
