#include "solve/digit_placement.h"

#include <cstdint>

namespace {

constexpr std::array<TFieldSet, 28> areaSets = [] {
    std::array<TFieldSet, 28> sets{};
    for (unsigned area = 1; area <= 27; ++area)
        for (unsigned k = 1; k <= 9; ++k)
            sets[area].add(areaFields[area][k]);
    return sets;
}();

// Each field with its peers.
constexpr std::array<TFieldSet, 82> seenSets = [] {
    std::array<TFieldSet, 82> sets{};
    for (unsigned field = 1; field <= 81; ++field) {
        sets[field].add(field);
        for (const std::uint8_t peer : peerFields[field])
            sets[field].add(peer);
    }
    return sets;
}();

// Places the digit in the areas still `needing` it, from the fields still `free` for it,
// the area with the fewest places first; the fields it takes are added to `placed`.
// Counting places is most of the work: processors with a count instruction use it, the
// others get the library's count.
[[gnu::target_clones("popcnt", "default")]] bool
placeable(const TFieldSet &free, std::uint32_t needing, unsigned &budget, TFieldSet &placed)
{
    if (needing == 0)
        return true;
    if (budget == 0)
        return true;
    --budget;
    unsigned bestArea = 0, bestCount = 10;
    for (std::uint32_t rest = needing; rest != 0; rest = withoutLowestBit(rest)) {
        const unsigned area = lowestBitIndex(rest) + 1;
        const unsigned n = (free & areaSets[area]).count();
        if (n < bestCount) {
            bestArea = area;
            bestCount = n;
            if (n <= 1)
                break;
        }
    }
    for (TFieldSet places = free & areaSets[bestArea]; !places.empty();) {
        const unsigned field = places.lowestField();
        places.remove(field);
        if (placeable(free.without(seenSets[field]), needing & ~areaBitsOfField[field], budget,
                      placed)) {
            placed.add(field);
            return true;
        }
    }
    return false;
}

std::uint32_t areasServed(TFieldSet fields)
{
    std::uint32_t served = 0;
    while (!fields.empty()) {
        const unsigned field = fields.lowestField();
        served |= areaBitsOfField[field];
        fields.remove(field);
    }
    return served;
}

} // namespace

bool everyDigitPlaceable(const std::array<TOptions, 82> &candidates,
                         const std::array<TOptions, 28> &mustTake, TLastPlacements &last,
                         unsigned budget)
{
    std::array<TFieldSet, 10> free{}; // by digit
    for (unsigned field = 1; field <= 81; ++field)
        for (TOptions rest = candidates[field] & allOptions; rest != 0;
             rest = withoutLowestBit(rest))
            free[lowestBitIndex(rest)].add(field);
    std::array<std::uint32_t, 10> needing{}; // by digit
    for (unsigned area = 1; area <= 27; ++area)
        for (TOptions rest = mustTake[area] & allOptions; rest != 0; rest = withoutLowestBit(rest))
            needing[lowestBitIndex(rest)] |= 1u << (area - 1);
    for (unsigned digit = 1; digit <= 9; ++digit) {
        // The last placement still stands when all its fields can still take the digit and
        // it serves every area that must.
        if (last.fields[digit].without(free[digit]).empty() &&
            (needing[digit] & ~last.served[digit]) == 0)
            continue;
        unsigned left = budget;
        TFieldSet placed;
        if (!placeable(free[digit], needing[digit], left, placed))
            return false;
        // A placement given up on is not one.
        last.fields[digit] = placed;
        last.served[digit] = left > 0 ? areasServed(placed) : 0;
    }
    return true;
}
