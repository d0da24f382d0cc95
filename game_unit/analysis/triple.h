// The triple strategy: the three fields a row or a column shares with a group. A digit
// that one of the two outside parts cannot take must stand in the triple, so the other
// outside part loses it.
#pragma once

#include "board/board.h"
#include "view.h"

// Marks the digits of set in the field at (column, row) in the mark colour.
void markOptionSet(BoardView &view, unsigned column, unsigned row, TOptions set);
// Crosses out the digits of set in the field at (column, row).
void crossOptionSet(BoardView &view, unsigned column, unsigned row, TOptions set);

// Triple t (1..3) of row r (1..9). True when it showed and applied an elimination.
bool findRowTriple(BoardView &view, unsigned t, unsigned r);
// Triple t (1..3) of column c (1..9). True when it showed and applied an elimination.
bool findColumnTriple(BoardView &view, unsigned c, unsigned t);
