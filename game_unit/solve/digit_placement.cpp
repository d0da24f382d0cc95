#include "solve/digit_placement.h"

#include <cstdint>

namespace {

// A set of fields 1..81: bit field - 1 of the pair.
struct TFieldSet {
    std::uint64_t low = 0, high = 0;

    constexpr void add(unsigned field)
    {
        (field <= 64 ? low : high) |= std::uint64_t(1) << ((field - 1) % 64);
    }
    constexpr bool empty() const { return (low | high) == 0; }
    constexpr TFieldSet operator&(const TFieldSet &o) const { return {low & o.low, high & o.high}; }
    constexpr TFieldSet without(const TFieldSet &o) const { return {low & ~o.low, high & ~o.high}; }
    constexpr unsigned count() const { return unsigned(std::popcount(low) + std::popcount(high)); }
    constexpr unsigned lowestField() const
    {
        return low != 0 ? lowestBitIndex(low) + 1 : lowestBitIndex(high) + 65;
    }
};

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

constexpr std::array<std::uint32_t, 82> areasOf = [] {
    std::array<std::uint32_t, 82> bits{};
    for (unsigned field = 1; field <= 81; ++field)
        for (const unsigned area : areasOfField(field))
            bits[field] |= 1u << (area - 1);
    return bits;
}();

// Placements looked at for one digit before giving up: a digit that runs out of places
// mostly shows it within a few dozen.
constexpr unsigned placementBudget = 2000;

// Places the digit in the areas still `needing` it, from the fields still `free` for it,
// the area with the fewest places first. Counting places is most of the work: processors
// with a count instruction use it, the others get the library's count.
[[gnu::target_clones("popcnt", "default")]] bool placeable(const TFieldSet &free,
                                                           std::uint32_t needing, unsigned &budget)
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
        TFieldSet one;
        one.add(field);
        places = places.without(one);
        if (placeable(free.without(seenSets[field]), needing & ~areasOf[field], budget))
            return true;
    }
    return false;
}

} // namespace

bool everyDigitPlaceable(const std::array<TOptions, 82> &candidates,
                         const std::array<TOptions, 28> &mustTake)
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
        unsigned budget = placementBudget;
        if (!placeable(free[digit], needing[digit], budget))
            return false;
    }
    return true;
}
