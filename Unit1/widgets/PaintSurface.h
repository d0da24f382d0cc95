// The board's drawing surface: a fixed-size image that every drawing call paints into at
// once and that a repaint copies to the screen, so drawn marks stay until drawn over.
#pragma once

#include <QImage>
#include <QWidget>

class PaintSurface : public QWidget {
    Q_OBJECT
public:
    PaintSurface(int width, int height, QWidget *parent);

    // What the surface shows.
    QImage &image() { return picture; }

    // Gives the image the screen's pixel density, keeping its size in board pixels.
    // True when the image was made anew (and so needs drawing).
    bool matchScreen();

signals:
    void mouseDown(Qt::MouseButton button, QPoint point);
    void mouseMove(Qt::MouseButtons buttons, QPoint point);
    void mouseUp(Qt::MouseButton button, QPoint point);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage picture;
};
