// sheet: the puzzles of a collection on PDF pages, numbered, each board with its givens drawn
// as the window draws them, and the solutions on pages of their own at the end.
#pragma once

#include "options.h"

// Runs sheet in a Gui application; the exit status.
int runSheet(const TCliOptions &options);
