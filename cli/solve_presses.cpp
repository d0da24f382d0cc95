#include "solve_presses.h"

#include "solve/completion_count.h"

namespace {

// The board of a new puzzle, if the search in any order takes it.
bool takenInAnyOrder(const TEngine &engine)
{
    return engine.solveState == ssStart;
}

void showDigits(TEngine &engine, const TCompletionCount &completion)
{
    for (unsigned field = 1; field <= 81; ++field)
        fieldOf(engine.board, field).digit = completion.digits[field];
    engine.solveState = ssSolutionShown;
}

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
        takenInAnyOrder(engine) ? countCompletions(engine.board, limit) : std::nullopt;
    if (!counted)
        return pressedTally(engine, limit, showFirst);
    if (showFirst && counted->found > 0) {
        if (counted->found == 1 && counted->exhausted)
            showDigits(engine, *counted);
        else
            showFirstSolution(engine);
    }
    return {counted->found, counted->exhausted};
}

bool showFirstSolution(TEngine &engine)
{
    if (takenInAnyOrder(engine))
        if (const std::optional<TCompletionCount> first = firstCompletion(engine.board)) {
            if (first->found == 0)
                engine.solveState = ssNoSolution;
            else
                showDigits(engine, *first);
            return first->found > 0;
        }
    engine.solveState = engine.solver.press(engine.board, engine.solveState);
    return engine.solveState == ssSolutionShown;
}
