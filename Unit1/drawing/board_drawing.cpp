// The board's drawing calls: grid, fields, cursor frame, option marks and crosses, trial digit.
#include "drawing/board_drawing.h"

#include "widgets/Canvas.h"
#include "widgets/fonts.h"

#include <utility>

namespace {

constexpr int digitHeight = 48;
constexpr int optionHeight = 18;

QColor qColor(TColor colour)
{
    // fromRgb ignores the alpha byte, so the colour comes out opaque.
    return QColor::fromRgb(QRgb(colour));
}

TColor digitColour(std::uint8_t origin)
{
    switch (origin) {
    case orFree:
        return clFuchsia;
    case orOriginal:
        return clMaroon;
    default:
        return clBlack;
    }
}

// Top-left of option digit's text cell in a field; digits outside 1..9 give the corner.
QPoint optionPoint(const QRect &inner, std::uint8_t digit)
{
    if (digit < 1 || digit > 9)
        return inner.topLeft();
    // Digit 5, for example, stands 24 pixels right of and 22 below the corner.
    return inner.topLeft() + QPoint(optionOffsetX[digit], optionOffsetY[digit]);
}

} // namespace

// Board and cursor are held by reference and the two functions are asked at each drawing, so later
// changes show without telling this object; what they refer to must outlive it.
BoardDrawing::BoardDrawing(Canvas &onCanvas, const TBoard &board, std::uint8_t &cursorField,
                           std::function<bool()> showOptions, std::function<bool()> showCursor)
    : canvas(onCanvas), fields(board), cursor(cursorField), optionsShown(std::move(showOptions)),
      cursorShown(std::move(showCursor))
{
}

QRect BoardDrawing::fieldRect(std::uint8_t field)
{
    std::uint8_t column, row;
    fieldPos(field, column, row);
    // Column 0 stands for no field; the null rectangle returned here is what the drawing methods
    // test before they draw.
    if (column == 0)
        return {};
    // The offset of 2 keeps clear of the thick lines: the one at 195 covers 194 to 196, and column
    // 4 starts at 3 * 65 + 2 = 197.
    return QRect((column - 1) * fieldPitch + 2, (row - 1) * fieldPitch + 2, 61, 61);
}

void BoardDrawing::clearField(std::uint8_t field, TColor colour)
{
    canvas.setBrushColor(qColor(colour));
    canvas.setBrushStyle(Canvas::bsSolid);
    canvas.fillRect(fieldRect(field));
}

void BoardDrawing::drawFieldContent(std::uint8_t field)
{
    const QRect inner = fieldRect(field);
    if (inner.isNull())
        return;
    const TField &f = fieldOf(fields, field);
    canvas.setFont(arialFont(digitHeight));
    canvas.setBrushStyle(Canvas::bsClear);
    if (f.digit != 0) {
        canvas.setFontColor(qColor(digitColour(f.origin)));
        canvas.textOut(inner.left() + 20, inner.top() + 10, QString::number(f.digit));
    } else if (optionsShown()) {
        canvas.setFont(arialFont(optionHeight));
        canvas.setFontColor(qColor(clGray));
        for (std::uint8_t d = 1; d <= 9; ++d)
            if (f.options & digitSet(d)) {
                const QPoint at = optionPoint(inner, d);
                canvas.textOut(at.x(), at.y(), QString::number(d));
            }
    }
    // The frame comes last because clearField has just wiped the one that stood here.
    if (cursorShown() && field == cursor)
        frameField(field, clOrange);
}

void BoardDrawing::drawField(std::uint8_t field)
{
    // Text is drawn without a background, so the old content must be painted over first.
    clearField(field, clWhite);
    drawFieldContent(field);
}

void BoardDrawing::drawAllFields()
{
    for (std::uint8_t field = 1; field <= 81; ++field)
        drawField(field);
}

void BoardDrawing::drawGrid()
{
    canvas.setBrushColor(qColor(clWhite));
    canvas.setBrushStyle(Canvas::bsSolid);
    canvas.fillRect(0, 0, size, size);
    canvas.setPenColor(qColor(clBlack));
    // Thin lines run at 65, 130 up to 520, then thick ones over them at 195 and 390. The loop
    // stops before 585, so the board's outer edge gets no line here.
    for (const auto &[penWidth, step] : {std::pair{1, fieldPitch}, std::pair{3, 3 * fieldPitch}}) {
        canvas.setPenWidth(penWidth);
        for (int c = step; c < size; c += step) {
            canvas.moveTo(c, 0);
            canvas.lineTo(c, size);
            canvas.moveTo(0, c);
            canvas.lineTo(size, c);
        }
    }
}

void BoardDrawing::paintBoard()
{
    // The grid comes first, since it whitens the whole board and would erase the fields.
    drawGrid();
    drawAllFields();
}

void BoardDrawing::frameField(std::uint8_t field, TColor colour)
{
    const QRect inner = fieldRect(field);
    if (inner.isNull())
        return;
    const int left = inner.left(), top = inner.top();
    // Both are one past the last pixel, unlike QRect::right() and bottom(), hence the "- 1" below.
    const int right = left + inner.width(), bottom = top + inner.height();
    canvas.setPenColor(qColor(colour));
    canvas.setPenWidth(1);
    // Three nested outlines make a frame 3 pixels thick inside the field: in field 1 the outermost
    // runs from 2 to 62, the innermost from 4 to 60.
    for (int i = 0; i <= 2; ++i) {
        canvas.moveTo(left + i, top + i);
        canvas.lineTo(left + i, bottom - 1 - i);
        canvas.lineTo(right - 1 - i, bottom - 1 - i);
        canvas.lineTo(right - 1 - i, top + i);
        canvas.lineTo(left + i, top + i);
    }
}

void BoardDrawing::moveCursor(std::uint8_t field)
{
    if (field == cursor)
        return;
    // Painting the old frame white, instead of redrawing the field, leaves the marks further
    // inside it alone.
    if (cursor != 0)
        frameField(cursor, clWhite);
    // This writes to the caller's variable, so drawFieldContent frames the new field from now on.
    cursor = field;
    if (field != 0)
        frameField(field, clOrange);
}

void BoardDrawing::markOption(std::uint8_t field, std::uint8_t digit, TColor colour)
{
    const QRect inner = fieldRect(field);
    if (inner.isNull())
        return;
    const QPoint at = optionPoint(inner, digit);
    // The box is 12 by 16 and starts 2 pixels left of the digit: for option 5 of field 1 the digit
    // stands at (26, 24) and the box runs from (24, 24) to (36, 40).
    const int x = at.x() - 2, y = at.y();
    canvas.resetPen();
    canvas.setPenWidth(1);
    canvas.setPenColor(qColor(colour));
    canvas.setBrushStyle(Canvas::bsClear);
    canvas.rectangle(x, y, x + 12, y + 16);
}

void BoardDrawing::crossOption(std::uint8_t field, std::uint8_t digit)
{
    const QRect inner = fieldRect(field);
    if (inner.isNull())
        return;
    const QPoint at = optionPoint(inner, digit);
    const int x = at.x(), y = at.y();
    canvas.setPenColor(qColor(clLightRed));
    canvas.setPenWidth(1);
    canvas.moveTo(x - 2, y);
    canvas.lineTo(x + 10, y + 16);
    canvas.moveTo(x - 2, y + 15);
    canvas.lineTo(x + 10, y - 1);
    // Outlines the same area the two strokes cross, over their ends, and leaves the pen red.
    markOption(field, digit, clRed);
}

void BoardDrawing::drawTrialDigit(std::uint8_t field, std::uint8_t digit)
{
    const QRect inner = fieldRect(field);
    if (inner.isNull())
        return;
    canvas.setFont(arialFont(digitHeight));
    canvas.setFontColor(qColor(clRed));
    // Drawn from the field's corner, not from the indented place of a real digit. The board is not
    // changed, so the next drawField wipes the trial digit.
    canvas.textOut(inner.left(), inner.top(), QString::number(digit));
}

void BoardDrawing::setMessage(const std::string &text)
{
    // Calling an empty std::function would throw, so without a listener the message is dropped.
    if (onMessage)
        onMessage(text);
}
