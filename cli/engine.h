// What one thread needs to run the commands on its puzzles: a board of its own, the solve
// command's state and solver, and the analysis's scratch. Each thread of a run has one, so
// that puzzles run side by side share nothing.
#pragma once

#include "analysis/analysis.h"
#include "board/board.h"
#include "solve/solve_state.h"
#include "solve/solver.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>

class TEngine {
public:
    TBoard board{};
    TSolveState solveState = ssStart;
    TSolver solver;
    // Takes a long output before its puzzle is done, so that a reader sees it early and the
    // memory stays small; it may write the output out and empty it, or keep it.
    std::function<void(QByteArray &out)> writeEarly;
    // The verdict or grade of the puzzle the command ran on last, for the summary.
    const char *verdict = "";

    // Made at the first analysis (it is large), kept for the next ones.
    TAnalyser &analyser()
    {
        if (!madeAnalyser)
            madeAnalyser = std::make_unique<TAnalyser>();
        return *madeAnalyser;
    }

private:
    std::unique_ptr<TAnalyser> madeAnalyser;
};
