/*
 * Tallies a puzzle's solutions up to a limit, through countCompletions when the engine is at its
 * start and a count comes back, otherwise by pressing solve; either way can leave a first solution
 * on the board.
 */
#include "solve_presses.h"

#include "solve/completion_count.h"

namespace {

TSolutionTally pressedTally(TEngine &engine, unsigned limit, bool showFirst)
{
    TSolutionTally tally;
    TBoard first{};
    tally.exhausted = pressSolve(engine, limit, true, [&] {
        if (tally.found++ == 0)
            first = engine.board;
    });
    if (showFirst && tally.found > 0)
        engine.board = first;
    return tally;
}

} // namespace

TSolutionTally tallySolutions(TEngine &engine, unsigned limit, bool showFirst)
{
    const std::optional<TCompletionCount> counted =
        engine.solveState == ssStart ? countCompletions(engine.board, limit) : std::nullopt;
    if (!counted)
        return pressedTally(engine, limit, showFirst);
    if (showFirst && counted->found > 0) {
        // Only a sole completion is certain to be the button's first solution; with more, a real
        // press finds it.
        if (counted->found == 1 && counted->exhausted) {
            showCompletion(engine.board, *counted);
            engine.solveState = ssSolutionShown;
        } else {
            engine.solveState = engine.solver.press(engine.board, engine.solveState);
        }
    }
    return {counted->found, counted->exhausted};
}
