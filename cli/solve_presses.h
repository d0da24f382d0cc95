// The solve button pressed again and again on the puzzle an engine's board holds, for solve
// and count.
#pragma once

#include "engine.h"

// Presses solve until it answers "no solution" or limit solutions were shown, as the window's
// presses follow one another, handing each solution on the board to take. True when the
// search was exhausted: "no solution" came after the last one. With lookPastLimit, one press
// more after the limit tells whether the last solution taken was the last there is (count's
// verdict needs it; solve would pay a whole search for it).
template <class Take>
bool pressSolve(TEngine &engine, unsigned limit, bool lookPastLimit, Take take)
{
    for (unsigned found = 0; found < limit; ++found) {
        engine.solveState = engine.solver.press(engine.board, engine.solveState);
        if (engine.solveState == ssNoSolution)
            return true;
        take();
    }
    if (!lookPastLimit)
        return false;
    engine.solveState = engine.solver.press(engine.board, engine.solveState);
    return engine.solveState == ssNoSolution;
}
