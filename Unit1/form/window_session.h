// What the window keeps between events besides the board: the mode, the keyboard cursor,
// what lies under the mouse, where the solve command's search stands, and the game file.
// The window owns one; its parts read and change it there and nowhere else.
#pragma once

#include "game_file.h"
#include "solve/solve_state.h"

#include <cstdint>

// Game modes: the tag of the last pressed mode button.
enum class TGameMode : std::uint8_t { gmNone = 0, gmNew = 1, gmPlay = 2, gmAnalyse = 3 };
using enum TGameMode;

struct WindowSession {
    TGameMode mode = gmNone;           // gmNone until the first mode button press
    std::uint8_t cursorField = 0;      // field of the keyboard cursor; 0 = none
    std::uint8_t hoverField = 0;       // field under the mouse; 0 = none
    std::uint8_t hoverOption = 0;      // option under the mouse in hoverField; 0 = none
    TSolveState solveState = ssStart;  // where the next press of "solve" searches from
    std::uint16_t solutionCount = 0;   // solutions shown since the search last started anew
    TGameFile game;                    // the game file last opened, saved or loaded at start

    // Nothing under the mouse.
    void clearHover() { hoverField = hoverOption = 0; }
    // What emptying the board forgets besides the fields: cursor, hover and solve state. The
    // mode, the count and the game stay.
    void forgetBoard()
    {
        cursorField = 0;
        clearHover();
        solveState = ssStart;
    }
};
