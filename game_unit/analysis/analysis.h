// The analysis driver: runs the strategies cheapest first and starts over after every
// find, until the board is solved, the user stops or nothing more is found.
#pragma once

#include "view.h"

// True from the start of runAnalysis until it returns. A GO that arrives meanwhile, also
// one handled after the pause it was meant for had already ended, never starts another
// (pause.h).
extern bool analysisRunning;

// The step-by-step analysis of the board, pausing through the view at every step.
void runAnalysis(BoardView &view);
