// Unavoidable sets of a solution grid: sets of fields whose digits can be rearranged into
// another completion of everything outside them. A puzzle with the grid as its one solution
// keeps a given in each; the puzzle generator tells most emptyings that lose uniqueness by
// them, without a search.
#pragma once

#include "solve/digit_placement.h"

#include <array>
#include <cstdint>
#include <vector>

// Those of a grid (the digit of each field 1..81) that a few rules find at once:
// - two digits trading places: the fields of both digits in a set of rows such that each row,
//   column and group holds both digits' fields of the set or neither;
// - two rows of a band (or two columns of a stack) trading digits: positions whose digits in
//   the one line stand at positions of the set in the other, three or more (two are a case of
//   the first rule).
std::vector<TFieldSet> unavoidableSets(const std::array<std::uint8_t, 82> &solution);
