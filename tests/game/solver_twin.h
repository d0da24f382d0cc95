// Runs the fast search and the literal step machine side by side on copies of one board.
#pragma once

#include "board/board.h"

#include <array>
#include <cstdint>
#include <string>

struct SolverTwin {
    std::array<TField, 81> literalBoard;
    TSolveState literalState;
    TSolveState fastState;
};

// Both start from the global board and the solve state.
SolverTwin startTwin(TSolveState state);

// One press on both (the fast one on the global board). False when the literal machine hit
// the cap on digit tests; otherwise `difference` is empty when state and board agree.
bool pressTwin(SolverTwin &twin, std::uint64_t testCap, std::string &difference);

// Applies the same edit to both boards.
void editTwin(SolverTwin &twin, unsigned field, TField value);
