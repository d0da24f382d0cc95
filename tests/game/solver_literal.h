// The solve command's search exactly as its steps read (Place, Advance, Back over the board's
// digits): the reference the fast search is compared with.
#pragma once

#include "solve/solve_state.h"

#include <cstdint>

struct LiteralRun {
    TSolveState state;    // the new solve state; meaningless when not finished
    bool finished;        // false when the cap on digit tests was hit
    std::uint64_t tests;  // digit tests made
    std::uint64_t writes; // digits written into free fields
};

// Runs the step machine from the solve state on the global board, giving up after testCap
// digit tests (the board is then left wherever the machine was).
LiteralRun literalBacktrackSolve(TSolveState state, std::uint64_t testCap);
