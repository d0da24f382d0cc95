#include "board/window_state.h"

#include "board/board.h"

std::uint8_t gameMode = gmNone;
std::uint8_t cursorField = 0;
std::uint8_t hoverField = 0;
std::uint8_t hoverOption = 0;
std::uint8_t solveState = ssStart;
std::uint16_t solutionCount = 0;
bool stopRequest = false;
bool waiting = false;

void clearBoard()
{
    board.fill(TField{orFree, 0, allOptions});
    cursorField = 0;
    hoverOption = 0;
    hoverField = 0;
    solveState = ssStart;
}

void resetWindowState()
{
    gameMode = gmNone;
    cursorField = hoverField = hoverOption = 0;
    solveState = ssStart;
    solutionCount = 0;
    stopRequest = waiting = false;
}
