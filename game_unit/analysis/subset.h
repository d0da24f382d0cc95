// The subset strategy: naked and hidden sets of n fields in one area, and areas whose
// options cannot be completed, each shown and explained before it is applied.
#pragma once

#include "view.h"

// What reportSubset explains.
enum : std::uint8_t { rkInsufficient = 1, rkNaked = 2, rkHidden = 3 };

// Explains a find in area u (and draws it, for a naked or hidden set), then waits.
void reportSubset(BoardView &view, std::uint8_t kind, unsigned u);
// Removes crossBuf from area u on the board, redraws the area and waits.
void applySubset(BoardView &view, unsigned u);
// Looks for a set of n fields (1..4) in area u (1..27). True when it reported something:
// insufficient options, or a naked or hidden set that it showed and applied.
bool findSubset(BoardView &view, unsigned n, unsigned u);
