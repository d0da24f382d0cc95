// The board's drawing: grid, fields, cursor frame, option marks and crosses, trial digit,
// and the frame with the row and column numbers around the board.
#include "board/board.h"
#include "form/TForm1.h"
#include "form/board_geometry.h"
#include "widgets/Canvas.h"
#include "widgets/PaintSurface.h"
#include "widgets/fonts.h"

#include <QCheckBox>

namespace {

constexpr int digitHeight = 48;
constexpr int optionHeight = 18;
constexpr int numberHeight = 16;

QColor qColor(TColor colour)
{
    // The colour's value is taken as a QRgb, so red stands in the higher byte and blue in the
    // lowest; fromRgb ignores the alpha byte.
    return QColor::fromRgb(QRgb(colour));
}

// A solver's digit keeps the origin orFree and so comes out fuchsia; the user's own digits fall to
// the default, black.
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
    return inner.topLeft() + QPoint(optionOffsetX[digit], optionOffsetY[digit]);
}

} // namespace

QRect TForm1::fieldRect(std::uint8_t field) const
{
    std::uint8_t column, row;
    fieldPos(field, column, row);
    if (column == 0)
        return {};
    // Column 1, row 1 covers pixels 2 to 62 both ways; column 2 starts at fieldPitch + 2. No field
    // gives the null rectangle above, which the drawing methods test for before they draw.
    return QRect((column - 1) * fieldPitch + 2, (row - 1) * fieldPitch + 2, 61, 61);
}

// Fills the whole inner rectangle, so the cursor frame, option marks and crosses inside it go too,
// while the grid lines around it stay.
void TForm1::clearField(std::uint8_t field, TColor colour)
{
    boardCanvas->setBrushColor(qColor(colour));
    boardCanvas->setBrushStyle(Canvas::bsSolid);
    boardCanvas->fillRect(fieldRect(field));
}

// Clears nothing itself: drawField wipes the field first, or old text would show through. A digit
// takes precedence over the options, which are drawn only for an empty field.
void TForm1::drawFieldContent(std::uint8_t field)
{
    const QRect inner = fieldRect(field);
    if (inner.isNull())
        return;
    const TField &f = fieldOf(field);
    Canvas &canvas = *boardCanvas;
    canvas.setFont(arialFont(digitHeight));
    canvas.setBrushStyle(Canvas::bsClear);
    if (f.digit != 0) {
        canvas.setFontColor(qColor(digitColour(f.origin)));
        canvas.textOut(inner.left() + 20, inner.top() + 10, QString::number(f.digit));
    } else if (optionbox->isChecked()) {
        canvas.setFont(arialFont(optionHeight));
        canvas.setFontColor(qColor(clGray));
        for (std::uint8_t d = 1; d <= 9; ++d)
            if (f.options & digitSet(d)) {
                const QPoint at = optionPoint(inner, d);
                canvas.textOut(at.x(), at.y(), QString::number(d));
            }
    }
    // Wiping the field took the cursor frame with it, so it is put back last, on top of the
    // content. In analyse mode there is no cursor to restore.
    if ((session.mode == gmNew || session.mode == gmPlay) && field == session.cursorField)
        frameField(field, clOrange);
}

void TForm1::drawField(std::uint8_t field)
{
    if (field == session.hoverField)
        hoverHighlighted = false; // drawn over
    clearField(field, clWhite);
    drawFieldContent(field);
}

void TForm1::drawAllFields()
{
    for (std::uint8_t field = 1; field <= 81; ++field)
        drawField(field);
}

// The white fill wipes the fields as well, so drawAllFields has to follow.
void TForm1::drawGrid()
{
    Canvas &canvas = *boardCanvas;
    const int width = PaintBox1->width(), height = PaintBox1->height();
    canvas.setBrushColor(qColor(clWhite));
    canvas.setBrushStyle(Canvas::bsSolid);
    canvas.fillRect(0, 0, width, height);
    canvas.setPenColor(qColor(clBlack));
    // Thin lines at every field come first, then thick ones at every third, covering the thin line
    // there. Both start at step, not 0, so the left and top edges get no line; FormPaint draws the
    // surrounding frame.
    for (const auto &[penWidth, step] : {std::pair{1, fieldPitch}, std::pair{3, 3 * fieldPitch}}) {
        canvas.setPenWidth(penWidth);
        for (int c = step; c < width; c += step) {
            canvas.moveTo(c, 0);
            canvas.lineTo(c, height);
            canvas.moveTo(0, c);
            canvas.lineTo(width, c);
        }
    }
}

void TForm1::frameField(std::uint8_t field, TColor colour)
{
    const QRect inner = fieldRect(field);
    if (inner.isNull())
        return;
    const int left = inner.left(), top = inner.top();
    const int right = left + inner.width(), bottom = top + inner.height();
    Canvas &canvas = *boardCanvas;
    canvas.setPenColor(qColor(colour));
    canvas.setPenWidth(1);
    // Three nested one-pixel frames. With left 2 and right 63, the vertical sides fall on pixels
    // 2, 3, 4 and 62, 61, 60, all inside the field, so the grid is untouched.
    for (int i = 0; i <= 2; ++i) {
        canvas.moveTo(left + i, top + i);
        canvas.lineTo(left + i, bottom - 1 - i);
        canvas.lineTo(right - 1 - i, bottom - 1 - i);
        canvas.lineTo(right - 1 - i, top + i);
        canvas.lineTo(left + i, top + i);
    }
}

// The old frame is erased by painting it white, which leaves the rest of that field as drawn.
// Moving to the field already held draws nothing; a caller that needs the frame again must call
// frameField.
void TForm1::moveCursor(std::uint8_t field)
{
    if (field == session.cursorField)
        return;
    if (session.cursorField != 0)
        frameField(session.cursorField, clWhite);
    session.cursorField = field;
    if (field != 0)
        frameField(field, clOrange);
}

// Also serves as its own eraser: the same rectangle in white removes an earlier mark. An option
// cell at (20, 10) gets corners (18, 10) and (30, 26); the clear brush keeps the digit inside
// visible.
void TForm1::markOption(std::uint8_t field, std::uint8_t digit, TColor colour)
{
    const QRect inner = fieldRect(field);
    if (inner.isNull())
        return;
    const QPoint at = optionPoint(inner, digit);
    const int x = at.x() - 2, y = at.y();
    Canvas &canvas = *boardCanvas;
    canvas.resetPen();
    canvas.setPenWidth(1);
    canvas.setPenColor(qColor(colour));
    canvas.setBrushStyle(Canvas::bsClear);
    canvas.rectangle(x, y, x + 12, y + 16);
}

void TForm1::crossOption(std::uint8_t field, std::uint8_t digit)
{
    const QRect inner = fieldRect(field);
    if (inner.isNull())
        return;
    const QPoint at = optionPoint(inner, digit);
    const int x = at.x(), y = at.y();
    Canvas &canvas = *boardCanvas;
    canvas.setPenColor(qColor(clLightRed));
    canvas.setPenWidth(1);
    canvas.moveTo(x - 2, y);
    canvas.lineTo(x + 10, y + 16);
    canvas.moveTo(x - 2, y + 15);
    canvas.lineTo(x + 10, y - 1);
    // Last, so that the red frame lies over the ends of the lighter diagonals.
    markOption(field, digit, clRed);
}

// Only painted, never stored in the board, so the next drawField of this field removes it. It
// stands in the field's corner, not at the inset of a placed digit.
void TForm1::drawTrialDigit(std::uint8_t field, std::uint8_t digit)
{
    const QRect inner = fieldRect(field);
    if (inner.isNull())
        return;
    Canvas &canvas = *boardCanvas;
    canvas.setFont(arialFont(digitHeight));
    canvas.setFontColor(qColor(clRed));
    canvas.textOut(inner.left(), inner.top(), QString::number(digit));
}

void TForm1::PaintBox1Paint()
{
    drawGrid();
    drawAllFields();
}

void TForm1::FormPaint()
{
    Canvas canvas(this);
    const QRect box = PaintBox1->geometry();
    const int L = box.left(), T = box.top(), W = box.width(), H = box.height();
    canvas.setPenWidth(1);
    // Two nested frames just outside the box: with L = 50 and W = 100 the vertical sides are at 48
    // and 151, then 49 and 150. The pen runs on from the black top and left into the gray bottom
    // and right, which makes the board look sunken.
    for (int i = 0; i <= 1; ++i) {
        canvas.setPenColor(qColor(clBlack));
        canvas.moveTo(L + W + 1 - i, T - 2 + i);
        canvas.lineTo(L - 2 + i, T - 2 + i);
        canvas.lineTo(L - 2 + i, T + H + 1 - i);
        canvas.setPenColor(qColor(clGray));
        canvas.lineTo(L + W + 1 - i, T + H + 1 - i);
        canvas.lineTo(L + W + 1 - i, T - 2 + i);
    }
    canvas.setFont(arialFont(numberHeight));
    canvas.setFontColor(qColor(clBlack));
    canvas.setBrushStyle(Canvas::bsClear);
    // These positions come from fieldPitch and fixed offsets, not from box, so moving PaintBox1
    // means adjusting them too.
    for (int n = 1; n <= 9; ++n) {
        canvas.textOut(10, fieldPitch * n + 35, QString::number(n));
        canvas.textOut(fieldPitch * n - 5, 50, QString::number(n));
    }
}

void TForm1::paintEvent(QPaintEvent *)
{
    FormPaint();
}
