// The trial strategy: each option of each undecided field is tried on a scratch copy of
// the options, with silent set eliminations of one size run until nothing changes. An
// option whose trial leaves some field without options cannot stand; the first such
// trial is shown and the option removed from the board.
#pragma once

#include "analysis/step.h"
#include "analysis/subset_walk.h"
#include "board/board.h"

#include <array>
#include <cstdint>

// The scratch copy of the options, in the board's order: (column x, row y) is element
// cellAt(x, y). Reach it through trialAt.
extern std::array<TOptions, 81> trialGrid;

// The element of trialGrid for column x, row y (1..9).
inline TOptions &trialAt(unsigned x, unsigned y)
{
    return trialGrid[cellAt(x, y)];
}

// trialGrid := the options of the board.
void loadTrialGrid();
// Removes s from every element of trialGrid in column x, row y and their group.
void placeTrialDigit(unsigned x, unsigned y, TOptions s);
// One pass of eliminateSubsets(n) over the rows, columns or groups of trialGrid. A field
// left without options in an area that lost options is noted in zeroField (the highest
// position of the area), which ends the pass. True when an area lost options or a field
// was noted.
bool trialRows(std::uint8_t &zeroField, unsigned n);
bool trialColumns(std::uint8_t &zeroField, unsigned n);
bool trialGroups(std::uint8_t &zeroField, unsigned n);

// The first trial, in the order set size, field, digit, that leaves a field without
// options. Fills in the trial and the noted field and leaves trialGrid as that trial left
// it; false when no trial does. Changes nothing on the board and draws nothing.
struct TTrialFind {
    std::uint8_t setSize = 0;
    std::uint8_t field = 0;
    std::uint8_t digit = 0;
    std::uint8_t zeroField = 0;
};
bool searchZeroOptionField(TTrialFind &find);

// The strategy: true when a trial failed, which it puts into the step (the tried option is
// what the step takes away); the board is not changed.
bool findZeroOptionField(TAnalysisStep &step);
