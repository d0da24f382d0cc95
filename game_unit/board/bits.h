// Counting and picking the bits of the small sets the game logic works on: option sets (bit d
// for digit d), position sets (bit k for position k), and the solver's sets of areas and the
// analysis's sets of combinations.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>

// How many members a set of 1..9 has: bits 1..9, the digits of an option set or the positions
// of a position set; other bits do not count. By table: the build targets processors
// without a count instruction, where std::popcount is a library call. In the benchmarks the
// table makes whole analyses a twentieth faster than a count in a few plain operations and
// the solver no slower, and the library call makes analyses slower still.
inline constexpr std::array<std::uint8_t, 512> memberCountTable = [] {
    std::array<std::uint8_t, 512> table{};
    for (unsigned bits = 1; bits < 512; ++bits)
        table[bits] = std::uint8_t(table[bits >> 1] + (bits & 1));
    return table;
}();

constexpr unsigned memberCount(std::uint16_t set)
{
    return memberCountTable[(set >> 1) & 0x1FF];
}

// The number of the lowest bit set; x must not be 0. Saying so leaves the processor's
// instruction alone, without the test std::countr_zero adds for 0.
template <std::unsigned_integral T> constexpr unsigned lowestBitIndex(T x)
{
    if (x == 0)
        __builtin_unreachable();
    return unsigned(std::countr_zero(x));
}

// The lowest bit set, alone; 0 for 0.
template <std::unsigned_integral T> constexpr T lowestBit(T x)
{
    return T(x & (T(0) - x));
}

// x without its lowest bit set.
template <std::unsigned_integral T> constexpr T withoutLowestBit(T x)
{
    return T(x & (x - 1u));
}

// True when exactly one bit is set.
template <std::unsigned_integral T> constexpr bool singleBit(T x)
{
    return x != 0 && withoutLowestBit(x) == 0;
}

static_assert(memberCount(0) == 0 && memberCount(0x3FE) == 9 && memberCount(0xFFFF) == 9);
static_assert(memberCount(0xFC01) == 0 && memberCount(0x0202) == 2 && memberCount(0x5554) == 4);
static_assert(lowestBitIndex(std::uint32_t(1) << 26) == 26 && lowestBitIndex(0x3FEu) == 1);
static_assert(lowestBit(std::uint16_t(0x0C80)) == 0x0080 && lowestBit(0u) == 0);
static_assert(withoutLowestBit(std::uint16_t(0x0C80)) == 0x0C00);
static_assert(singleBit(std::uint16_t(0x0100)) && !singleBit(0u) && !singleBit(0x0180u));
