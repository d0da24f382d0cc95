// What explain and sheet share: a board drawn with the window's drawing calls, as SVG or
// through a painter, the puzzle a record holds checked, and a document written whole or not
// at all.
#pragma once

#include "board/board.h"
#include "drawing/board_drawing.h"
#include "widgets/Canvas.h"

#include <QByteArray>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QIODevice;
class QPainter;
class QPdfWriter;

// A board drawn as the window draws it, its drawing calls kept on a canvas without a device
// (the window's board in mode "analyse": no cursor frame, no hover).
class TBoardPicture {
public:
    // fields outlives the picture; optionsShown: "show" ticked.
    TBoardPicture(const TBoard &fields, bool optionsShown);
    TBoardPicture(const TBoardPicture &) = delete;
    TBoardPicture &operator=(const TBoardPicture &) = delete;

    // What the analysis draws on, and the canvas that keeps its calls.
    BoardDrawing &drawing() { return boardDrawing; }
    const Canvas &canvas() const { return keptCalls; }

    // The board as it stands, as an SVG element at 96 dots per inch (a board pixel is a CSS
    // pixel), without the XML declaration: for putting inline into HTML.
    QByteArray svg(const QString &title) const;
    // The board as it stands into the rectangle (square), through the painter.
    void paint(QPainter &painter, const QRectF &into) const;

private:
    Canvas keptCalls{nullptr};
    std::uint8_t cursorField = 0;
    BoardDrawing boardDrawing;
};

// Where a puzzle's givens clash: "digit 5 twice in row 3"; none when they do not.
std::optional<QString> givensClash(const TBoard &fields);

// Writes a document to the file (through a temporary file beside it, so that a failure
// leaves nothing behind and an existing file whole) or, for an empty name, to standard
// output. write fills the device and says whether it succeeded. False, with the reason on
// standard error, when the document could not be written.
bool writeDocument(const QString &path, const std::function<bool(QIODevice &)> &write);

// A PDF of the page size, 15 mm margins and 300 dots per inch, titled, by sudoku-glomper-cli.
void setUpPdf(QPdfWriter &writer, QPageSize::PageSizeId pageSize, const QString &title);

// "(standard input)" or the path, for messages.
QString documentName(const QString &path);
