// The solve command's search: a depth-first search over the free fields in field order with
// the digits 1..9 ascending, which reads and writes digits only and keeps its position in
// the digits it leaves on the board.
#pragma once

#include "board/board.h"
#include "solve/solve_state.h"
#include "solve/cancel.h"
#include "solve/ordered_search.h"

#include <cstdint>
#include <optional>

// True when digit (1..9) stands in none of the 27 fields of the field's column, row and
// group, the field itself counted in each.
bool digitAllowed(const TBoard &fields, unsigned field, unsigned digit);

// The search with what it keeps from one press to the next: one for each caller that presses
// "solve" on its boards, used by one thread at a time.
class TSolver {
public:
    TSolver() = default;
    TSolver(const TSolver &) = delete; // the searcher refers to the flag
    TSolver &operator=(const TSolver &) = delete;

    // Runs the search on the board from the solve state (ssStart: from the first free field;
    // ssSolutionShown: on from the solution on the board; ssNoSolution: nothing) and returns
    // the new state: ssSolutionShown with a solution in the free fields, or ssNoSolution.
    TSolveState press(TBoard &fields, TSolveState state);
    // Forgets what earlier presses left for the next one (after a cancelled search).
    void forget() { searcher.forget(); }
    // What a press may spend on one way before it takes another; only the speed depends on
    // them.
    void setBudgets(const TSearchBudgets &budgets) { searcher.setBudgets(budgets); }
    // Ends a running press early, from another thread (cancel.h).
    TCancelFlag cancel;

private:
    bool firstByReasoning(TBoard &fields, TSolveState &state);
    bool onlyByReasoning(TBoard &fields);
    unsigned plainVisitsFor(const TBoard &fields, TSolveState state) const;
    void readBoard(const TBoard &fields);
    void writeLevels(TBoard &fields, unsigned first, unsigned last) const;
    void emptyLevels(TBoard &fields, unsigned first, unsigned last) const;
    TSolveState nextSolution(TBoard &fields);
    unsigned nextStandingLevel(unsigned from) const;
    TSolveState firstSolution(TBoard &fields);

    // The board a first press by reasoning showed, for the press that follows it.
    std::optional<TBoard> shownByReasoning;
    TOrderedSearch search{};
    TOrderedSearcher searcher{cancel};
};
