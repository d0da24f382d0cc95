// Small helpers that set up boards for the strategy tests.
#pragma once

#include "board/board.h"
#include "engine_fixture.h"
#include "puzzle_sets.h"

#include <initializer_list>
#include <string>
#include <vector>

// The set of the given digits.
inline TOptions digits(std::initializer_list<unsigned> list)
{
    TOptions result = 0;
    for (unsigned d : list)
        result |= digitSet(d);
    return result;
}

// All digits but the given ones.
inline TOptions allBut(std::initializer_list<unsigned> list)
{
    return allOptions & TOptions(~digits(list));
}

inline TOptions &optionsOf(unsigned field) { return fieldOf(field).options; }

// Row 4 lacks 3 outside triple 2 (columns 4..6), and in the rest of group 5 only fields
// 40 and 51 hold 3: no set in any area, one row triple.
inline void setUpRowTriple()
{
    for (unsigned column : {1u, 2u, 3u, 7u, 8u, 9u})
        fieldAt(column, 4).options = allBut({3});
    for (unsigned row : {5u, 6u})
        for (unsigned column = 4; column <= 6; ++column)
            fieldAt(column, row).options = allBut({3});
    fieldAt(4, 5).options = fieldAt(6, 6).options = allOptions;
}

// An empty board with the puzzle's digits as original ones and their options computed.
inline void loadPuzzle(const std::string &puzzle)
{
    clearBoard();
    for (unsigned field = 1; field <= 81; ++field) {
        const char c = puzzle[field - 1];
        if (c >= '1' && c <= '9') {
            fieldOf(field).digit = std::uint8_t(c - '0');
            fieldOf(field).origin = orOriginal;
        }
    }
    recalcOptions();
}

// A solved board: every field holds the digit of a standard pattern, its options that
// digit alone. Row 1 reads 1 to 9.
inline unsigned patternDigit(unsigned column, unsigned row)
{
    return ((row - 1) * 3 + (row - 1) / 3 + (column - 1)) % 9 + 1;
}

inline void loadSolvedPattern()
{
    clearBoard();
    for (unsigned row = 1; row <= 9; ++row)
        for (unsigned column = 1; column <= 9; ++column) {
            TField &f = fieldAt(column, row);
            f.digit = std::uint8_t(patternDigit(column, row));
            f.origin = orOriginal;
            f.options = digitSet(f.digit);
        }
}

// The options of all 81 fields, for comparing boards.
inline std::vector<TOptions> allOptionsOnBoard()
{
    std::vector<TOptions> result;
    for (unsigned field = 1; field <= 81; ++field)
        result.push_back(optionsOf(field));
    return result;
}
