// The triple strategy: the three fields a row or a column shares with a group. A digit
// that one of the two outside parts cannot take must stand in the triple, so the other
// outside part loses it.
#pragma once

#include "analysis/step.h"
#include "board/board.h"

// Marks the digits of set in the field at (column, row) in the mark colour.
void markOptionSet(TAnalysisStep &step, unsigned column, unsigned row, TOptions set);
// Crosses out the digits of set in the field at (column, row) and takes them away.
void crossOptionSet(TAnalysisStep &step, unsigned column, unsigned row, TOptions set);

// Triple t (1..3) of row r (1..9) of the board. True when it found an elimination, which it
// puts into the step; the board is not changed.
bool findRowTriple(const TBoard &fields, TAnalysisStep &step, unsigned t, unsigned r);
// Triple t (1..3) of column c (1..9), as findRowTriple.
bool findColumnTriple(const TBoard &fields, TAnalysisStep &step, unsigned c, unsigned t);
