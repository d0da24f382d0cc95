// The subset strategy: naked and hidden sets of n fields in one area, and areas whose
// options cannot be completed, each handed out as a step to show and explain before it is
// applied.
#pragma once

#include "analysis/area.h"
#include "analysis/step.h"

// Fills in the step for a find in area u (a naked or hidden set, or insufficient options)
// with the combination `chosen` and the scratch's crossBuf and markBuf.
void describeSubset(const TAreaScratch &scratch, TAnalysisStep &step, TStepKind kind, unsigned n,
                    unsigned u);
// Looks for a set of n fields (1..4) in area u (1..27) of the board, walking the combinations
// in order. True at the first find, insufficient options or a naked or hidden set that
// crosses something out, which it puts into the step; the board is not changed.
bool findSubset(TAreaScratch &scratch, const TBoard &fields, TAnalysisStep &step, unsigned n,
                unsigned u);
