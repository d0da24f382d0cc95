// The solve command's depth-first search over the free fields in field order, digits 1..9
// ascending, with the dead ends cut off: it stops where the plain search would stop, with the
// same digits, but skips the subtrees in which the plain search would reach nothing.
#pragma once

#include "solve/cancel.h"
#include "solve/candidate_search.h"

#include <array>
#include <cstdint>

struct TOrderedSearch {
    std::uint8_t levelCount;                 // free fields
    std::array<std::uint8_t, 82> levelField; // field number of each level 1..levelCount
    std::array<std::uint8_t, 82> blocker;    // by field number: a standing digit no free field
                                             // of its row, column or group may take (fixed digits,
                                             // and digits the search has not yet replaced)
    std::array<std::uint8_t, 82> path;       // by level: the digit the search holds there
    std::uint8_t horizon;                    // the level the search is to reach
};

// What the search may spend on one way to its next stop before it takes another. Only the
// speed depends on them, never a result; the tests set them to force each way.
struct TSearchBudgets {
    // Dead ends the ordered descent may meet: when a press starts a level afresh (the first
    // press), and when it goes on from a digit (the presses after a solution). Boards with
    // many completions reach one in order at once; on the hardest boards with one a first
    // press is worth a longer descent, since the witness search would also have to prove
    // there is no smaller one.
    unsigned firstDescent = 256;
    unsigned laterDescent = 16;
    // Fields a level of the witness search may try to learn whether its first way is the
    // only one. When it is, the levels below need no trials and the next press is immediate;
    // but on the hardest puzzles the proof costs more than the trials level by level.
    unsigned uniqueness = 50;
};

// The search with its memory from one press to the next, which its solver owns.
class TOrderedSearcher {
public:
    // cancel: the flag that ends a search early (cancel.h).
    explicit TOrderedSearcher(const TCancelFlag &cancel) : state{cancel} {}

    // Goes on from level `level` of the path (the levels above it hold their digits, tested
    // or not) with the digits from `fromDigit` there, and backtracks through the levels above
    // as the plain search does. True when it reaches the horizon: the path then holds its
    // digits up to the horizon. False when the search space is exhausted.
    bool nextInOrder(TOrderedSearch &search, unsigned level, unsigned fromDigit);
    // Whether the last search found the only way to its horizon from its first level: the
    // next press on the same board ends at once.
    bool foundOnlyCompletion() const
    {
        return state.memory.keptUnique && state.memory.keptLevels > 0;
    }
    // Forgets what earlier presses left for the next one, so that the next press computes
    // everything anew (with the same results).
    void forget();
    void setBudgets(const TSearchBudgets &chosen) { state.budgets = chosen; }

    // What one press leaves for the next. The next press goes on from the last solution, so
    // most level states serve again; reusableLevels takes only those computed from the search
    // the press reads off the board, so a memory that no longer fits costs time, never a
    // result.
    struct TSearchMemory {
        // The candidates before each level decides its digit, and whether anything below the
        // level can still reach the horizon.
        std::array<TSearchState, 82> levelState;
        std::array<bool, 82> levelAlive;
        // What the level states were computed from; levels 1..keptLevels are valid for it.
        TOrderedSearch kept;
        unsigned keptLevels = 0;
        // The first level's candidates were found to have one completion only: the kept path.
        bool keptUnique = false;
        // Whether the search over the whole board has been asked since the first press.
        bool wholeBoardAsked = false;
    };
    // Everything the search keeps, handed whole to the functions of ordered_search.cpp.
    struct TState {
        const TCancelFlag &cancel;
        TSearchMemory memory{};
        // Scratch of one press: the digits standing on the board as the search sees them, by
        // field number, and a way to the horizon that the last completion search found.
        std::array<std::uint8_t, 82> standing{};
        TDigits witness{};
        TSearchBudgets budgets{};
    };
    // What an ordered descent came to.
    enum class TDescent { found, none, gaveUp };

private:
    TState state;
};
