// The silent walk of naked and hidden sets over the area scratch, literally: every
// combination of n positions in order, each seeing areaBuf as the ones before left it. The
// trial's eliminations and their faster forms (quick_elimination, elimination_memory) all
// give exactly its results.
#pragma once

#include "board/board.h"

#include <cstdint>

struct TAreaScratch;

// One step of the walk: the combination c of n positions (bit p for position p); gives the
// options it removed from areaBuf.
TOptions eliminateCombination(TAreaScratch &scratch, unsigned n, std::uint16_t c);
// One silent walk of naked and hidden sets of size n (1..4) over areaBuf, which leaves chosen
// at the last combination; true when it removed an option.
bool eliminateSubsets(TAreaScratch &scratch, unsigned n);
