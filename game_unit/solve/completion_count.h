// The completions of a board, found by a search that decides fields by reasoning before it
// tries digits: how many there are, up to a limit, in any order, and the first in the solve
// command's order (the smallest, field by field). Both run several times faster than the
// solve command's own search, which stays the one that steps from a solution to the next.
#pragma once

#include "board/board.h"
#include "solve/cancel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A digit (or 0) for every field, by field number 1..81.
using TFieldDigits = std::array<std::uint8_t, 82>;

struct TCompletionCount {
    unsigned found = 0;      // completions found, at most the limit
    bool exhausted = false;  // known to be all: there are no more than found
    // A completion's digit for every field (fixed digits too): the only one when found is 1
    // and exhausted is true; the first in order from firstCompletion.
    TFieldDigits digits{};
};

// Counts the completions of the board's free fields, up to limit (at least 1): looks for one
// more to tell whether the count is all there is. Nothing when the board is not one this
// search takes: a free field holding a digit, or fixed digits that stand twice in an area
// (the ordered search's rules differ from a standard puzzle's there), or when cancelled.
std::optional<TCompletionCount> countCompletions(const TBoard &fields, unsigned limit,
                                                 const TCancelFlag *cancel = nullptr);

// The first completion in the solve command's order (found 1), or none (found 0, exhausted);
// nothing as for countCompletions.
std::optional<TCompletionCount> firstCompletion(const TBoard &fields,
                                                const TCancelFlag *cancel = nullptr);

// A completion found as fast as may be, in no particular order (found 1), or none (found 0,
// exhausted); nothing as for countCompletions.
std::optional<TCompletionCount> anyCompletion(const TBoard &fields,
                                              const TCancelFlag *cancel = nullptr);

// For a puzzle with one solution, with the fields given emptied (digits by field 1..81, 0 for
// an open field): true when it has a completion other than that solution, that is one in
// which some of those fields hold another digit than the solution's. Quicker than counting to
// two, as each of its searches stops at the first completion. False when a digit of the
// puzzle stands twice in an area.
bool otherCompletionExists(const TFieldDigits &puzzle, const TFieldDigits &solution,
                           const std::vector<std::uint8_t> &emptied);

// Writes the completion's digits into the board's fields.
void showCompletion(TBoard &fields, const TCompletionCount &completion);
