#include "widgets/PaintSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

PaintSurface::PaintSurface(int width, int height, QWidget *parent)
    : QWidget(parent), boardPixels(width, height), picture(width, height, QImage::Format_RGB32)
{
    picture.fill(Qt::white);
    setFixedSize(width, height);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PaintSurface::setZoom(qreal zoom)
{
    zoomFactor = zoom;
    setFixedSize((QSizeF(boardPixels) * zoom).toSize());
    update();
    return matchScreen();
}

bool PaintSurface::matchScreen()
{
    const qreal ratio = devicePixelRatioF() * std::max<qreal>(zoomFactor, 1);
    if (picture.devicePixelRatio() == ratio)
        return false;
    picture = QImage((QSizeF(boardPixels) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    return true;
}

void PaintSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (zoomFactor < 1) { // each screen pixel the average of the board pixels it covers
        const qreal screenRatio = devicePixelRatioF();
        QImage shown = picture.scaled((QSizeF(size()) * screenRatio).toSize(),
                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(screenRatio);
        painter.drawImage(QPoint(0, 0), shown);
        return;
    }
    // One image pixel to a screen pixel. The widget, rounded to whole pixels, may reach past
    // the image by a screen pixel: white there, as the image starts.
    const qreal ratio = picture.devicePixelRatio() / zoomFactor;
    const QRect area = event->rect();
    if (QSizeF(picture.size()) / ratio != QSizeF(size()))
        painter.fillRect(area, Qt::white);
    painter.drawImage(area, picture,
                      QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
}

// A position names the screen pixel whose top-left corner it is; that pixel's centre is in
// the board pixel it shows.
QPoint PaintSurface::boardPoint(QPointF position) const
{
    return {qFloor((position.x() + 0.5) / zoomFactor), qFloor((position.y() + 0.5) / zoomFactor)};
}

void PaintSurface::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button(), boardPoint(event->position()));
}

void PaintSurface::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove(event->buttons(), boardPoint(event->position()));
}

void PaintSurface::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseUp(event->button(), boardPoint(event->position()));
}
