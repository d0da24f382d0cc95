#include "elimination_memory.h"

#include "area.h"
#include "quick_elimination.h"
#include "trial.h"

#include <array>
#include <cstdint>

namespace {

// Nine option sets packed 9 bits each: positions 1..7 in the low word, 8 and 9 and the set
// size in the high one. The size is never 0, so an unused entry (all 0) never matches.
struct TEliminationEntry {
    std::uint64_t keyLow = 0, keyHigh = 0;
    std::uint64_t resultLow = 0, resultHigh = 0;
    bool removed = false;
};

constexpr unsigned memoryBits = 15;
std::array<TEliminationEntry, 1u << memoryBits> memory;

void pack(std::uint64_t &low, std::uint64_t &high)
{
    low = 0;
    for (unsigned k = 1; k <= 7; ++k)
        low |= std::uint64_t(areaBuf[k] >> 1) << (9 * (k - 1));
    high = std::uint64_t(areaBuf[8] >> 1) | std::uint64_t(areaBuf[9] >> 1) << 9;
}

void unpack(std::uint64_t low, std::uint64_t high)
{
    for (unsigned k = 1; k <= 7; ++k)
        areaBuf[k] = TOptions(((low >> (9 * (k - 1))) & 0x1FF) << 1);
    areaBuf[8] = TOptions((high & 0x1FF) << 1);
    areaBuf[9] = TOptions(((high >> 9) & 0x1FF) << 1);
}

std::size_t slot(std::uint64_t low, std::uint64_t high)
{
    const std::uint64_t mixed = (low ^ (high * 0x9E3779B97F4A7C15u)) * 0xC2B2AE3D27D4EB4Fu;
    return std::size_t(mixed >> (64 - memoryBits));
}

} // namespace

bool rememberedEliminateSubsets(unsigned n)
{
    TOptions stray = 0;
    for (unsigned k = 1; k <= 9; ++k)
        stray |= areaBuf[k] & TOptions(~allOptions);
    if (stray) // bits that do not pack; never on a board the program made
        return eliminateSubsets(n);

    std::uint64_t low, high;
    pack(low, high);
    high |= std::uint64_t(n) << 18;
    TEliminationEntry &entry = memory[slot(low, high)];
    if (entry.keyLow == low && entry.keyHigh == high) {
        unpack(entry.resultLow, entry.resultHigh);
        return entry.removed;
    }
    entry.keyLow = low;
    entry.keyHigh = high;
    entry.removed = quickEliminateSubsets(n);
    pack(entry.resultLow, entry.resultHigh);
    return entry.removed;
}
