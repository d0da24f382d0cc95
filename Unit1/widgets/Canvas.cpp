#include "widgets/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

Canvas::Canvas(QPaintDevice *device, QWidget *shown) : device(device), shown(shown) {}

Canvas::Canvas(QPainter &painter) : openPainter(&painter) {}

// One drawing call: through the open painter, or a painter of its own on the device; then
// the widget that shows the device is told.
template <typename Draw> void Canvas::paint(Draw draw)
{
    if (openPainter) {
        draw(*openPainter);
        return;
    }
    {
        QPainter painter(device);
        draw(painter);
    }
    if (shown)
        shown->update();
}

void Canvas::resetPen()
{
    penColour = Qt::black;
    penWidth = 1;
}

void Canvas::fillRect(const QRect &area)
{
    fillRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
}

void Canvas::fillRect(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    paint([&](QPainter &painter) {
        painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brushColour);
    });
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    paint([&](QPainter &painter) {
        if (brushStyle == bsSolid)
            painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brushColour);
        painter.fillRect(QRect(x1, y1, x2 - x1, 1), penColour);
        painter.fillRect(QRect(x1, y2 - 1, x2 - x1, 1), penColour);
        painter.fillRect(QRect(x1, y1, 1, y2 - y1), penColour);
        painter.fillRect(QRect(x2 - 1, y1, 1, y2 - y1), penColour);
    });
}

// One point of a line: a square of the pen's width centred on it.
void Canvas::plot(QPainter &painter, int x, int y)
{
    const int before = (penWidth - 1) / 2;
    painter.fillRect(QRect(x - before, y - before, penWidth, penWidth), penColour);
}

// Bresenham's walk from the current position, stopping short of the end point.
void Canvas::lineTo(int x, int y)
{
    paint([&](QPainter &painter) {
        const int before = (penWidth - 1) / 2;
        if (position.y() == y && position.x() != x) { // horizontal: one span
            const int left = std::min(position.x(), x + 1), right = std::max(position.x(), x - 1);
            painter.fillRect(QRect(left, y - before, right - left + 1, penWidth), penColour);
            return;
        }
        if (position.x() == x && position.y() != y) { // vertical: one span
            const int top = std::min(position.y(), y + 1), bottom = std::max(position.y(), y - 1);
            painter.fillRect(QRect(x - before, top, penWidth, bottom - top + 1), penColour);
            return;
        }
        int px = position.x(), py = position.y();
        const int dx = std::abs(x - px), dy = -std::abs(y - py);
        const int sx = px < x ? 1 : -1, sy = py < y ? 1 : -1;
        int error = dx + dy;
        while (px != x || py != y) {
            plot(painter, px, py);
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                px += sx;
            }
            if (twice <= dx) {
                error += dx;
                py += sy;
            }
        }
    });
    position = {x, y};
}

void Canvas::textOut(int x, int y, const QString &text)
{
    paint([&](QPainter &painter) {
        painter.setFont(textFont);
        const QFontMetrics metrics(textFont);
        if (brushStyle == bsSolid)
            painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                             brushColour);
        painter.setPen(fontColour);
        painter.drawText(x, y + metrics.ascent(), text);
    });
}
