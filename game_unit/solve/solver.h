// The solve command's search: a depth-first search over the free fields in field order with
// the digits 1..9 ascending, which reads and writes digits only and keeps its position in
// the digits it leaves on the board.
#pragma once

#include <cstdint>

// True when digit (1..9) stands in none of the 27 fields of the field's column, row and
// group, the field itself counted in each.
bool digitAllowed(unsigned field, unsigned digit);

// Runs the search from the solve state (ssStart: from the first free field; ssSolutionShown:
// on from the solution on the board; ssNoSolution: nothing) and returns the new state:
// ssSolutionShown with a solution in the free fields, or ssNoSolution.
std::uint8_t backtrackSolve(std::uint8_t state);
