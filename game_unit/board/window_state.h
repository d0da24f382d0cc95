// The window state: what the window keeps between events, held here beside the board so that
// the game logic's tests can set it up; and clearBoard. The game logic itself reads none of
// it. What lies under the mouse is the window's alone (Unit1's form/hover.h).
#pragma once

#include <cstdint>

// Game modes: the tag of the last pressed mode button.
enum class TGameMode : std::uint8_t { gmNone = 0, gmNew = 1, gmPlay = 2, gmAnalyse = 3 };
using enum TGameMode;

// States of the solve command.
enum class TSolveState : std::uint8_t { ssStart = 0, ssNoSolution = 1, ssSolutionShown = 2 };
using enum TSolveState;

extern TGameMode gameMode;          // gmNone until the first mode button press
extern std::uint8_t cursorField;    // field of the keyboard cursor; 0 = none
extern TSolveState solveState;      // ssStart, ssNoSolution or ssSolutionShown
extern std::uint16_t solutionCount; // solutions shown since the search last started anew

// Empties every field and resets cursor, hover and solve state. Draws nothing.
void clearBoard();

// Puts every window state variable, the hover too, back to its value at program start.
void resetWindowState();

// How clearBoard and resetWindowState clear the hover, which the window keeps itself; the
// window sets it when it is created. Null: nothing to clear.
extern void (*resetHover)();
