#include "board/board.h"

std::array<TField, 81> board{};

const std::array<TGroupEntry, 9> groupTable{
    {{1, 0}, {4, 1}, {7, 2}, {28, 9}, {31, 10}, {34, 11}, {55, 18}, {58, 19}, {61, 20}}};

namespace {

bool inNine(unsigned n)
{
    return n >= 1 && n <= 9;
}

bool onBoard(unsigned field)
{
    return field >= 1 && field <= 81;
}

// Where a wrong number lands: outside every area, reset before each use.
TField outside;

} // namespace

TField &fieldAt(unsigned column, unsigned row)
{
    if (inNine(column) && inNine(row))
        return board[(column - 1) * 9 + (row - 1)];
    outside = TField{};
    return outside;
}

TField &fieldOf(unsigned field)
{
    std::uint8_t column, row;
    fieldPos(field, column, row);
    return fieldAt(column, row);
}

std::uint8_t fieldNr(unsigned column, unsigned row)
{
    if (!inNine(column) || !inNine(row))
        return 0;
    return std::uint8_t((row - 1) * 9 + column);
}

void fieldPos(unsigned field, std::uint8_t &column, std::uint8_t &row)
{
    if (!onBoard(field)) {
        column = row = 0;
        return;
    }
    column = std::uint8_t((field - 1) % 9 + 1);
    row = std::uint8_t((field - 1) / 9 + 1);
}

std::uint8_t groupColumn(unsigned g, unsigned k)
{
    if (!inNine(g) || !inNine(k))
        return 0;
    return std::uint8_t(3 * ((g - 1) % 3) + (k - 1) % 3 + 1);
}

std::uint8_t groupRow(unsigned g, unsigned k)
{
    if (!inNine(g) || !inNine(k))
        return 0;
    return std::uint8_t(3 * ((g - 1) / 3) + (k - 1) / 3 + 1);
}

std::uint8_t groupOfField(unsigned field)
{
    if (!onBoard(field))
        return 0;
    return std::uint8_t(((field - 1) / 3) % 3 + 3 * ((field - 1) / 27) + 1);
}

std::uint8_t rowField(unsigned r, unsigned k)
{
    return inNine(r) && inNine(k) ? std::uint8_t((r - 1) * 9 + k) : 0;
}

std::uint8_t columnField(unsigned c, unsigned k)
{
    return inNine(c) && inNine(k) ? std::uint8_t((k - 1) * 9 + c) : 0;
}

std::uint8_t groupField(unsigned g, unsigned k)
{
    if (!inNine(g) || !inNine(k))
        return 0;
    return std::uint8_t(groupTable[g - 1].firstField + groupTable[k - 1].positionOffset);
}

std::uint8_t optionCount(TOptions options)
{
    return std::uint8_t(__builtin_popcount(options & allOptions));
}

void removeFromPeers(unsigned field, TOptions mask)
{
    std::uint8_t column, row;
    fieldPos(field, column, row);
    if (column == 0)
        return;
    const TOptions keep = mask ^ allOptions;
    for (unsigned i = 1; i <= 9; ++i) {
        fieldAt(i, row).options &= keep;
        fieldAt(column, i).options &= keep;
    }
    const unsigned g = groupOfField(field);
    for (unsigned k = 1; k <= 9; ++k)
        fieldAt(groupColumn(g, k), groupRow(g, k)).options &= keep;
}

void recalcOptions()
{
    std::array<TOptions, 9> rowFree, columnFree, groupFree;
    rowFree.fill(allOptions);
    columnFree.fill(allOptions);
    groupFree.fill(allOptions);
    for (unsigned field = 1; field <= 81; ++field) {
        std::uint8_t column, row;
        fieldPos(field, column, row);
        const TOptions keep = digitSet(fieldAt(column, row).digit) ^ allOptions;
        rowFree[row - 1] &= keep;
        columnFree[column - 1] &= keep;
        groupFree[groupOfField(field) - 1] &= keep;
    }
    for (unsigned field = 1; field <= 81; ++field) {
        std::uint8_t column, row;
        fieldPos(field, column, row);
        TField &f = fieldAt(column, row);
        if (f.digit != 0)
            f.options = digitSet(f.digit);
        else
            f.options =
                columnFree[column - 1] & rowFree[row - 1] & groupFree[groupOfField(field) - 1];
    }
}

bool boardFull()
{
    unsigned filled = 0;
    for (const TField &f : board)
        filled += f.digit != 0;
    return filled == 81;
}

bool boardSolved()
{
    for (unsigned row = 1; row <= 9; ++row) {
        TOptions seen = 0;
        for (unsigned column = 1; column <= 9; ++column) {
            const TOptions o = fieldAt(column, row).options;
            if (o & seen)
                return false;
            seen |= o;
        }
    }
    return true;
}
