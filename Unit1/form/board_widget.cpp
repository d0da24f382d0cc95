// The board on the screen: its drawing (drawing/board_drawing.h) into the surface, and its
// editing by mouse and keys (the hot option under the mouse, the keyboard cursor, placing
// and deleting digits, removing and adding back options).
#include "form/board_widget.h"

#include "board/board.h"
#include "drawing/board_drawing.h"
#include "form/board_geometry.h"
#include "form/texts.h"
#include "widgets/Canvas.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int boardSize = BoardDrawing::size;

// Each field answers in the 56 × 56 pixels clear of the grid lines around it. Points off
// the board, on either side, give no field.
std::uint8_t fieldAtPoint(int x, int y)
{
    x = std::max(x, 0);
    y = std::max(y, 0);
    if (x >= boardSize || y >= boardSize)
        return 0;
    const int a = x % fieldPitch, b = y % fieldPitch;
    if (a <= 4 || a >= 61 || b <= 4 || b >= 61)
        return 0;
    return fieldNr(unsigned(x / fieldPitch + 1), unsigned(y / fieldPitch + 1));
}

// An option that a click may act on: only free fields, only options still present.
bool canBeHot(std::uint8_t field, std::uint8_t digit)
{
    const TField &f = fieldOf(field);
    return f.origin == orFree && (f.options & digitSet(digit)) != 0;
}

// The cursor after a key of the cursor table; other keys leave it where it is.
std::uint8_t cursorAfterKey(int key, std::uint8_t n)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Left:
        return n <= 1 ? 81 : n - 1;
    case Qt::Key_Space:
    case Qt::Key_Right:
        return n + 1 > 81 ? 1 : n + 1;
    case Qt::Key_Up:
        return n >= 10 ? n - 9 : n + 72;
    case Qt::Key_Down:
        return n + 9 > 81 ? n + 9 - 81 : n + 9;
    default:
        return n;
    }
}

} // namespace

BoardWidget::BoardWidget(WindowSession &windowSession, std::function<bool()> showOptions,
                         QWidget *parent)
    : PaintSurface(boardSize, boardSize, parent), session(windowSession),
      optionsShown(std::move(showOptions)),
      canvas(std::make_unique<Canvas>(&image(), [this] { update(); })),
      drawing(std::make_unique<BoardDrawing>(
          *canvas, board, session.cursorField, [this] { return optionsShown(); },
          [this] { return editing(); }))
{
    connect(this, &PaintSurface::mouseMove, this, [this](Qt::MouseButtons, QPoint point) {
        if (editing())
            trackHover(point.x(), point.y());
    });
}

BoardWidget::~BoardWidget() = default;

bool BoardWidget::editing() const
{
    return session.mode == gmNew || session.mode == gmPlay;
}

// Drawing.

QRect BoardWidget::fieldRect(std::uint8_t field) const
{
    return BoardDrawing::fieldRect(field);
}

void BoardWidget::drawField(std::uint8_t field)
{
    if (field == session.hoverField)
        hoverHighlighted = false; // drawn over
    drawing->drawField(field);
}

void BoardWidget::drawAllFields()
{
    if (onBoard(session.hoverField))
        hoverHighlighted = false; // drawn over
    drawing->drawAllFields();
}

void BoardWidget::paintBoard()
{
    drawing->drawGrid();
    drawAllFields();
}

void BoardWidget::paintBoardWith(QPainter &painter)
{
    painter.fillRect(boardRect(), Qt::white); // as the image starts
    Canvas through(painter);
    canvas->drawAgainOn(through);
}

std::size_t BoardWidget::keptDrawingCalls() const
{
    return canvas->keptCalls();
}

void BoardWidget::frameField(std::uint8_t field, TColor colour)
{
    drawing->frameField(field, colour);
}

void BoardWidget::moveCursor(std::uint8_t field)
{
    drawing->moveCursor(field);
}

void BoardWidget::markOption(std::uint8_t field, std::uint8_t digit, TColor colour)
{
    drawing->markOption(field, digit, colour);
}

void BoardWidget::crossOption(std::uint8_t field, std::uint8_t digit)
{
    drawing->crossOption(field, digit);
}

void BoardWidget::drawTrialDigit(std::uint8_t field, std::uint8_t digit)
{
    drawing->drawTrialDigit(field, digit);
}

// The mouse.

// The option whose 9 × 15 zone holds the point, if it may be hot; else 0.
std::uint8_t BoardWidget::hotOption(std::uint8_t field, int x, int y) const
{
    if (field == 0)
        return 0;
    const QRect inner = fieldRect(field);
    for (std::uint8_t d = 1; d <= 9; ++d) {
        const int left = inner.left() + optionOffsetX[d], top = inner.top() + optionOffsetY[d];
        if (left < x && x < left + 10 && top < y && y < top + 16)
            return canBeHot(field, d) ? d : 0;
    }
    return 0;
}

void BoardWidget::trackHover(int x, int y)
{
    const std::uint8_t field = fieldAtPoint(x, y);
    if (!optionsShown()) {
        session.hoverField = field;
        session.hoverOption = 0;
        return;
    }
    const std::uint8_t option = hotOption(field, x, y);
    if ((field != session.hoverField || option != session.hoverOption) && session.hoverOption != 0)
        eraseHoverHighlight();
    if (option != 0) {
        markOption(field, option, clRed);
        hoverHighlighted = true;
    }
    session.hoverOption = option;
    session.hoverField = field;
}

// Only a highlight that still stands is erased. Over the options a white frame takes it
// away; over a solver's digit, which a frame would cut, the field is drawn anew.
void BoardWidget::eraseHoverHighlight()
{
    if (!hoverHighlighted)
        return;
    if (fieldOf(session.hoverField).digit == 0)
        markOption(session.hoverField, session.hoverOption, clWhite);
    else
        drawField(session.hoverField);
    hoverHighlighted = false;
}

void BoardWidget::click(Qt::MouseButton button)
{
    const std::uint8_t field = session.hoverField;
    if (field == 0)
        return;
    // The last movement found the option; a digit typed since may have taken it away.
    const std::uint8_t option = canBeHot(field, session.hoverOption) ? session.hoverOption : 0;
    if (option == 0 && editing()) {
        moveCursor(field);
        frameField(field, clOrange); // again, in case the cursor was already there
        return;
    }
    if (session.mode == gmPlay && button == Qt::RightButton) {
        if (optionCount(fieldOf(field).options) > 1)
            removeOption(field, option);
        moveCursor(field);
    } else if (editing()) {
        placeDigit(field, option);
        moveCursor(field);
        advanceCursor();
    }
}

// Editing.

void BoardWidget::placeDigit(std::uint8_t field, std::uint8_t digit)
{
    TField &f = fieldOf(field);
    f.digit = digit;
    if (session.mode == gmNew)
        f.origin = orOriginal;
    else if (session.mode == gmPlay)
        f.origin = orUser;
    removeFromPeers(field, digitSet(digit));
    f.options = digitSet(digit);
    drawAllFields();
    if (session.mode == gmPlay)
        setMessage(boardFull() ? texts::gameSolved : texts::nextMove);
}

void BoardWidget::removeOption(std::uint8_t field, std::uint8_t digit)
{
    TField &f = fieldOf(field);
    if (optionCount(f.options) < 2)
        return;
    f.options &= TOptions(digitSet(digit) ^ allOptions);
    drawField(field);
}

void BoardWidget::addOption(std::uint8_t field, std::uint8_t digit)
{
    fieldOf(field).options |= digitSet(digit);
    drawField(field);
}

void BoardWidget::advanceCursor()
{
    if (session.cursorField != 0)
        moveCursor(session.cursorField + 1 > 81 ? 1 : session.cursorField + 1);
}

void BoardWidget::deleteDigit()
{
    const std::uint8_t field = session.cursorField;
    TField &f = fieldOf(field);
    const bool mayEmpty = session.mode == gmNew || (session.mode == gmPlay && f.origin == orUser);
    if (mayEmpty && field != 0 && f.digit != 0) {
        f.digit = 0;
        f.origin = orFree;
        recalcOptions();
        drawAllFields();
    }
    if (session.mode == gmPlay)
        setMessage(texts::nextMove);
}

// The keys.

void BoardWidget::keyDown(int key)
{
    if (!editing())
        return;
    if (key == Qt::Key_Delete)
        deleteDigit();
    moveCursor(cursorAfterKey(key, session.cursorField));
}

void BoardWidget::keyPress(QChar key)
{
    const std::uint8_t field = session.cursorField;
    if (field == 0 || key < QLatin1Char('1') || key > QLatin1Char('9'))
        return;
    const auto d = std::uint8_t(key.unicode() - '0');
    const TField &f = fieldOf(field);
    if (f.origin != orFree)
        return;
    if (f.options & digitSet(d)) {
        if (editing()) {
            placeDigit(field, d);
            advanceCursor();
        }
    } else if (session.mode == gmPlay && optionsShown()) {
        addOption(field, d);
    }
}
