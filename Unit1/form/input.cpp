// Mouse and keys on the board: the hot option under the mouse, the keyboard cursor, and
// placing and deleting digits and removing and adding back options.
#include "board/board.h"
#include "form/TForm1.h"
#include "form/board_geometry.h"
#include "form/history.h"
#include "form/texts.h"

#include <QCheckBox>

#include <algorithm>

namespace {

constexpr int boardSize = 9 * fieldPitch;

bool editing(TGameMode mode)
{
    return mode == gmNew || mode == gmPlay;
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

// Each field answers in the 56 × 56 pixels clear of the grid lines around it. Points off
// the board, on either side, give no field.
std::uint8_t TForm1::fieldAtPoint(int x, int y)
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

// The option whose 9 × 15 zone holds the point, if it may be hot; else 0.
std::uint8_t TForm1::hotOption(std::uint8_t field, int x, int y) const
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

void TForm1::trackHover(int x, int y)
{
    const std::uint8_t field = fieldAtPoint(x, y);
    if (!optionbox->isChecked()) {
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
void TForm1::eraseHoverHighlight()
{
    if (!hoverHighlighted)
        return;
    if (fieldOf(session.hoverField).digit == 0)
        markOption(session.hoverField, session.hoverOption, clWhite);
    else
        drawField(session.hoverField);
    hoverHighlighted = false;
}

void TForm1::PaintBox1MouseMove(Qt::MouseButtons, QPoint point)
{
    if (editing(session.mode))
        trackHover(point.x(), point.y());
}

// While a search of the solve command runs, its answer would overwrite any edit: the board
// takes none.
void TForm1::PaintBox1MouseDown(Qt::MouseButton button, QPoint)
{
    const TStepRecorder step(*this);
    if (session.hoverField == 0 || solveRunning())
        return;
    // The last movement found the option; a digit typed since may have taken it away.
    const std::uint8_t option = canBeHot(session.hoverField, session.hoverOption) ? session.hoverOption : 0;
    if (option == 0 && editing(session.mode)) {
        moveCursor(session.hoverField);
        frameField(session.hoverField, clOrange); // again, in case the cursor was already there
        return;
    }
    if (session.mode == gmPlay && button == Qt::RightButton) {
        if (optionCount(fieldOf(session.hoverField).options) > 1)
            removeOption(session.hoverField, option);
        moveCursor(session.hoverField);
    } else if (editing(session.mode)) {
        placeDigit(session.hoverField, option);
        moveCursor(session.hoverField);
        advanceCursor();
    }
}

void TForm1::PaintBox1MouseUp(Qt::MouseButton, QPoint) {}

void TForm1::placeDigit(std::uint8_t field, std::uint8_t digit)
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

void TForm1::removeOption(std::uint8_t field, std::uint8_t digit)
{
    TField &f = fieldOf(field);
    if (optionCount(f.options) < 2)
        return;
    f.options &= TOptions(digitSet(digit) ^ allOptions);
    drawField(field);
}

void TForm1::addOption(std::uint8_t field, std::uint8_t digit)
{
    fieldOf(field).options |= digitSet(digit);
    drawField(field);
}

void TForm1::advanceCursor()
{
    if (session.cursorField != 0)
        moveCursor(session.cursorField + 1 > 81 ? 1 : session.cursorField + 1);
}

void TForm1::deleteDigit()
{
    TField &f = fieldOf(session.cursorField);
    const bool mayEmpty = session.mode == gmNew || (session.mode == gmPlay && f.origin == orUser);
    if (mayEmpty && session.cursorField != 0 && f.digit != 0) {
        f.digit = 0;
        f.origin = orFree;
        recalcOptions();
        drawAllFields();
    }
    if (session.mode == gmPlay)
        setMessage(texts::nextMove);
}

void TForm1::FormKeyDown(int key)
{
    if (solveRunning())
        return;
    if (session.mode == gmAnalyse && key == Qt::Key_Space)
        analysisPlayer.goOn(); // goes on with a waiting analysis
    if (!editing(session.mode))
        return;
    if (key == Qt::Key_Delete)
        deleteDigit();
    moveCursor(cursorAfterKey(key, session.cursorField));
}

void TForm1::FormKeyPress(QChar key)
{
    if (solveRunning() || session.cursorField == 0 || key < QLatin1Char('1') || key > QLatin1Char('9'))
        return;
    const auto d = std::uint8_t(key.unicode() - '0');
    const TField &f = fieldOf(session.cursorField);
    if (f.origin != orFree)
        return;
    if (f.options & digitSet(d)) {
        if (editing(session.mode)) {
            placeDigit(session.cursorField, d);
            advanceCursor();
        }
    } else if (session.mode == gmPlay && optionbox->isChecked()) {
        addOption(session.cursorField, d);
    }
}
