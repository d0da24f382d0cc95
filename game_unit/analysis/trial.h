// The trial strategy: each option of each undecided field is tried on a scratch copy of
// the options, with silent set eliminations of one size run until nothing changes. An
// option whose trial leaves some field without options cannot stand; the first such
// trial is shown and the option removed from the board.
#pragma once

#include "analysis/step.h"
#include "analysis/area.h"
#include "analysis/quick_elimination.h"
#include "board/board.h"

#include <array>
#include <cstdint>

class TEliminationMemory;

// The first trial, in the order set size, field, digit, that leaves a field without
// options: the trial, and the field left without options.
struct TTrialFind {
    std::uint8_t setSize = 0;
    std::uint8_t field = 0;
    std::uint8_t digit = 0;
    std::uint8_t zeroField = 0;
};

// The trial search with its scratch, which the analysis owns.
class TTrialSearch {
public:
    TTrialSearch(TAreaScratch &scratch, TEliminationMemory &memory);

    // The scratch copy of the options, in the board's order: (column x, row y) is element
    // cellAt(x, y). Reach it through trialAt.
    std::array<TOptions, 81> trialGrid{};

    // The element of trialGrid for column x, row y (1..9).
    TOptions &trialAt(unsigned x, unsigned y) { return trialGrid[cellAt(x, y)]; }

    // trialGrid := the options of the board.
    void loadTrialGrid(const TBoard &fields);
    // Removes s from every element of trialGrid in column x, row y and their group.
    void placeTrialDigit(unsigned x, unsigned y, TOptions s);
    // One pass of eliminateSubsets(n) over the rows, columns or groups of trialGrid. A field
    // left without options in an area that lost options is noted in zeroField (the highest
    // position of the area), which ends the pass. True when an area lost options or a field
    // was noted.
    bool trialRows(std::uint8_t &zeroField, unsigned n);
    bool trialColumns(std::uint8_t &zeroField, unsigned n);
    bool trialGroups(std::uint8_t &zeroField, unsigned n);

    // The first trial on the board that leaves a field without options. Fills in the find
    // and leaves trialGrid as that trial left it; false when no trial does. Changes nothing
    // on the board.
    bool searchZeroOptionField(const TBoard &fields, TTrialFind &find);

private:
    void setCell(unsigned cell, TOptions options);
    bool stillGivesNothing(unsigned u, unsigned n);
    template <bool skipSettled> bool trialPass(std::uint8_t &zeroField, unsigned n, unsigned first);
    bool trialSweep(std::uint8_t &zeroField, unsigned n);
    void settleBoardAreas(unsigned n);
    void runTrial(std::uint8_t &zeroField, unsigned n, unsigned x, unsigned y, std::uint8_t d);

    TAreaScratch &scratch;
    TEliminationMemory &memory;
    // The board's options in trialGrid's order, for the search that runs on them.
    std::array<TOptions, 81> boardGrid{};
    // An area is settled when its options gave no elimination at the trial's set size and
    // have not changed since: the trial's own sweeps skip it, for the same options would give
    // nothing again. boardSettled holds the same for the board's own options at the search's
    // current size. Only runTrial reads the flags, and every write to trialGrid from its start
    // to its end goes through setCell; the public passes look at every area.
    std::array<bool, 28> areaSettled{};
    std::array<bool, 28> boardSettled{};
    // The board's areas that give nothing, counted at the search's current size, and the
    // digits a trial took out of each area since it started. A trial only ever takes options
    // away, and it takes one digit out of most areas it looks at and nothing else there; most
    // of those still give nothing, which the tally tells from where that digit is left. Valid
    // in runTrial only, like the flags.
    std::array<TSettledTally, 28> boardTally{};
    std::array<TOptions, 28> takenDigits{};
};

// The strategy: true when a trial failed, which it puts into the step (the tried option is
// what the step takes away); the board is not changed.
bool findZeroOptionField(TTrialSearch &search, const TBoard &fields, TAnalysisStep &step);
