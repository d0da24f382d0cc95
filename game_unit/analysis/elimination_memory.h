// A memory of silent set eliminations. The result of eliminateSubsets depends on the set
// size and the nine option sets alone, and the trial search meets the same areas over and
// over, from one trial to the next and from one search to the next.
#pragma once

#include "analysis/area.h"

#include <array>
#include <cstdint>

class TEliminationMemory {
public:
    // Writes the memory through once: the system gives its pages at their first writing,
    // which would otherwise stretch the first searches.
    TEliminationMemory();

    // Exactly what eliminateSubsets(n) does to the scratch's areaBuf and returns, answered
    // from memory when the same size and options were met before.
    bool eliminateSubsets(TAreaScratch &scratch, unsigned n);
    // Empties the memory; later answers are worked out again (the same answers).
    void forget();

    // The nine option sets of an area, nine bits each: positions 1..7 in the low word, 8 and
    // 9 in the high one. Beside them, in the high word, a set size and a result.
    struct TPackedArea {
        std::uint64_t low = 0, high = 0;
    };

private:
    // A key is an area before with its set size (never 0, so an unused key never matches)
    // and the result; the area after is kept apart, for the answers that removed something,
    // so that the keys looked at by every search take little room in the processor's cache.
    // An answer depends on its key alone, so an entry never goes stale.
    static constexpr unsigned memoryBits = 13;
    std::array<TPackedArea, 1u << memoryBits> keys;
    std::array<TPackedArea, 1u << memoryBits> afters;
};
