#include "puzzle_text.h"

#include "board/board.h"

namespace {

// Any space, the no-break space of text copied from web pages among them.
bool isBlank(QChar c)
{
    return c.isSpace() || c == u'|';
}

bool isEmptyCell(QChar c)
{
    return c == u'.' || c == u'0' || c == u'-' || c == u'_' || c == u'*' || c == u'x' || c == u'X';
}

bool isBorder(QChar c)
{
    return c == u'-' || c == u'+' || c == u'=' || isBlank(c);
}

// Appends the cells of a line that holds some; false when a character is no cell.
bool readCells(QStringView line, TPuzzleDigits &digits, qsizetype &cells)
{
    for (const QChar c : line) {
        if (isBlank(c))
            continue;
        std::uint8_t digit;
        if (c >= u'1' && c <= u'9')
            digit = std::uint8_t(c.unicode() - u'0');
        else if (isEmptyCell(c))
            digit = 0;
        else
            return false;
        if (cells < qsizetype(digits.size()))
            digits[std::size_t(cells)] = digit;
        ++cells;
    }
    return true;
}

// A line of border characters only; a frame of dashes between two stars ("*-----------*")
// counts as one too.
bool isBorderLine(QStringView trimmed)
{
    if (trimmed.size() > 2 && trimmed.startsWith(u'*') && trimmed.endsWith(u'*') &&
        trimmed.contains(u'-'))
        trimmed = trimmed.mid(1, trimmed.size() - 2);
    for (const QChar c : trimmed)
        if (!isBorder(c))
            return false;
    return true;
}

// Nine dashes and bars or blanks alone: a row of empty fields, or a band's border in a grid
// drawn with bars ("---|---|---"). 81 of them: the empty board on one line.
bool isDashRow(QStringView trimmed)
{
    const qsizetype dashes = trimmed.count(u'-');
    return (dashes == 9 || dashes == 81) && !trimmed.contains(u'+') && !trimmed.contains(u'=') &&
           !trimmed.contains(u'*');
}

// The cells of the text, the dash rows read as borders or as cells; false when a line holds
// a character that is no cell.
bool readAllCells(QStringView text, bool dashRowsAreCells, TPuzzleDigits &digits,
                  qsizetype &cells)
{
    cells = 0;
    for (const QStringView line : text.tokenize(u'\n')) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (isBorderLine(trimmed) && !(dashRowsAreCells && isDashRow(trimmed)))
            continue;
        if (!readCells(line, digits, cells))
            return false;
    }
    return true;
}

} // namespace

bool holdsNoCells(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
        return true;
    return isBorderLine(trimmed) && !isDashRow(trimmed);
}

qsizetype cellsOfLine(QStringView line)
{
    TPuzzleDigits digits{};
    qsizetype cells = 0;
    return readAllCells(line, false, digits, cells) ? cells : -1;
}

// A grid drawn with bars has band borders that look like rows of empty fields: they are
// borders when that leaves the text 81 cells, as it does in such a grid.
std::optional<TPuzzleDigits> readPuzzleText(QStringView text)
{
    if (text.size() > maxPuzzleTextLength)
        return std::nullopt;
    for (const bool dashRowsAreCells : {false, true}) {
        TPuzzleDigits digits{};
        qsizetype cells = 0;
        if (!readAllCells(text, dashRowsAreCells, digits, cells))
            return std::nullopt;
        if (cells == qsizetype(digits.size()))
            return digits;
    }
    return std::nullopt;
}

TGameRecord puzzleRecord(const TPuzzleDigits &digits)
{
    TGameRecord record{};
    for (unsigned row = 1; row <= 9; ++row)
        for (unsigned column = 1; column <= 9; ++column) {
            const std::uint8_t digit = digits[9 * (row - 1) + column - 1];
            const unsigned offset = digitOffset(column, row);
            record[offset] = digit;
            record[offset + 1] = digit != 0;
        }
    return record;
}

void appendBoardLine(QByteArray &out, const TBoard &fields, bool originalsOnly)
{
    const qsizetype start = out.size();
    out.resize(start + 81);
    char *cell = out.data() + start;
    for (unsigned field = 1; field <= 81; ++field, ++cell) {
        const TField &f = fieldOf(fields, field);
        const bool shown = f.digit != 0 && (!originalsOnly || f.origin == orOriginal);
        *cell = shown ? char('0' + f.digit) : '.';
    }
}

QString boardLine(const TBoard &fields, bool originalsOnly)
{
    QByteArray line;
    appendBoardLine(line, fields, originalsOnly);
    return QString::fromLatin1(line);
}
