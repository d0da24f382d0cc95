/*
 * Shows an in-memory picture and reports mouse presses, moves and releases as signals in widget
 * coordinates. Painting only copies the exposed part of the picture, so a change to the picture
 * shows after the next repaint.
 */
#include "PaintSurface.h"

#include <QMouseEvent>
#include <QPainter>

PaintSurface::PaintSurface(int width, int height, QWidget *parent)
    : QWidget(parent), picture(width, height, QImage::Format_RGB32)
{
    picture.fill(Qt::white);
    setFixedSize(width, height);
    // Without tracking, moves would arrive only while a button is held down.
    setMouseTracking(true);
    // The picture covers the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), picture, event->rect());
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
