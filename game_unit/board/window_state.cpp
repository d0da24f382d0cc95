/*
 * Holds the window's state variables and two resets: clearBoard refills the board but leaves
 * gameMode and solutionCount alone, while resetWindowState resets those and leaves the board
 * untouched.
 */
#include "board/window_state.h"

#include "board/board.h"

TGameMode gameMode = gmNone;
std::uint8_t cursorField = 0;
TSolveState solveState = ssStart;
std::uint16_t solutionCount = 0;
void (*resetHover)() = nullptr;

namespace {

void clearHover()
{
    if (resetHover)
        resetHover();
}

} // namespace

void clearBoard()
{
    board.fill(TField{orFree, 0, allOptions});
    cursorField = 0;
    clearHover();
    solveState = ssStart;
}

void resetWindowState()
{
    gameMode = gmNone;
    cursorField = 0;
    clearHover();
    solveState = ssStart;
    solutionCount = 0;
}
