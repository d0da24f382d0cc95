/*
 * Remembers what subset elimination did to an area, so that a repeat costs one lookup. The area
 * and set size form a key whose hash picks a single slot; a match replays the stored result, and a
 * miss runs the elimination and overwrites the slot.
 */
#include "analysis/elimination_memory.h"

#include "analysis/area.h"
#include "analysis/quick_elimination.h"

#include <array>
#include <cstdint>

namespace {

using TPackedArea = TEliminationMemory::TPackedArea;

// Positions 8 and 9 fill bits 0 to 17 of the high word, so the size starts at 18, clear of the
// result in bit 63.
constexpr unsigned sizeShift = 18;
constexpr std::uint64_t removedBit = std::uint64_t(1) << 63;

// areaBuf packed; false when it holds bits outside the digits, which the packing drops.
bool packArea(const TAreaOptions &areaBuf, TPackedArea &packed)
{
    TOptions stray = 0;
    packed = {};
    for (unsigned p = 1; p <= 9; ++p) {
        stray |= areaBuf[p] & TOptions(~allOptions);
        const std::uint64_t digits = (areaBuf[p] >> 1) & 0x1FF;
        if (p <= 7)
            packed.low |= digits << (9 * (p - 1));
        else
            packed.high |= digits << (9 * (p - 8));
    }
    return stray == 0;
}

void unpackArea(const TPackedArea &packed, TAreaOptions &areaBuf)
{
    for (unsigned p = 1; p <= 9; ++p) {
        const std::uint64_t digits =
            p <= 7 ? packed.low >> (9 * (p - 1)) : packed.high >> (9 * (p - 8));
        areaBuf[p] = TOptions((digits & 0x1FF) << 1);
    }
}

std::size_t slot(const TPackedArea &key, unsigned bits)
{
    // The top bits of the product are taken because multiplication carries differences upwards.
    const std::uint64_t mixed = (key.low ^ (key.high * 0x9E3779B97F4A7C15u)) * 0xC2B2AE3D27D4EB4Fu;
    return std::size_t(mixed >> (64 - bits));
}

} // namespace

TEliminationMemory::TEliminationMemory()
{
    forget();
    afters.fill(TPackedArea{});
}

bool TEliminationMemory::eliminateSubsets(TAreaScratch &scratch, unsigned n)
{
    TPackedArea key;
    // Stray bits are missing from the key, so such an area could match a different one; it
    // bypasses the memory.
    if (!packArea(scratch.areaBuf, key))
        return quickEliminateSubsets(scratch, n);
    key.high |= std::uint64_t(n) << sizeShift;
    const std::size_t i = slot(key, memoryBits);
    // The whole key is compared, so two areas sharing a slot only displace each other.
    if (keys[i].low == key.low && (keys[i].high & ~removedBit) == key.high) {
        if (!(keys[i].high & removedBit))
            return false;
        unpackArea(afters[i], scratch.areaBuf);
        return true;
    }
    const bool removed = quickEliminateSubsets(scratch, n);
    keys[i] = {key.low, key.high | (removed ? removedBit : 0)};
    if (removed)
        packArea(scratch.areaBuf, afters[i]);
    return removed;
}

void TEliminationMemory::forget()
{
    // The old afters may stay, being read only behind a matching key.
    keys.fill(TPackedArea{});
}
