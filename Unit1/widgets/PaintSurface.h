// The board's drawing surface: a fixed-size image that every drawing call paints into at
// once and that a repaint copies to the screen, so drawn marks stay until drawn over.
// Everything on it is drawn, and every mouse position it reports given, in board pixels,
// whatever the zoom at which the window shows it.
#pragma once

#include <QImage>
#include <QWidget>

class PaintSurface : public QWidget {
    Q_OBJECT
public:
    // width, height: the board's size in board pixels, the widget's size at zoom 1.
    PaintSurface(int width, int height, QWidget *parent);

    // What the surface shows.
    QImage &image() { return picture; }

    // The board's rectangle in board pixels, at any zoom.
    QRect boardRect() const { return {QPoint(0, 0), boardPixels}; }

    // How many screen pixels a board pixel takes (in the screen's device-independent pixels).
    qreal zoom() const { return zoomFactor; }
    // Shows the board at the zoom: the widget becomes zoom × the board's size, and the image
    // gets the density of the screen times the zoom (matchScreen). True when the image was
    // made anew (and so needs drawing).
    bool setZoom(qreal zoom);

    // Gives the image the screen's pixel density times the zoom, keeping its size in board
    // pixels, so that the board is as sharp as the screen at any zoom. Zoomed out, the image
    // keeps the screen's density and is scaled down as it is shown, so that no line of one
    // board pixel falls between two screen pixels. True when the image was made anew (and so
    // needs drawing).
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
    // The board pixel under a position on the widget.
    QPoint boardPoint(QPointF position) const;

    QSize boardPixels; // the board's size in board pixels
    qreal zoomFactor = 1;
    QImage picture;
};
