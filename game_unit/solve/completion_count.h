// How many completions a board has, found in any order: for the questions whose answer does
// not depend on the solve command's order of fields and digits (how many solutions there are,
// up to a limit, and which one it is when there is only one). It runs several times faster
// than the ordered search, which stays the one that says which solution comes first.
#pragma once

#include "board/board.h"
#include "solve/cancel.h"

#include <array>
#include <cstdint>
#include <optional>

struct TCompletionCount {
    unsigned found = 0;      // completions found, at most the limit
    bool exhausted = false;  // there are no more than found
    // A completion's digit for every field, by field number 1..81 (fixed digits too); the
    // only one when found is 1 and exhausted is true.
    std::array<std::uint8_t, 82> digits{};
};

// Counts the completions of the board's free fields, up to limit (at least 1): looks for one
// more to tell whether the count is all there is. Nothing when the board is not one this
// search takes: a free field holding a digit, or fixed digits that stand twice in an area
// (the ordered search's rules differ from a standard puzzle's there), or when cancelled.
std::optional<TCompletionCount> countCompletions(const TBoard &fields, unsigned limit,
                                                 const TCancelFlag *cancel = nullptr);
