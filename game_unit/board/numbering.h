// The numbering of the board, written once for the whole program and worked out at compile
// time: fields 1..81 row by row; columns, rows and groups 1..9, groups row by row;
// positions 1..9 inside an area (column k of a row, row k of a column, a group's fields row
// by row); areas 1..27 (rows 1..9, columns 10..18, groups 19..27). 0 means none, and a
// number out of range gives 0.
//
// The board and every grid laid out like it keep the fields column by column (the order of
// the game file); cellAt and cellOf say where, and nothing else computes it.
#pragma once

#include <array>
#include <cstdint>

constexpr bool inNine(unsigned n)
{
    return n >= 1 && n <= 9;
}

constexpr bool onBoard(unsigned field)
{
    return field >= 1 && field <= 81;
}

constexpr bool isArea(unsigned u)
{
    return u >= 1 && u <= 27;
}

// Field number of column and row; 0 if either is 0 (or out of range).
constexpr std::uint8_t fieldNr(unsigned column, unsigned row)
{
    return inNine(column) && inNine(row) ? std::uint8_t((row - 1) * 9 + column) : 0;
}

// Column of field 1..81; 0 for any other number.
constexpr std::uint8_t fieldColumn(unsigned field)
{
    return onBoard(field) ? std::uint8_t((field - 1) % 9 + 1) : 0;
}

// Row of field 1..81; 0 for any other number.
constexpr std::uint8_t fieldRow(unsigned field)
{
    return onBoard(field) ? std::uint8_t((field - 1) / 9 + 1) : 0;
}

// Column and row of field 1..81; (0, 0) for any other number.
constexpr void fieldPos(unsigned field, std::uint8_t &column, std::uint8_t &row)
{
    column = fieldColumn(field);
    row = fieldRow(field);
}

// Group of field 1..81; 0 for any other number.
constexpr std::uint8_t groupOfField(unsigned field)
{
    return onBoard(field) ? std::uint8_t(((field - 1) / 3) % 3 + 3 * ((field - 1) / 27) + 1) : 0;
}

// Column of position k of group g.
constexpr std::uint8_t groupColumn(unsigned g, unsigned k)
{
    return inNine(g) && inNine(k) ? std::uint8_t(3 * ((g - 1) % 3) + (k - 1) % 3 + 1) : 0;
}

// Row of position k of group g.
constexpr std::uint8_t groupRow(unsigned g, unsigned k)
{
    return inNine(g) && inNine(k) ? std::uint8_t(3 * ((g - 1) / 3) + (k - 1) / 3 + 1) : 0;
}

// First field of each group, and what each position adds to it.
struct TGroupEntry {
    std::uint8_t firstField;
    std::uint8_t positionOffset;
};
inline constexpr std::array<TGroupEntry, 9> groupTable{
    {{1, 0}, {4, 1}, {7, 2}, {28, 9}, {31, 10}, {34, 11}, {55, 18}, {58, 19}, {61, 20}}};

// Field at position k of row r.
constexpr std::uint8_t rowField(unsigned r, unsigned k)
{
    return inNine(r) && inNine(k) ? std::uint8_t((r - 1) * 9 + k) : 0;
}

// Field at position k of column c.
constexpr std::uint8_t columnField(unsigned c, unsigned k)
{
    return inNine(c) && inNine(k) ? std::uint8_t((k - 1) * 9 + c) : 0;
}

// Field at position k of group g.
constexpr std::uint8_t groupField(unsigned g, unsigned k)
{
    if (!inNine(g) || !inNine(k))
        return 0;
    return std::uint8_t(groupTable[g - 1].firstField + groupTable[k - 1].positionOffset);
}

// The area of row r, column c, group g.
constexpr std::uint8_t rowArea(unsigned r)
{
    return inNine(r) ? std::uint8_t(r) : 0;
}

constexpr std::uint8_t columnArea(unsigned c)
{
    return inNine(c) ? std::uint8_t(9 + c) : 0;
}

constexpr std::uint8_t groupArea(unsigned g)
{
    return inNine(g) ? std::uint8_t(18 + g) : 0;
}

// The field at position k (1..9) of area u (1..27).
constexpr std::uint8_t areaField(unsigned u, unsigned k)
{
    if (u <= 9)
        return rowField(u, k);
    if (u <= 18)
        return columnField(u - 9, k);
    return groupField(u - 18, k);
}

// The three areas of field 1..81: its row, its column and its group.
constexpr std::array<std::uint8_t, 3> areasOfField(unsigned field)
{
    return {rowArea(fieldRow(field)), columnArea(fieldColumn(field)),
            groupArea(groupOfField(field))};
}

// The three areas of each field 1..81 as bits: bit area - 1.
inline constexpr std::array<std::uint32_t, 82> areaBitsOfField = [] {
    std::array<std::uint32_t, 82> bits{};
    for (unsigned field = 1; field <= 81; ++field)
        for (const unsigned area : areasOfField(field))
            bits[field] |= 1u << (area - 1);
    return bits;
}();

// True when field 1..81 lies in area u (1..27).
constexpr bool inArea(unsigned u, unsigned field)
{
    if (!isArea(u) || !onBoard(field))
        return false;
    if (u <= 9)
        return fieldRow(field) == u;
    if (u <= 18)
        return fieldColumn(field) == u - 9;
    return groupOfField(field) == u - 18;
}

// Where the field at column c, row r (1..9) is kept in the board and in grids laid out like
// it. The numbers must be in range.
constexpr unsigned cellAt(unsigned column, unsigned row)
{
    return (column - 1) * 9 + (row - 1);
}

// Where field 1..81 is kept.
constexpr unsigned cellOf(unsigned field)
{
    return cellAt(fieldColumn(field), fieldRow(field));
}

// cellOf as a table by field number, for the loops that reach every field at every press.
inline constexpr std::array<std::uint8_t, 82> fieldCells = [] {
    std::array<std::uint8_t, 82> table{};
    for (unsigned field = 1; field <= 81; ++field)
        table[field] = std::uint8_t(cellOf(field));
    return table;
}();

// Something for each position 1..9 of each area 1..27; element 0 of each area, and area 0,
// are unused, so that area and position numbers index directly.
using TAreaTable = std::array<std::array<std::uint8_t, 10>, 28>;

// The field at each position of each area: areaField as a table.
inline constexpr TAreaTable areaFields = [] {
    TAreaTable table{};
    for (unsigned u = 1; u <= 27; ++u)
        for (unsigned k = 1; k <= 9; ++k)
            table[u][k] = areaField(u, k);
    return table;
}();

// Where the field at each position of each area is kept in the board.
inline constexpr TAreaTable areaCells = [] {
    TAreaTable table{};
    for (unsigned u = 1; u <= 27; ++u)
        for (unsigned k = 1; k <= 9; ++k)
            table[u][k] = std::uint8_t(cellOf(areaField(u, k)));
    return table;
}();

// The 20 fields that share a row, column or group with each field 1..81, in field order.
inline constexpr std::array<std::array<std::uint8_t, 20>, 82> peerFields = [] {
    std::array<std::array<std::uint8_t, 20>, 82> table{};
    for (unsigned field = 1; field <= 81; ++field) {
        unsigned n = 0;
        for (unsigned other = 1; other <= 81; ++other)
            if (other != field &&
                (fieldRow(other) == fieldRow(field) || fieldColumn(other) == fieldColumn(field) ||
                 groupOfField(other) == groupOfField(field)))
                table[field][n++] = std::uint8_t(other);
    }
    return table;
}();

// The mappings agree with one another.
namespace numberingChecks {

constexpr bool fieldsRoundTrip()
{
    for (unsigned field = 1; field <= 81; ++field)
        if (fieldNr(fieldColumn(field), fieldRow(field)) != field)
            return false;
    return true;
}

// Every area holds nine different fields, and every field lies in one row, one column and
// one group, at the place the numbering gives.
constexpr bool areasCoverTheBoard()
{
    std::array<unsigned, 82> seen{};
    for (unsigned u = 1; u <= 27; ++u)
        for (unsigned k = 1; k <= 9; ++k) {
            const unsigned field = areaFields[u][k];
            if (!onBoard(field) || !inArea(u, field))
                return false;
            ++seen[field];
        }
    for (unsigned field = 1; field <= 81; ++field)
        if (seen[field] != 3)
            return false;
    return true;
}

// A field's three areas are a row, a column and a group that hold it.
constexpr bool fieldsKnowTheirAreas()
{
    for (unsigned field = 1; field <= 81; ++field) {
        const auto [row, column, group] = areasOfField(field);
        if (row > 9 || column <= 9 || column > 18 || group <= 18 || !inArea(row, field) ||
            !inArea(column, field) || !inArea(group, field))
            return false;
    }
    return true;
}

constexpr bool groupsAgree()
{
    for (unsigned g = 1; g <= 9; ++g)
        for (unsigned k = 1; k <= 9; ++k)
            if (groupField(g, k) != fieldNr(groupColumn(g, k), groupRow(g, k)) ||
                groupOfField(groupField(g, k)) != g)
                return false;
    return true;
}

// The board's cells are 0..80, each once, and an area's cells are its fields' cells.
constexpr bool cellsAreTheBoard()
{
    std::array<bool, 81> used{};
    for (unsigned field = 1; field <= 81; ++field) {
        const unsigned cell = cellOf(field);
        if (cell >= 81 || used[cell])
            return false;
        used[cell] = true;
    }
    for (unsigned u = 1; u <= 27; ++u)
        for (unsigned k = 1; k <= 9; ++k)
            if (areaCells[u][k] != cellOf(areaFields[u][k]))
                return false;
    return true;
}

// A field's peers are the other fields of its three areas, each once, in field order.
constexpr bool peersShareAnArea()
{
    for (unsigned field = 1; field <= 81; ++field) {
        const std::array<std::uint8_t, 3> its = areasOfField(field);
        unsigned n = 0;
        for (unsigned other = 1; other <= 81; ++other) {
            const std::array<std::uint8_t, 3> others = areasOfField(other);
            const bool shares = its[0] == others[0] || its[1] == others[1] || its[2] == others[2];
            if (other != field && shares && (n == 20 || peerFields[field][n++] != other))
                return false;
        }
        if (n != 20)
            return false;
    }
    return true;
}

static_assert(fieldsRoundTrip());
static_assert(areasCoverTheBoard());
static_assert(fieldsKnowTheirAreas());
static_assert(groupsAgree());
static_assert(cellsAreTheBoard());
static_assert(peersShareAnArea());
static_assert(fieldNr(1, 2) == 10 && groupOfField(31) == 5 && groupField(6, 2) == 35);
static_assert(areaField(14, 3) == 23 && areaField(24, 2) == 35 && cellAt(2, 1) == 9);

} // namespace numberingChecks
