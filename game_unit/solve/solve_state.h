// Where the solve command's search stands between two presses.
#pragma once

#include <cstdint>

// ssStart: the next press searches from the first free field; ssSolutionShown: the board
// holds a solution and the next press goes on from it; ssNoSolution: nothing more to find.
enum class TSolveState : std::uint8_t { ssStart = 0, ssNoSolution = 1, ssSolutionShown = 2 };
using enum TSolveState;
