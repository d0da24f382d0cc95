// Searches a test holds on the solve worker, so that a search runs for as long as the test
// needs however fast the solver is; and the answer a search gives with nothing held.
#pragma once

#include "board/board.h"
#include "form/solve_worker.h"
#include "solve/solver.h"

#include <atomic>

// The searches of one worker that wait until the test lets them go or the worker cancels
// them. A search gives up waiting after 20 s, so that a worker that fails to cancel it fails a
// test instead of hanging it.
class HeldSearches {
public:
    explicit HeldSearches(SolveWorker &worker) : solver(worker.solver) {}

    // A search that waits and then searches with the worker's solver; with `searchFirst`
    // it searches first and waits after, so that its answer and what it left in the solver's
    // memory wait to be taken or thrown away.
    SolveWorker::Search search(bool searchFirst = false);
    // Lets every search go, those waiting and those to come.
    void letGo() { released = true; }

    // Searches that have started and not yet ended.
    int running() const { return held; }
    // Searches whose wait the cancel flag ended.
    int cancelled() const { return sawCancel; }

private:
    void wait();

    TSolver &solver;
    std::atomic<bool> released{false};
    std::atomic<int> held{0};
    std::atomic<int> sawCancel{0};
};

// What a press from the state gives on the fields, searched on this thread by a solver with no
// memory of earlier presses.
TSolveAnswer freshAnswer(const TBoard &fields, TSolveState state);

bool operator==(const TSolveAnswer &a, const TSolveAnswer &b);
