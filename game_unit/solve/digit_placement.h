// Each digit on its own: the open fields that take it must see no other that does, and every
// area that must take it needs one. When the fields holding a digit as a candidate cannot
// serve that, no completion exists. Areas with spare digits make this worth asking: there
// the areas' own rules let through boards on which one digit runs out of places only many
// fields later.
#pragma once

#include "board/board.h"

#include <array>
#include <bit>
#include <cstdint>

// A set of fields 1..81: bit field - 1 of the pair.
struct TFieldSet {
    std::uint64_t low = 0, high = 0;

    constexpr void add(unsigned field)
    {
        (field <= 64 ? low : high) |= std::uint64_t(1) << ((field - 1) % 64);
    }
    constexpr void remove(unsigned field)
    {
        (field <= 64 ? low : high) &= ~(std::uint64_t(1) << ((field - 1) % 64));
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

// The placements found last, by digit, and the areas they serve: a narrower state mostly
// keeps them, and then need not look again.
struct TLastPlacements {
    std::array<TFieldSet, 10> fields{};
    std::array<std::uint32_t, 10> served{}; // bit area - 1
};

// Placements looked at for one digit before giving up: a digit that runs out of places
// mostly shows it within a few dozen.
constexpr unsigned placementBudget = 2000;

// `candidates` of the undecided open fields by field number 1..81 (0 for the others), and
// by area 1..27 the digits it must take. False when some digit has no such placement. Gives
// up (true) on a digit whose placements take more than `budget` to look through.
bool everyDigitPlaceable(const std::array<TOptions, 82> &candidates,
                         const std::array<TOptions, 28> &mustTake, TLastPlacements &last,
                         unsigned budget = placementBudget);
