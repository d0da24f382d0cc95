#include "analysis/elimination_memory.h"

#include "analysis/area.h"
#include "analysis/quick_elimination.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// One remembered elimination: the set size and options before, the options after and the
// result. The size is never 0, so an unused entry never matches.
struct TEliminationEntry {
    std::array<TOptions, 9> before{};
    std::array<TOptions, 9> after{};
    std::uint8_t size = 0;
    bool removed = false;
};

// The remembered eliminations, for the whole run: an answer depends on its key alone, so an
// entry never goes stale; forgetEliminations only frees the memory of earlier boards.
constexpr unsigned memoryBits = 13;
std::array<TEliminationEntry, 1u << memoryBits> memory;

// Written through once as the program starts: the system gives the pages of the memory at
// their first writing, which would otherwise stretch the first searches of the run.
const bool memoryWritten = [] {
    forgetEliminations();
    return true;
}();

std::size_t slot(const TOptions *options, unsigned n)
{
    std::uint64_t low, high;
    std::uint16_t last;
    std::memcpy(&low, options, 8);
    std::memcpy(&high, options + 4, 8);
    std::memcpy(&last, options + 8, 2);
    const std::uint64_t mixed =
        (low ^ ((high ^ (std::uint64_t(last) << 16 | n)) * 0x9E3779B97F4A7C15u)) *
        0xC2B2AE3D27D4EB4Fu;
    return std::size_t(mixed >> (64 - memoryBits));
}

} // namespace

bool rememberedEliminateSubsets(unsigned n)
{
    TOptions *options = areaBuf.data() + 1; // positions 1..9
    TEliminationEntry &entry = memory[slot(options, n)];
    if (entry.size == n && std::memcmp(entry.before.data(), options, sizeof entry.before) == 0) {
        std::memcpy(options, entry.after.data(), sizeof entry.after);
        return entry.removed;
    }
    std::memcpy(entry.before.data(), options, sizeof entry.before);
    entry.size = std::uint8_t(n);
    entry.removed = quickEliminateSubsets(n);
    std::memcpy(entry.after.data(), options, sizeof entry.after);
    return entry.removed;
}

void forgetEliminations()
{
    memory.fill(TEliminationEntry{});
}
