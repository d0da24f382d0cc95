/*
 * Both searches work on the one global board, so the literal machine's copy is swapped in for its
 * turn and saved again afterwards. Between calls the global board belongs to the fast search.
 */
#include "engine_fixture.h"
#include "solver_twin.h"

#include "puzzle_sets.h"
#include "solve/solver.h"
#include "solver_literal.h"

SolverTwin startTwin(TSolveState state)
{
    return SolverTwin{board, state, state};
}

bool pressTwin(SolverTwin &twin, std::uint64_t testCap, std::string &difference)
{
    const std::array<TField, 81> before = board;
    board = twin.literalBoard;
    const LiteralRun run = literalBacktrackSolve(twin.literalState, testCap);
    twin.literalBoard = board;
    // Taken while the literal result is still on the global board, which the next line overwrites.
    const std::string literalDigits = boardDigits();
    board = before;
    twin.fastState = backtrackSolve(twin.fastState);
    // The fast press is already done, but literalState is still the old one and literalBoard holds
    // a half-finished search, so later presses would not compare.
    if (!run.finished)
        return false;
    twin.literalState = run.state;
    difference.clear();
    if (twin.fastState != run.state)
        difference = "state " + std::to_string(int(twin.fastState)) + " instead of " +
                     std::to_string(int(run.state)) + "; ";
    for (unsigned i = 0; i < 81; ++i)
        if (board[i].digit != twin.literalBoard[i].digit ||
            board[i].origin != twin.literalBoard[i].origin ||
            board[i].options != twin.literalBoard[i].options) {
            difference += "board " + boardDigits() + " instead of " + literalDigits;
            break;
        }
    return true;
}

void editTwin(SolverTwin &twin, unsigned field, TField value)
{
    fieldOf(field) = value;
    const std::array<TField, 81> fast = board;
    board = twin.literalBoard;
    fieldOf(field) = value;
    twin.literalBoard = board;
    board = fast;
}
