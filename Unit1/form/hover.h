// What lies under the mouse on the board: the window's own state, which the game logic never
// reads. clearBoard and resetWindowState clear it too, through the hook the window sets when
// it is created (resetHover in board/window_state.h).
#pragma once

#include <cstdint>

extern std::uint8_t hoverField;  // field under the mouse; 0 = none
extern std::uint8_t hoverOption; // option under the mouse in hoverField; 0 = none

// Nothing under the mouse.
void clearHover();
