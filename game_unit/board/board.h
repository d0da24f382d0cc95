// The board of 81 fields, option sets and the board-wide operations on them. The numbering
// of fields, rows, columns, groups and areas is in numbering.h.
#pragma once

#include "board/bits.h"
#include "board/numbering.h"

#include <array>
#include <cstdint>

// A set of digits: bit d (1..9) set means digit d is still possible.
using TOptions = std::uint16_t;

// Every digit possible.
constexpr TOptions allOptions = 0x3FE;

// Who set a field's digit.
enum : std::uint8_t {
    orFree = 0,     // no digit, or a digit of the backtracking solver
    orOriginal = 1, // a digit of the original puzzle
    orUser = 2,     // a digit entered in play, or read unflagged from a game file
};

// One field of the board.
struct TField {
    std::uint8_t origin = orFree;
    std::uint8_t digit = 0;
    TOptions options = 0;

    friend bool operator==(const TField &, const TField &) = default;
};

// The 81 fields, column by column (column 1 rows 1..9, then column 2, ...): the order of
// the game file. Reach them through fieldAt or fieldOf, which take 1-based numbers.
using TBoard = std::array<TField, 81>;

// The board the window shows and the file routines read and write, used on the window's
// thread alone; the analysis and the solver work on whichever board their caller gives them.
extern TBoard board;

// The single-digit set {d}; empty for digits outside 1..9.
constexpr TOptions digitSet(unsigned d)
{
    return d >= 1 && d <= 9 ? TOptions(1u << d) : 0;
}

// A scratch field that belongs to no area, emptied for each use: where out-of-range numbers
// lead, so that no caller can touch memory outside a board. Each thread has its own, so that
// a wrong number on one thread cannot disturb another.
TField &outsideField();

// The field of a board at column c, row r (1..9); out of range, the scratch field. Inline:
// the solver reads and writes the board through it between presses.
inline TField &fieldAt(TBoard &fields, unsigned column, unsigned row)
{
    return inNine(column) && inNine(row) ? fields[cellAt(column, row)] : outsideField();
}
inline const TField &fieldAt(const TBoard &fields, unsigned column, unsigned row)
{
    return inNine(column) && inNine(row) ? fields[cellAt(column, row)] : outsideField();
}

// The field of a board with number 1..81 (row by row); out of range as for fieldAt.
inline TField &fieldOf(TBoard &fields, unsigned field)
{
    return onBoard(field) ? fields[fieldCells[field]] : outsideField();
}
inline const TField &fieldOf(const TBoard &fields, unsigned field)
{
    return onBoard(field) ? fields[fieldCells[field]] : outsideField();
}

// The same on the window's board.
inline TField &fieldAt(unsigned column, unsigned row)
{
    return fieldAt(board, column, row);
}
inline TField &fieldOf(unsigned field)
{
    return fieldOf(board, field);
}

// Number of digits 1..9 in a set; other bits do not count.
constexpr std::uint8_t optionCount(TOptions options)
{
    return std::uint8_t(memberCount(options));
}
// Empties every field: no digit, every option.
void clearBoard(TBoard &fields);
// Takes the digits of mask out of every field of the field's row, column and group,
// the field itself included.
void removeFromPeers(TBoard &fields, unsigned field, TOptions mask);
// Recomputes every field's options from the digits on the board.
void recalcOptions(TBoard &fields);
// True when all 81 fields hold a digit (conflicts are not looked for).
bool boardFull(const TBoard &fields);
// True when in every row the options of the nine fields are pairwise disjoint.
// Only rows and only options are tested.
bool boardSolved(const TBoard &fields);

// The same on the window's board.
inline void clearBoard()
{
    clearBoard(board);
}
inline void removeFromPeers(unsigned field, TOptions mask)
{
    removeFromPeers(board, field, mask);
}
inline void recalcOptions()
{
    recalcOptions(board);
}
inline bool boardFull()
{
    return boardFull(board);
}
inline bool boardSolved()
{
    return boardSolved(board);
}
