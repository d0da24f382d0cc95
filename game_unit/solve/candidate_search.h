// Candidate sets for the solver's open fields, narrowed by reasoning that never throws away
// a completion: the solver prunes with it and keeps its own order of fields and digits.
//
// The rules are those of the solve command, not of a standard puzzle: an open field must
// differ from every digit in its row, column and group, and open fields that see each other
// differ, but digits already standing may clash. So an area need not take every digit; it
// must only when its open fields have exactly as many candidate digits as there are of them.
#pragma once

#include "board/board.h"
#include "solve/cancel.h"

#include <array>
#include <cstdint>

// The open fields' candidates, by field number 1..81. A field that is not open has no
// candidates. Slot 0 holds no field; it is not 0 once some area has had more candidate
// digits than open fields, and the search then also asks whether each digit still has
// places. Starting afresh (all slots 0) clears it.
struct TSearchState {
    std::array<TOptions, 82> candidates;

    bool spare() const { return candidates[0] != 0; }
    void markSpare() { candidates[0] = 1; }
};

// A digit for every open field, by field number.
using TDigits = std::array<std::uint8_t, 82>;

// Narrows the candidates as far as the rules prove; false when some open field or area
// can no longer be completed.
bool propagate(TSearchState &state);

// Keeps only the given candidates of an open field, and propagates; false when the rest can
// no longer be completed.
bool limitCandidates(TSearchState &state, unsigned field, TOptions keep);

// Closes field with digit (one of its candidates): its peers lose the digit. Propagates;
// false when the rest can no longer be completed.
bool placeDigit(TSearchState &state, unsigned field, unsigned digit);

// Looks for digits for all open fields of a propagated state, any order; true and the
// digits when there are some.
bool findCompletion(const TSearchState &state, TDigits &digits, const TCancelFlag &cancel);

// What a search for completions of a propagated state found: none, exactly one, or one
// and perhaps more (a second one, or it gave up after trying `budget` fields).
enum class TCompletions { none, onlyOne, more };

// Looks for two completions; the first one found goes to first.
TCompletions classifyCompletions(const TSearchState &state, unsigned budget, TDigits &first,
                                 const TCancelFlag &cancel);
