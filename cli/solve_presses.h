// The solve button pressed again and again on the puzzle the board holds, for solve and count.
#pragma once

#include "board/window_state.h"
#include "solve/solver.h"

#include <cstdint>

// Presses solve until it answers "no solution" or limit solutions were shown, as the window's
// presses follow one another, handing each solution on the board to take. True when the
// search was exhausted: "no solution" came after the last one.
template <class Take> bool pressSolve(unsigned limit, Take take)
{
    for (unsigned found = 0; found < limit; ++found) {
        solveState = backtrackSolve(solveState);
        if (solveState == ssNoSolution)
            return true;
        take();
    }
    return false;
}
