// The board's drawing (grid, fields, cursor frame, option marks and crosses, trial digit) and
// its editing by mouse and keys (the hot option under the mouse, the keyboard cursor, placing
// and deleting digits, removing and adding back options).
#include "form/board_widget.h"

#include "board/board.h"
#include "form/board_geometry.h"
#include "form/texts.h"
#include "widgets/Canvas.h"
#include "widgets/fonts.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int digitHeight = 48;
constexpr int optionHeight = 18;
constexpr int boardSize = 9 * fieldPitch;

QColor qColor(TColor colour)
{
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
    return inner.topLeft() + QPoint(optionOffsetX[digit], optionOffsetY[digit]);
}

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
      optionsShown(std::move(showOptions)), canvas(std::make_unique<Canvas>(&image(), this))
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
    std::uint8_t column, row;
    fieldPos(field, column, row);
    if (column == 0)
        return {};
    return QRect((column - 1) * fieldPitch + 2, (row - 1) * fieldPitch + 2, 61, 61);
}

void BoardWidget::clearField(std::uint8_t field, TColor colour)
{
    canvas->setBrushColor(qColor(colour));
    canvas->setBrushStyle(Canvas::bsSolid);
    canvas->fillRect(fieldRect(field));
}

void BoardWidget::drawFieldContent(std::uint8_t field)
{
    const QRect inner = fieldRect(field);
    if (inner.isNull())
        return;
    const TField &f = fieldOf(field);
    canvas->setFont(arialFont(digitHeight));
    canvas->setBrushStyle(Canvas::bsClear);
    if (f.digit != 0) {
        canvas->setFontColor(qColor(digitColour(f.origin)));
        canvas->textOut(inner.left() + 20, inner.top() + 10, QString::number(f.digit));
    } else if (optionsShown()) {
        canvas->setFont(arialFont(optionHeight));
        canvas->setFontColor(qColor(clGray));
        for (std::uint8_t d = 1; d <= 9; ++d)
            if (f.options & digitSet(d)) {
                const QPoint at = optionPoint(inner, d);
                canvas->textOut(at.x(), at.y(), QString::number(d));
            }
    }
    if (editing() && field == session.cursorField)
        frameField(field, clOrange);
}

void BoardWidget::drawField(std::uint8_t field)
{
    if (field == session.hoverField)
        hoverHighlighted = false; // drawn over
    clearField(field, clWhite);
    drawFieldContent(field);
}

void BoardWidget::drawAllFields()
{
    for (std::uint8_t field = 1; field <= 81; ++field)
        drawField(field);
}

void BoardWidget::drawGrid()
{
    canvas->setBrushColor(qColor(clWhite));
    canvas->setBrushStyle(Canvas::bsSolid);
    const int width = boardRect().width(), height = boardRect().height(); // at any zoom
    canvas->fillRect(0, 0, width, height);
    canvas->setPenColor(qColor(clBlack));
    for (const auto &[penWidth, step] : {std::pair{1, fieldPitch}, std::pair{3, 3 * fieldPitch}}) {
        canvas->setPenWidth(penWidth);
        for (int c = step; c < width; c += step) {
            canvas->moveTo(c, 0);
            canvas->lineTo(c, height);
            canvas->moveTo(0, c);
            canvas->lineTo(width, c);
        }
    }
}

void BoardWidget::paintBoard()
{
    drawGrid();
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
    const QRect inner = fieldRect(field);
    if (inner.isNull())
        return;
    const int left = inner.left(), top = inner.top();
    const int right = left + inner.width(), bottom = top + inner.height();
    canvas->setPenColor(qColor(colour));
    canvas->setPenWidth(1);
    for (int i = 0; i <= 2; ++i) {
        canvas->moveTo(left + i, top + i);
        canvas->lineTo(left + i, bottom - 1 - i);
        canvas->lineTo(right - 1 - i, bottom - 1 - i);
        canvas->lineTo(right - 1 - i, top + i);
        canvas->lineTo(left + i, top + i);
    }
}

void BoardWidget::moveCursor(std::uint8_t field)
{
    if (field == session.cursorField)
        return;
    if (session.cursorField != 0)
        frameField(session.cursorField, clWhite);
    session.cursorField = field;
    if (field != 0)
        frameField(field, clOrange);
}

void BoardWidget::markOption(std::uint8_t field, std::uint8_t digit, TColor colour)
{
    const QRect inner = fieldRect(field);
    if (inner.isNull())
        return;
    const QPoint at = optionPoint(inner, digit);
    const int x = at.x() - 2, y = at.y();
    canvas->resetPen();
    canvas->setPenWidth(1);
    canvas->setPenColor(qColor(colour));
    canvas->setBrushStyle(Canvas::bsClear);
    canvas->rectangle(x, y, x + 12, y + 16);
}

void BoardWidget::crossOption(std::uint8_t field, std::uint8_t digit)
{
    const QRect inner = fieldRect(field);
    if (inner.isNull())
        return;
    const QPoint at = optionPoint(inner, digit);
    const int x = at.x(), y = at.y();
    canvas->setPenColor(qColor(clLightRed));
    canvas->setPenWidth(1);
    canvas->moveTo(x - 2, y);
    canvas->lineTo(x + 10, y + 16);
    canvas->moveTo(x - 2, y + 15);
    canvas->lineTo(x + 10, y - 1);
    markOption(field, digit, clRed);
}

void BoardWidget::drawTrialDigit(std::uint8_t field, std::uint8_t digit)
{
    const QRect inner = fieldRect(field);
    if (inner.isNull())
        return;
    canvas->setFont(arialFont(digitHeight));
    canvas->setFontColor(qColor(clRed));
    canvas->textOut(inner.left(), inner.top(), QString::number(digit));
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
