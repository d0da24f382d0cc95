#include "widgets/PaintSurface.h"

#include <QMouseEvent>
#include <QPainter>

PaintSurface::PaintSurface(int width, int height, QWidget *parent)
    : QWidget(parent), picture(width, height, QImage::Format_RGB32)
{
    picture.fill(Qt::white);
    setFixedSize(width, height);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PaintSurface::matchScreen()
{
    const qreal ratio = devicePixelRatioF();
    if (picture.devicePixelRatio() == ratio)
        return false;
    picture = QImage((QSizeF(width(), height()) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    return true;
}

void PaintSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const qreal ratio = picture.devicePixelRatio();
    const QRect area = event->rect();
    painter.drawImage(area, picture,
                      QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
}

void PaintSurface::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button(), event->position().toPoint());
}

void PaintSurface::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove(event->buttons(), event->position().toPoint());
}

void PaintSurface::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseUp(event->button(), event->position().toPoint());
}
