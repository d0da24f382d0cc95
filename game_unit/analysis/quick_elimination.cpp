#include "analysis/quick_elimination.h"

#include "analysis/area.h"
#include "analysis/subset_walk.h"
#include "board/bits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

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

struct TDigitTables {
    std::array<TCombinationBits, 512> touching; // holds one of the positions
    std::array<TCombinationBits, 512> holding;  // holds all of the positions
    std::array<std::uint16_t, 126> combination; // the walk's table, kept at hand
    unsigned count;
};

// Positions 1..9 as bits 0..8.
unsigned positionBits(std::uint16_t set) { return (set >> 1) & 0x1FF; }

void setBit(TCombinationBits &bits, unsigned i) { bits[i / 64] |= std::uint64_t(1) << (i % 64); }

std::array<TDigitTables, 5> buildDigitTables()
{
    std::array<TDigitTables, 5> tables{};
    for (unsigned n = 1; n <= 4; ++n) {
        const auto combinations = choiceTable(n);
        tables[n].count = unsigned(combinations.size());
        std::copy(combinations.begin(), combinations.end(), tables[n].combination.begin());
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
}

// Built on first use rather than at start-up: the programs that never analyse (count,
// solve) are spared the work, a good part of the command line's start.
const TDigitTables &digitTables(unsigned n)
{
    static const std::array<TDigitTables, 5> tables = buildDigitTables();
    return tables[n];
}

// The positions of every digit, read off the options of the nine positions at once: the
// table spreads a position's digits d to bits 9 (d - 1) of 81, shifted by the position.
using TSpread = std::array<std::uint64_t, 2>;

const std::array<TSpread, 512> spreadTable = [] {
    std::array<TSpread, 512> table{};
    for (unsigned digits = 0; digits < 512; ++digits)
        for (unsigned d = 1; d <= 9; ++d)
            if (digits & (1u << (d - 1)))
                table[digits][(d - 1) / 7] |= std::uint64_t(1) << (9 * ((d - 1) % 7));
    return table;
}();

// The positions of digit d are bits 9 (d - 1) % 7 .. + 8 of spread[(d - 1) / 7].
TSpread digitPositions(const TAreaOptions &areaBuf)
{
    TSpread spread{};
    for (unsigned p = 1; p <= 9; ++p) {
        const TSpread &digits = spreadTable[(areaBuf[p] >> 1) & 0x1FF];
        spread[0] |= digits[0] << (p - 1);
        spread[1] |= digits[1] << (p - 1);
    }
    return spread;
}

// The positions of digit d + 1 in a spread, as bits 0..8.
unsigned positionsOf(const TSpread &spread, unsigned d)
{
    return unsigned(spread[d / 7] >> (9 * (d % 7))) & 0x1FF;
}

// Adds up nine bit vectors of ones per combination with full adders; bit b of each sum
// comes out in sum[b].
template <class TWord, unsigned words>
void addNine(const TWord (&ones)[9][words], TWord (&sum)[4][words])
{
    const auto full = [](TWord a, TWord b, TWord c, TWord &s, TWord &carry) {
        const TWord ab = a ^ b;
        s = ab ^ c;
        carry = (a & b) | (c & ab);
    };
    for (unsigned w = 0; w < words; ++w) {
        TWord s1, s2, s3, c1, c2, c3, c4, s5, c5;
        full(ones[0][w], ones[1][w], ones[2][w], s1, c1);
        full(ones[3][w], ones[4][w], ones[5][w], s2, c2);
        full(ones[6][w], ones[7][w], ones[8][w], s3, c3);
        full(s1, s2, s3, sum[0][w], c4); // the ones
        full(c1, c2, c3, s5, c5);        // twos
        sum[1][w] = s5 ^ c4;
        const TWord c6 = s5 & c4; // fours
        sum[2][w] = c5 ^ c6;
        sum[3][w] = c5 & c6; // eights
    }
}

// The combinations whose bit-sliced count (bit b in counts[b]) is n, in word w.
template <class TWord, unsigned words>
TWord countIs(unsigned n, const TWord (&counts)[4][words], unsigned w)
{
    TWord equal = ~TWord{};
    for (unsigned b = 0; b < 4; ++b)
        equal &= (n >> b) & 1 ? counts[b][w] : ~counts[b][w];
    return equal;
}

// The first of the combinations marked in `candidates` from index `from` on; -1 when there
// is none among the `count` combinations.
int firstMarked(const std::uint64_t *candidates, unsigned words, unsigned from, unsigned count)
{
    for (unsigned w = from / 64; w < words; ++w) {
        std::uint64_t word = candidates[w];
        if (w == from / 64)
            word &= ~std::uint64_t(0) << (from % 64);
        if (word) {
            const unsigned i = 64 * w + lowestBitIndex(word);
            return i < count ? int(i) : -1;
        }
    }
    return -1;
}

// The first combination, from index `from` on, that removes something from areaBuf as it
// stands; -1 when none does. Words: how many 64-bit words the combinations of n fill.
template <unsigned words>
int firstRemoving(const TAreaOptions &areaBuf, unsigned n, unsigned from)
{
    const TDigitTables &tables = digitTables(n);
    const TSpread spread = digitPositions(areaBuf);
    std::uint64_t touching[9][words], holding[9][words], straddling[words] = {};
    for (unsigned d = 0; d < 9; ++d) {
        const unsigned positions = positionsOf(spread, d);
        for (unsigned w = 0; w < words; ++w) {
            touching[d][w] = tables.touching[positions][w];
            holding[d][w] = tables.holding[positions][w];
            straddling[w] |= touching[d][w] & ~holding[d][w];
        }
    }
    std::uint64_t inside[4][words], confined[4][words];
    addNine(touching, inside);
    addNine(holding, confined);

    std::uint64_t candidates[words];
    for (unsigned w = 0; w < words; ++w)
        candidates[w] = straddling[w] & (countIs(n, inside, w) | countIs(n, confined, w));
    return firstMarked(candidates, words, from, tables.count);
}

// Two words side by side in one register of the processor's vector unit, which every x86-64
// processor has: the counters of the 84 and 126 combinations of three and four positions
// then take the operations of one word.
using TWordPair = std::uint64_t __attribute__((vector_size(16)));

TWordPair wordPair(const TCombinationBits &bits)
{
    TWordPair pair;
    std::memcpy(&pair, bits.data(), sizeof pair);
    return pair;
}

// firstRemoving<2> on word pairs.
int firstRemovingPaired(const TAreaOptions &areaBuf, unsigned n, unsigned from)
{
    const TDigitTables &tables = digitTables(n);
    const TSpread spread = digitPositions(areaBuf);
    TWordPair touching[9][1], holding[9][1], straddling = {0, 0};
    for (unsigned d = 0; d < 9; ++d) {
        const unsigned positions = positionsOf(spread, d);
        touching[d][0] = wordPair(tables.touching[positions]);
        holding[d][0] = wordPair(tables.holding[positions]);
        straddling |= touching[d][0] & ~holding[d][0];
    }
    TWordPair inside[4][1], confined[4][1];
    addNine(touching, inside);
    addNine(holding, confined);
    const TWordPair marked = straddling & (countIs(n, inside, 0) | countIs(n, confined, 0));
    const std::uint64_t candidates[2] = {marked[0], marked[1]};
    return firstMarked(candidates, 2, from, tables.count);
}

// For single positions the unions outside each position come from unions of the
// positions before it and after it.
int firstRemovingSingle(const TAreaOptions &areaBuf, unsigned from)
{
    std::array<TOptions, 11> after{};
    for (unsigned p = 9; p >= 1; --p)
        after[p] = after[p + 1] | areaBuf[p];
    TOptions before = 0;
    for (unsigned p = 1; p <= 9; ++p) {
        const TOptions outer = before | after[p + 1];
        const TOptions options = areaBuf[p];
        if (p > from && (options & outer) && (singleBit(options) || digitCount(outer) == 8))
            return int(p - 1);
        before |= areaBuf[p];
    }
    return -1;
}

int firstRemoving(const TAreaOptions &areaBuf, unsigned n, unsigned from)
{
    switch (n) {
    case 1:
        return firstRemovingSingle(areaBuf, from);
    case 2:
        return firstRemoving<1>(areaBuf, n, from);
    default:
        return firstRemovingPaired(areaBuf, n, from);
    }
}

// Bits of areaBuf that the counters do not see.
bool strayBits(const TAreaOptions &areaBuf)
{
    TOptions stray = 0;
    for (unsigned p = 1; p <= 9; ++p)
        stray |= areaBuf[p] & TOptions(~allOptions);
    return stray != 0;
}

} // namespace

// The counts of firstRemoving, over two words for every size; the combinations past the
// table's count stand in no table, so they count as straddled by no digit.
void tallySettledArea(const TAreaOptions &areaBuf, TSettledTally &tally, unsigned n)
{
    tally.setSize = 0;
    if (strayBits(areaBuf))
        return;
    const TDigitTables &tables = digitTables(n);
    const TSpread spread = digitPositions(areaBuf);
    std::uint64_t touching[9][2], holding[9][2], straddling[9][2], inside[4][2], confined[4][2];
    for (unsigned d = 0; d < 9; ++d) {
        tally.positions[d] = std::uint16_t(positionsOf(spread, d));
        for (unsigned w = 0; w < 2; ++w) {
            touching[d][w] = tables.touching[tally.positions[d]][w];
            holding[d][w] = tables.holding[tally.positions[d]][w];
            straddling[d][w] = touching[d][w] & ~holding[d][w];
        }
    }
    addNine(touching, inside);
    addNine(holding, confined);
    for (unsigned w = 0; w < 2; ++w) {
        std::uint64_t anyStraddling = 0;
        for (unsigned d = 0; d < 9; ++d)
            anyStraddling |= straddling[d][w];
        if (anyStraddling & (countIs(n, inside, w) | countIs(n, confined, w)))
            return;
        tally.insideOneMore[w] = countIs(n + 1, inside, w);
        tally.confinedOneFewer[w] = countIs(n - 1, confined, w);
        for (unsigned d = 0; d < 9; ++d) {
            tally.straddlingOthers[d][w] = 0;
            for (unsigned e = 0; e < 9; ++e)
                if (e != d)
                    tally.straddlingOthers[d][w] |= straddling[e][w];
        }
    }
    tally.setSize = n;
}

// Taking digit d out of some fields lowers by one the digits inside the combinations that
// held d only in those fields, raises by one the digits confined to those that now hold all
// of d, and straddles no combination anew. A combination that gave nothing only for want of a
// straddling digit gives nothing still; one of the others gives something now only if its
// count moved to n, from n + 1 inside or from n - 1 confined, and a digit straddles it.
bool removesNothingWithout(const TSettledTally &tally, unsigned n, unsigned d, std::uint16_t lost)
{
    if (tally.setSize != n || !inNine(d))
        return false;
    const unsigned was = tally.positions[d - 1], now = was & ~unsigned(lost >> 1);
    const TDigitTables &tables = digitTables(n);
    for (unsigned w = 0; w < 2; ++w) {
        const std::uint64_t touchedNow = tables.touching[now][w];
        const std::uint64_t heldNow = tables.holding[now][w];
        const std::uint64_t moved =
            (tables.touching[was][w] & ~touchedNow & tally.insideOneMore[w]) |
            (heldNow & ~tables.holding[was][w] & tally.confinedOneFewer[w]);
        if (moved & (tally.straddlingOthers[d - 1][w] | (touchedNow & ~heldNow)))
            return false;
    }
    return true;
}

bool mayRemove(const TAreaOptions &areaBuf, unsigned n)
{
    return strayBits(areaBuf) || firstRemoving(areaBuf, n, 0) >= 0;
}

bool quickEliminateSubsets(TAreaScratch &scratch, unsigned n)
{
    const TAreaOptions &areaBuf = scratch.areaBuf;
    if (strayBits(areaBuf)) // bits the counters do not see
        return eliminateSubsets(scratch, n);

    const TDigitTables &tables = digitTables(n);
    TOptions removed = 0;
    for (int i = firstRemoving(areaBuf, n, 0); i >= 0;
         i = firstRemoving(areaBuf, n, unsigned(i) + 1))
        removed |= eliminateCombination(scratch, n, tables.combination[unsigned(i)]);
    scratch.chosen = tables.combination[tables.count - 1];
    return removed != 0;
}
