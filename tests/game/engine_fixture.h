// The analyser and the solver the game tests look into, one each for the test program, with
// the engine's functions on them under the short forms the tests use: each works on the
// window's board (board.h) with the tests' scratch.
#pragma once

#include "analysis/analysis.h"
#include "analysis/elimination_memory.h"
#include "analysis/quick_elimination.h"
#include "analysis/subset_walk.h"
#include "analysis/trial.h"
#include "solve/solver.h"

#include <memory>

// The analyser is built on the first call and lives until the program ends. The function is
// inline, so every test source that includes this header gets the same object, and what one test
// leaves in it is there for the next.
inline TAnalyser &testAnalyser()
{
    static const auto analyser = std::make_unique<TAnalyser>();
    return *analyser;
}

inline TSolver &testSolver()
{
    static const auto solver = std::make_unique<TSolver>();
    return *solver;
}

// The scratch of the set strategies and of the trial search.
inline TAreaScratch &scratch = testAnalyser().scratch;
// These references are bound at start-up through the ones above them, so their order must stay:
// areaBuf needs scratch, and trialGrid needs testTrials.
inline TAreaOptions &areaBuf = scratch.areaBuf;
inline TAreaOptions &crossBuf = scratch.crossBuf;
inline TAreaOptions &markBuf = scratch.markBuf;
inline std::uint16_t &chosen = scratch.chosen;
inline TTrialSearch &testTrials = testAnalyser().trial;
inline std::array<TOptions, 81> &trialGrid = testTrials.trialGrid;

// Starts a walk in the shared chosen, which nextChoice then moves on, so two walks cannot be
// interleaved.
inline void firstChoice(unsigned n)
{
    firstChoice(chosen, n);
}
inline bool nextChoice(unsigned n)
{
    return nextChoice(chosen, n);
}
inline void loadArea(unsigned u)
{
    loadArea(areaBuf, board, u);
}
inline void storeArea(unsigned u)
{
    storeArea(areaBuf, board, u);
}
inline TOptions eliminateCombination(unsigned n, std::uint16_t c)
{
    return eliminateCombination(scratch, n, c);
}
// Works in place on whatever areaBuf holds. Fill it again before each call, by loadArea or by
// hand, or the next walk starts from an area already narrowed.
inline bool eliminateSubsets(unsigned n)
{
    return eliminateSubsets(scratch, n);
}
inline bool quickEliminateSubsets(unsigned n)
{
    return quickEliminateSubsets(scratch, n);
}
inline bool mayRemove(unsigned n)
{
    return mayRemove(areaBuf, n);
}
inline void tallySettledArea(TSettledTally &tally, unsigned n)
{
    tallySettledArea(areaBuf, tally, n);
}
// The memory belongs to the shared analyser and so outlasts a test; forgetEliminations clears it.
inline bool rememberedEliminateSubsets(unsigned n)
{
    return testAnalyser().memory.eliminateSubsets(scratch, n);
}
inline void forgetEliminations()
{
    testAnalyser().memory.forget();
}

inline TOptions &trialAt(unsigned x, unsigned y)
{
    return testTrials.trialAt(x, y);
}
inline void loadTrialGrid()
{
    testTrials.loadTrialGrid(board);
}
inline void placeTrialDigit(unsigned x, unsigned y, TOptions s)
{
    testTrials.placeTrialDigit(x, y, s);
}
// Takes no board: it works on the trial grid, so loadTrialGrid has to come first.
inline bool trialRows(std::uint8_t &zeroField, unsigned n)
{
    return testTrials.trialRows(zeroField, n);
}
inline bool trialColumns(std::uint8_t &zeroField, unsigned n)
{
    return testTrials.trialColumns(zeroField, n);
}
inline bool trialGroups(std::uint8_t &zeroField, unsigned n)
{
    return testTrials.trialGroups(zeroField, n);
}
inline bool searchZeroOptionField(TTrialFind &find)
{
    return testTrials.searchZeroOptionField(board, find);
}

// Pass ssStart first, then the state the previous press returned. A solution found is written to
// the window's board itself.
inline TSolveState backtrackSolve(TSolveState state)
{
    return testSolver().press(board, state);
}
inline void forgetSearch()
{
    testSolver().forget();
}
inline void setSearchBudgets(const TSearchBudgets &budgets)
{
    testSolver().setBudgets(budgets);
}
inline bool digitAllowed(unsigned field, unsigned digit)
{
    return digitAllowed(board, field, digit);
}
