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
// Each thread has its own board: the window's is the one shown, and a search running on a
// worker thread works on a copy of it in its own. Constant initialisation lets every access
// reach the thread's board directly, with no call to set it up.
extern constinit thread_local std::array<TField, 81> board;

// The single-digit set {d}; empty for digits outside 1..9.
constexpr TOptions digitSet(unsigned d)
{
    return d >= 1 && d <= 9 ? TOptions(1u << d) : 0;
}

// A scratch field that belongs to no area, emptied for each use: where out-of-range numbers
// lead, so that no caller can touch memory outside the board.
TField &outsideField();

// The field at column c, row r (1..9); out of range, the scratch field. Inline: the solver
// reads and writes the board through it between presses.
inline TField &fieldAt(unsigned column, unsigned row)
{
    return inNine(column) && inNine(row) ? board[cellAt(column, row)] : outsideField();
}

// The field with number 1..81 (row by row); out of range as for fieldAt.
inline TField &fieldOf(unsigned field)
{
    return onBoard(field) ? board[fieldCells[field]] : outsideField();
}

// Number of digits 1..9 in a set; other bits do not count.
constexpr std::uint8_t optionCount(TOptions options)
{
    return std::uint8_t(memberCount(options));
}
// Takes the digits of mask out of every field of the field's row, column and group,
// the field itself included.
void removeFromPeers(unsigned field, TOptions mask);
// Recomputes every field's options from the digits on the board.
void recalcOptions();
// True when all 81 fields hold a digit (conflicts are not looked for).
bool boardFull();
// True when in every row the options of the nine fields are pairwise disjoint.
// Only rows and only options are tested.
bool boardSolved();
