/*
 * Draws fills, outlines, lines and text, and on a canvas without an open painter also keeps the
 * calls, so that drawAgainOn can repeat them. Each drawing method first gives keep its arguments,
 * the current state and the pixels concerned, then gives paint the drawing itself. The two must
 * agree on the pixels, because keep decides from them which earlier calls no longer show. Pen,
 * brush, font and position last from call to call, so their order matters.
 */
#include "widgets/Canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

Canvas::Canvas(QPaintDevice *device, std::function<void()> drawn)
    : device(device), drawn(std::move(drawn))
{
}

Canvas::Canvas(QPainter &painter) : openPainter(&painter) {}

// One drawing call: through the open painter, or a painter of its own on the device; then
// whoever shows the device is told.
template <typename Draw> void Canvas::paint(Draw draw)
{
    if (openPainter) {
        draw(*openPainter);
        return;
    }
    // With no device the call has already been kept; nothing is drawn and nobody is told.
    if (!device)
        return;
    {
        // The block ends this painter before drawn is called, so the callback never runs while the
        // device is still being painted on.
        QPainter painter(device);
        draw(painter);
    }
    if (drawn)
        drawn();
}

void Canvas::resetPen()
{
    penColour = Qt::black;
    penWidth = 1;
}

void Canvas::fillRect(const QRect &area)
{
    // QRect::right() is left + width - 1, so the exclusive edge is worked out from the width
    // instead.
    fillRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
}

Canvas::State Canvas::state() const
{
    return {penColour, penWidth, brushColour, brushStyle, textFont, fontColour};
}

// Only a canvas on a device keeps its calls. A call that covers a rectangle forgets those
// that touched nothing outside it; a rectangle's outline, or a line, drawn again in the same
// place forgets the one before, whose pixels it draws over.
void Canvas::keep(Call call)
{
    if (openPainter)
        return;
    const auto drawnOver = [&call](const Call &before) {
        if (!call.covers.isEmpty() && call.covers.contains(before.bounds))
            return true;
        if (before.kind != call.kind || before.from != call.from || before.to != call.to)
            return false;
        // An earlier outline with a solid brush also filled its inside, which a clear outline in
        // the same place leaves showing, so it must stay.
        if (call.kind == Call::outlined)
            return before.state.brushStyle == bsClear;
        // The widths must match: a wider earlier line would still show beside a narrower one.
        return call.kind == Call::drawnLine && before.state.penWidth == call.state.penWidth;
    };
    // Removal keeps the order of the remaining calls, and the new one goes last, so drawing again
    // stacks them as before.
    kept.erase(std::remove_if(kept.begin(), kept.end(), drawnOver), kept.end());
    kept.push_back(std::move(call));
}

void Canvas::drawAgainOn(Canvas &other) const
{
    for (const Call &call : kept) {
        // Each call brings its own state; the other canvas is left with that of the last call, not
        // with the one it had.
        other.penColour = call.state.penColour;
        other.penWidth = call.state.penWidth;
        other.brushColour = call.state.brushColour;
        other.brushStyle = call.state.brushStyle;
        other.textFont = call.state.textFont;
        other.fontColour = call.state.fontColour;
        switch (call.kind) {
        case Call::filled:
            other.fillRect(call.from.x(), call.from.y(), call.to.x(), call.to.y());
            break;
        case Call::outlined:
            other.rectangle(call.from.x(), call.from.y(), call.to.x(), call.to.y());
            break;
        case Call::drawnLine:
            other.moveTo(call.from.x(), call.from.y());
            other.lineTo(call.to.x(), call.to.y());
            break;
        case Call::written:
            other.textOut(call.from.x(), call.from.y(), call.text);
            break;
        }
    }
}

void Canvas::fillRect(int x1, int y1, int x2, int y2)
{
    // An empty or reversed rectangle is neither kept nor drawn.
    if (x2 <= x1 || y2 <= y1)
        return;
    const QRect area(x1, y1, x2 - x1, y2 - y1);
    keep({Call::filled, state(), {x1, y1}, {x2, y2}, {}, area, area});
    paint([&](QPainter &painter) {
        painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brushColour);
    });
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    const QRect area(x1, y1, x2 - x1, y2 - y1);
    // With a clear brush the inside shows through, so the outline covers nothing whole.
    keep({Call::outlined, state(), {x1, y1}, {x2, y2}, {}, area,
          brushStyle == bsSolid ? area : QRect()});
    paint([&](QPainter &painter) {
        if (brushStyle == bsSolid)
            painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brushColour);
        // The edges go over the fill and are one pixel wide whatever the pen width.
        painter.fillRect(QRect(x1, y1, x2 - x1, 1), penColour);
        painter.fillRect(QRect(x1, y2 - 1, x2 - x1, 1), penColour);
        painter.fillRect(QRect(x1, y1, 1, y2 - y1), penColour);
        painter.fillRect(QRect(x2 - 1, y1, 1, y2 - y1), penColour);
    });
}

// One point of a line: a square of the pen's width centred on it.
void Canvas::plot(QPainter &painter, int x, int y)
{
    // An even width puts its extra pixel right and below: width 3 reaches from x-1 to x+1, width 2
    // from x to x+1.
    const int before = (penWidth - 1) / 2;
    painter.fillRect(QRect(x - before, y - before, penWidth, penWidth), penColour);
}

// Bresenham's walk from the current position, stopping short of the end point.
void Canvas::lineTo(int x, int y)
{
    {
        // A straight line is the span it fills; a slanted one stays in the squares of its ends.
        const int before = (penWidth - 1) / 2;
        QRect span;
        if (position.y() == y && position.x() != x) {
            // Leaves out the end point in both directions: from 5 to 10 fills 5..9, from 10 to 5
            // fills 6..10. The drawing below uses the same formula.
            const int left = std::min(position.x(), x + 1), right = std::max(position.x(), x - 1);
            span = QRect(left, y - before, right - left + 1, penWidth);
        } else if (position.x() == x && position.y() != y) {
            const int top = std::min(position.y(), y + 1), bottom = std::max(position.y(), y - 1);
            span = QRect(x - before, top, penWidth, bottom - top + 1);
        }
        const QRect ends = QRect(position, QPoint(x, y))
                               .normalized()
                               .adjusted(-before, -before, penWidth - before, penWidth - before);
        keep({Call::drawnLine, state(), position, {x, y}, {}, span.isEmpty() ? ends : span, span});
    }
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
        // Error terms for both axes in one sum, so every direction works. From (0,0) to (3,1) it
        // starts at 2 and plots (0,0), (1,0) and (2,1).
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
    // Set only now, since both keeping and drawing start from the old position. The next lineTo
    // begins with the point left out here.
    position = {x, y};
}

void Canvas::textOut(int x, int y, const QString &text)
{
    {
        const QFontMetrics metrics(textFont);
        const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
        // Glyphs may reach outside their cell, so the bounds join both, with a pixel to spare;
        // only the cell is covered.
        const QRect glyphs = metrics.boundingRect(text).translated(x, y + metrics.ascent());
        keep({Call::written, state(), {x, y}, {}, text, cell.united(glyphs).adjusted(-1, -1, 1, 1),
              brushStyle == bsSolid ? cell : QRect()});
    }
    paint([&](QPainter &painter) {
        painter.setFont(textFont);
        const QFontMetrics metrics(textFont);
        if (brushStyle == bsSolid)
            painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                             brushColour);
        painter.setPen(fontColour);
        // drawText takes the baseline, so the ascent moves the cell's top to y.
        painter.drawText(x, y + metrics.ascent(), text);
    });
}
