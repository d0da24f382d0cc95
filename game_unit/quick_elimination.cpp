#include "quick_elimination.h"

#include "area.h"
#include "trial.h"

#include <array>
#include <bit>
#include <cstdint>

// A combination of the walk removes something exactly when some digit stands both inside
// and outside it, and either the inside holds n digits (naked set) or the outside 9 - n
// (hidden set), which is: n digits stand nowhere but inside. Every walk step before the
// first such combination sees the area unchanged and does nothing, and so on after each
// change. So the walk only needs to visit those combinations.
//
// The tests run on all combinations of the table at once: bit i of a 128-bit word stands
// for combination i. For each digit, a table gives by the digit's positions the
// combinations that hold one of them and those that hold all of them; bit-sliced counters
// add these up over the nine digits.
namespace {

using TCombinationBits = std::array<std::uint64_t, 2>;

struct TDigitTables {
    std::array<TCombinationBits, 512> touching; // holds one of the positions
    std::array<TCombinationBits, 512> holding;  // holds all of the positions
};

// Positions 1..9 as bits 0..8.
unsigned positionBits(std::uint16_t set) { return (set >> 1) & 0x1FF; }

void setBit(TCombinationBits &bits, unsigned i) { bits[i / 64] |= std::uint64_t(1) << (i % 64); }

const std::array<TDigitTables, 5> digitTables = [] {
    std::array<TDigitTables, 5> tables{};
    for (unsigned n = 2; n <= 4; ++n) {
        const auto combinations = choiceTable(n);
        for (unsigned positions = 0; positions < 512; ++positions)
            for (unsigned i = 0; i < combinations.size(); ++i) {
                const unsigned c = positionBits(combinations[i]);
                if (c & positions)
                    setBit(tables[n].touching[positions], i);
                if (!(positions & ~c))
                    setBit(tables[n].holding[positions], i);
            }
    }
    return tables;
}();

// A 4-bit counter for each combination; up to 9 ones are added.
using TCounter = std::array<TCombinationBits, 4>;

void addOnes(TCounter &counter, TCombinationBits ones)
{
    for (unsigned w = 0; w < 2; ++w) {
        std::uint64_t carry = ones[w];
        for (unsigned b = 0; b < 4 && carry; ++b) {
            const std::uint64_t next = counter[b][w] & carry;
            counter[b][w] ^= carry;
            carry = next;
        }
    }
}

// The combinations whose count is n.
TCombinationBits countIs(const TCounter &counter, unsigned n)
{
    TCombinationBits result{~std::uint64_t(0), ~std::uint64_t(0)};
    for (unsigned b = 0; b < 4; ++b)
        for (unsigned w = 0; w < 2; ++w)
            result[w] &= (n >> b) & 1 ? counter[b][w] : ~counter[b][w];
    return result;
}

// The first combination from index `from` on that removes something from areaBuf as it
// stands; -1 when none does.
int firstRemoving(unsigned n, unsigned from)
{
    std::array<unsigned, 10> positionsOf{};
    for (unsigned p = 1; p <= 9; ++p)
        for (unsigned d = 1; d <= 9; ++d)
            positionsOf[d] |= ((areaBuf[p] >> d) & 1u) << (p - 1);

    TCounter inside{}, confined{};
    TCombinationBits straddling{};
    for (unsigned d = 1; d <= 9; ++d) {
        const TCombinationBits &touching = digitTables[n].touching[positionsOf[d]];
        const TCombinationBits &holding = digitTables[n].holding[positionsOf[d]];
        addOnes(inside, touching);
        addOnes(confined, holding);
        for (unsigned w = 0; w < 2; ++w)
            straddling[w] |= touching[w] & ~holding[w];
    }
    const TCombinationBits naked = countIs(inside, n), hidden = countIs(confined, n);
    const unsigned count = unsigned(choiceTable(n).size());
    for (unsigned w = from / 64; w < 2; ++w) {
        std::uint64_t candidates = straddling[w] & (naked[w] | hidden[w]);
        if (w == from / 64)
            candidates &= ~std::uint64_t(0) << (from % 64);
        if (candidates) {
            const unsigned i = 64 * w + unsigned(std::countr_zero(candidates));
            return i < count ? int(i) : -1;
        }
    }
    return -1;
}

unsigned digitCount(TOptions options) { return unsigned(std::popcount(unsigned(options & allOptions))); }

// One step of the walk, as eliminateSubsets takes it.
TOptions eliminateCombination(unsigned n, std::uint16_t c)
{
    TOptions inner = 0, outer = 0, removed = 0;
    for (unsigned p = 1; p <= 9; ++p)
        (c & (1u << p) ? inner : outer) |= areaBuf[p];
    if (digitCount(inner) == n)
        for (unsigned p = 1; p <= 9; ++p)
            if (!(c & (1u << p))) {
                removed |= areaBuf[p] & inner;
                areaBuf[p] &= TOptions(~inner);
            }
    if (digitCount(outer) == 9 - n)
        for (unsigned p = 1; p <= 9; ++p)
            if (c & (1u << p)) {
                removed |= areaBuf[p] & outer;
                areaBuf[p] &= TOptions(~outer);
            }
    return removed;
}

} // namespace

bool quickEliminateSubsets(unsigned n)
{
    TOptions stray = 0;
    for (unsigned p = 1; p <= 9; ++p)
        stray |= areaBuf[p] & TOptions(~allOptions);
    if (n < 2 || n > 4 || stray) // few combinations, or bits the counters do not see
        return eliminateSubsets(n);

    const auto combinations = choiceTable(n);
    TOptions removed = 0;
    for (int i = firstRemoving(n, 0); i >= 0; i = firstRemoving(n, unsigned(i) + 1))
        removed |= eliminateCombination(n, combinations[unsigned(i)]);
    chosen = combinations.back();
    return removed != 0;
}
