// The solve command's search step by step, as the command describes it, on a copy of the
// board's digits: most presses that follow a solution, and the first press on an open
// board, end within a few hundred fields visited, far sooner than the candidate search can
// set itself up.
#pragma once

#include "board/board.h"
#include "solve/solve_state.h"
#include "solve/cancel.h"

#include <cstdint>

// Runs the search from the solve state (ssStart or ssSolutionShown) for at most `visits`
// fields visited, on a board where no digit stands twice in an area. When it ends within
// them, the board shows its result and the new state is returned; otherwise (on another
// board, or when the search is cancelled) the board is left as it was and the result is
// ssStart, so that the candidate search takes over.
TSolveState plainSearch(TBoard &fields, TSolveState state, unsigned visits,
                         const TCancelFlag &cancel);
