#include "puzzle_text.h"

#include "board/board.h"

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'|';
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

} // namespace

bool holdsNoCells(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
        return true;
    qsizetype dashes = 0;
    for (const QChar c : trimmed) {
        if (!isBorder(c))
            return false;
        dashes += c == u'-';
    }
    const bool rowOfEmptyFields = dashes == 9 && !trimmed.contains(u'+') && !trimmed.contains(u'=');
    return !rowOfEmptyFields;
}

std::optional<TPuzzleDigits> readPuzzleText(QStringView text)
{
    if (text.size() > maxPuzzleTextLength)
        return std::nullopt;
    TPuzzleDigits digits{};
    qsizetype cells = 0;
    for (const QStringView line : text.tokenize(u'\n')) {
        if (holdsNoCells(line))
            continue;
        if (!readCells(line, digits, cells))
            return std::nullopt;
    }
    if (cells != qsizetype(digits.size()))
        return std::nullopt;
    return digits;
}

TGameRecord puzzleRecord(const TPuzzleDigits &digits)
{
    TGameRecord record{};
    for (unsigned field = 1; field <= 81; ++field) {
        const unsigned offset = digitOffset(fieldColumn(field), fieldRow(field));
        record[offset] = digits[field - 1];
        record[offset + 1] = digits[field - 1] != 0;
    }
    return record;
}

QString boardLine(const TBoard &fields, bool originalsOnly)
{
    QString line(81, u'.');
    for (unsigned field = 1; field <= 81; ++field) {
        const TField &f = fieldOf(fields, field);
        if (f.digit != 0 && (!originalsOnly || f.origin == orOriginal))
            line[field - 1] = QChar(u'0' + f.digit);
    }
    return line;
}
