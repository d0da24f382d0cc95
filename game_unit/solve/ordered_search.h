// The solve command's depth-first search over the free fields in field order, digits 1..9
// ascending, with the dead ends cut off: it stops where the plain search would stop, with the
// same digits, but skips the subtrees in which the plain search would reach nothing.
#pragma once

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

// Goes on from level `level` of the path (the levels above it hold their digits, tested or
// not) with the digits from `fromDigit` there, and backtracks through the levels above as
// the plain search does. True when it reaches the horizon: the path then holds its digits
// up to the horizon. False when the search space is exhausted.
bool nextInOrder(TOrderedSearch &search, unsigned level, unsigned fromDigit);

// Whether the last search found the only way to its horizon from its first level: the next
// press on the same board ends at once.
bool foundOnlyCompletion();

// Forgets what earlier presses left for the next one, so that the next press computes
// everything anew (with the same results).
void forgetSearch();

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

void setSearchBudgets(const TSearchBudgets &budgets);
