// The solve button pressed again and again on the puzzle an engine's board holds, for solve
// and count; and the questions whose answer does not depend on the button's order, answered
// by a search in any order where it can.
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

// What pressSolve from the start with lookPastLimit would say of a puzzle: how many
// solutions, up to the limit, and whether that is all.
struct TSolutionTally {
    unsigned found = 0;
    bool exhausted = false;
};

// The tally of the engine's new puzzle, with its first solution on the board when showFirst
// asks and there is one. Counting needs no order, so the search in any order counts, several
// times faster than pressing; a board it does not take (fixed digits that clash) is pressed.
TSolutionTally tallySolutions(TEngine &engine, unsigned limit, bool showFirst);
