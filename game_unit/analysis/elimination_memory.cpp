#include "analysis/elimination_memory.h"

#include "analysis/area.h"
#include "analysis/quick_elimination.h"

#include <array>
#include <cstdint>

namespace {

// The nine option sets of an area, nine bits each: positions 1..7 in the low word, 8 and 9
// in the high one. Beside them, in the high word, a set size and a result.
struct TPackedArea {
    std::uint64_t low = 0, high = 0;
};

constexpr unsigned sizeShift = 18;
constexpr std::uint64_t removedBit = std::uint64_t(1) << 63;

// areaBuf packed; false when it holds bits outside the digits, which the packing drops.
bool packArea(TPackedArea &packed)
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

void unpackArea(const TPackedArea &packed)
{
    for (unsigned p = 1; p <= 9; ++p) {
        const std::uint64_t digits =
            p <= 7 ? packed.low >> (9 * (p - 1)) : packed.high >> (9 * (p - 8));
        areaBuf[p] = TOptions((digits & 0x1FF) << 1);
    }
}

// The remembered eliminations, for the whole run: an answer depends on its key alone, so an
// entry never goes stale; forgetEliminations only frees the memory of earlier boards. A key
// is an area before with its set size (never 0, so an unused key never matches) and the
// result; the area after is kept apart, for the answers that removed something, so that the
// keys looked at by every search take little room in the processor's cache.
constexpr unsigned memoryBits = 13;
std::array<TPackedArea, 1u << memoryBits> keys;
std::array<TPackedArea, 1u << memoryBits> afters;

// Written through once as the program starts: the system gives the pages of the memory at
// their first writing, which would otherwise stretch the first searches of the run.
const bool memoryWritten = [] {
    forgetEliminations();
    afters.fill(TPackedArea{});
    return true;
}();

std::size_t slot(const TPackedArea &key)
{
    const std::uint64_t mixed = (key.low ^ (key.high * 0x9E3779B97F4A7C15u)) * 0xC2B2AE3D27D4EB4Fu;
    return std::size_t(mixed >> (64 - memoryBits));
}

} // namespace

bool rememberedEliminateSubsets(unsigned n)
{
    TPackedArea key;
    if (!packArea(key))
        return quickEliminateSubsets(n);
    key.high |= std::uint64_t(n) << sizeShift;
    const std::size_t i = slot(key);
    if (keys[i].low == key.low && (keys[i].high & ~removedBit) == key.high) {
        if (!(keys[i].high & removedBit))
            return false;
        unpackArea(afters[i]);
        return true;
    }
    const bool removed = quickEliminateSubsets(n);
    keys[i] = {key.low, key.high | (removed ? removedBit : 0)};
    if (removed)
        packArea(afters[i]);
    return removed;
}

void forgetEliminations()
{
    keys.fill(TPackedArea{});
}
