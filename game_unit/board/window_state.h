// The window state shared by the window and the game logic, and clearBoard.
#pragma once

#include <cstdint>

// Game modes: the tag of the last pressed mode button.
enum : std::uint8_t { gmNone = 0, gmNew = 1, gmPlay = 2, gmAnalyse = 3 };

// States of the solve command.
enum : std::uint8_t { ssStart = 0, ssNoSolution = 1, ssSolutionShown = 2 };

extern std::uint8_t gameMode;       // gmNone until the first mode button press
extern std::uint8_t cursorField;    // field of the keyboard cursor; 0 = none
extern std::uint8_t hoverField;     // field under the mouse; 0 = none
extern std::uint8_t hoverOption;    // option under the mouse in hoverField; 0 = none
extern std::uint8_t solveState;     // ssStart, ssNoSolution or ssSolutionShown
extern std::uint16_t solutionCount; // solutions shown since the search last started anew
extern bool stopRequest;            // the running analysis is to stop
extern bool waiting;                // the analysis is paused

// Empties every field and resets cursor, hover and solve state. Draws nothing.
void clearBoard();

// Puts every window state variable back to its value at program start.
void resetWindowState();
