// A drawing surface with a current pen, brush, font and position, kept between calls,
// and the board's raster rules: a line includes its start point and
// excludes its end point; rectangles exclude their right and bottom edge.
// It draws on a device, each call with a painter of its own, or through a painter that is
// already open, with that painter's scale. A canvas on a device keeps the calls that drew
// what the device shows, so that they can be drawn again through another canvas: how a
// picture or a printed page gets the same drawing as the screen, marks of an analysis step
// included. A call drawn over whole by a later one is forgotten, so that what is kept stays
// about as much as one drawing of the board. A canvas on no device only keeps the calls, for
// drawing them again elsewhere. Qt Gui only: the command line draws boards with it too.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QPaintDevice;
class QPainter;

class Canvas {
public:
    enum BrushStyle { bsSolid, bsClear };

    // Draws on device, or on none, only keeping the calls; after every drawing call `drawn`
    // is called when given (a widget that shows the device schedules its update there).
    explicit Canvas(QPaintDevice *device, std::function<void()> drawn = {});
    // Draws through the painter, which must stay open for the canvas's life.
    explicit Canvas(QPainter &painter);

    void setPenColor(QColor colour) { penColour = colour; }
    void setPenWidth(int width) { penWidth = width; }
    // Solid lines, copy mode, width 1, black.
    void resetPen();
    void setBrushColor(QColor colour) { brushColour = colour; }
    void setBrushStyle(BrushStyle style) { brushStyle = style; }
    void setFont(const QFont &font) { textFont = font; }
    void setFontColor(QColor colour) { fontColour = colour; }

    // Fills x1..x2-1, y1..y2-1 with the brush colour.
    void fillRect(const QRect &area);
    void fillRect(int x1, int y1, int x2, int y2);
    // Outlines x1..x2-1, y1..y2-1 with the pen; fills the inside when the brush is solid.
    void rectangle(int x1, int y1, int x2, int y2);
    void moveTo(int x, int y) { position = {x, y}; }
    // A line from the current position to (x, y), without (x, y).
    void lineTo(int x, int y);
    // The text with its cell's top-left corner at (x, y).
    void textOut(int x, int y, const QString &text);

    // Draws again through the other canvas, in order, the kept calls that drew what this
    // canvas's device shows.
    void drawAgainOn(Canvas &other) const;
    // How many calls are kept.
    std::size_t keptCalls() const { return kept.size(); }

private:
    struct State {
        QColor penColour;
        int penWidth;
        QColor brushColour;
        BrushStyle brushStyle;
        QFont textFont;
        QColor fontColour;
    };
    // One drawing call, with the state it drew with; bounds: the pixels it may touch; covers:
    // those it paints over whole.
    struct Call {
        enum Kind { filled, outlined, drawnLine, written } kind;
        State state;
        QPoint from, to; // fill and rectangle: the corners x1, y1 and x2, y2
        QString text;
        QRect bounds, covers;
    };
    State state() const;
    void keep(Call call);

    template <typename Draw> void paint(Draw draw);
    void plot(QPainter &painter, int x, int y);

    QPaintDevice *device = nullptr;
    std::function<void()> drawn;
    QPainter *openPainter = nullptr;
    QColor penColour = Qt::black;
    int penWidth = 1;
    QColor brushColour = Qt::white;
    BrushStyle brushStyle = bsSolid;
    QFont textFont;
    QColor fontColour = Qt::black;
    QPoint position;
    std::vector<Call> kept;
};
