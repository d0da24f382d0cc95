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

// How many fields a level may try to learn whether its first way is the only one. Only the
// speed depends on it, never a result; the tests set it to force either way.
void setUniquenessBudget(unsigned fields);
void resetUniquenessBudget();
