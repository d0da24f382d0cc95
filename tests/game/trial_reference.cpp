/*
 * Searches by brute force for an option whose trial placement leads to a field without options.
 * Each trial copies the board's options into a grid, places one digit, and repeats set elimination
 * over rows, columns and groups until nothing changes or an empty field is noted. The board is
 * only read; all removals happen in the grid, which each trial refills.
 */
#include "trial_reference.h"

#include <algorithm>
#include <vector>

namespace reference {
namespace {

using Grid = std::array<TOptions, 82>;

// The field numbers of area u (rows, then columns, then groups), by position.
std::array<unsigned, 9> areaFields(unsigned u)
{
    std::array<unsigned, 9> fields{};
    for (unsigned k = 0; k < 9; ++k) {
        if (u <= 9)
            fields[k] = (u - 1) * 9 + k + 1;
        else if (u <= 18)
            fields[k] = k * 9 + (u - 9);
        else {
            // For u = 23 and k = 5, g is 4, row is 3 + 1 = 4 and column is 3 + 2 = 5, giving field
            // 42.
            const unsigned g = u - 19;
            const unsigned row = (g / 3) * 3 + k / 3, column = (g % 3) * 3 + k % 3;
            fields[k] = row * 9 + column + 1;
        }
    }
    return fields;
}

using Combinations = std::vector<std::vector<unsigned>>;

// Every set of n positions 0..8, as ascending lists in lexicographic order.
Combinations makeCombinations(unsigned n)
{
    Combinations result;
    for (unsigned mask = 0; mask < 512; ++mask) {
        std::vector<unsigned> members;
        for (unsigned p = 0; p < 9; ++p)
            if (mask & (1u << p))
                members.push_back(p);
        if (members.size() == n)
            result.push_back(members);
    }
    // Mask order would put {1,2} (6) before {0,3} (9). The order matters because eliminate changes
    // the area as it walks.
    std::sort(result.begin(), result.end());
    return result;
}

const Combinations &combinations(unsigned n)
{
    // Built once, on the first call; n must not exceed 4.
    static const std::array<Combinations, 5> table{Combinations{}, makeCombinations(1),
                                                   makeCombinations(2), makeCombinations(3),
                                                   makeCombinations(4)};
    return table[n];
}

int count(TOptions o) { return __builtin_popcount(o & allOptions); }

} // namespace

bool eliminate(std::array<TOptions, 9> &area, unsigned n)
{
    bool removed = false;
    for (const std::vector<unsigned> &combination : combinations(n)) {
        bool in[9] = {};
        for (unsigned p : combination)
            in[p] = true;
        TOptions inner = 0, outer = 0;
        for (unsigned p = 0; p < 9; ++p)
            (in[p] ? inner : outer) |= area[p];
        // Both counts come from unions taken before this combination removes anything, while later
        // combinations see its removals. With n = 1, a field {1,2,9} and no 9 elsewhere, cOut is 8
        // = 9 - 1, so the field keeps only 9.
        const int cIn = count(inner), cOut = count(outer);
        if (cIn == int(n))
            for (unsigned p = 0; p < 9; ++p)
                if (!in[p] && (area[p] & inner)) {
                    area[p] &= TOptions(~inner);
                    removed = true;
                }
        if (cOut == int(9 - n))
            for (unsigned p = 0; p < 9; ++p)
                if (in[p] && (area[p] & outer)) {
                    area[p] &= TOptions(~outer);
                    removed = true;
                }
    }
    return removed;
}

namespace {

// One pass over the nine areas first..first + 8.
bool pass(Grid &grid, unsigned first, unsigned n, unsigned &zero)
{
    bool any = false;
    for (unsigned u = first; u < first + 9 && zero == 0; ++u) {
        const std::array<unsigned, 9> fields = areaFields(u);
        std::array<TOptions, 9> area;
        for (unsigned k = 0; k < 9; ++k)
            area[k] = grid[fields[k]];
        if (!eliminate(area, n))
            continue;
        any = true;
        for (unsigned k = 0; k < 9; ++k) {
            grid[fields[k]] = area[k];
            // Fields are checked only in an area that just lost an option, so one emptied by the
            // placement itself can go unnoticed. The last empty position wins, and the loop then
            // ends.
            if (area[k] == 0)
                zero = fields[k];
        }
    }
    return any || zero != 0;
}

unsigned runTrial(Grid &grid, unsigned n, unsigned field, unsigned d)
{
    for (unsigned f = 1; f <= 81; ++f)
        grid[f] = fieldOf(f).options;
    const unsigned row = (field - 1) / 9, column = (field - 1) % 9;
    const unsigned group = (row / 3) * 3 + column / 3;
    for (unsigned u : {row + 1, column + 10, group + 19})
        for (unsigned f : areaFields(u))
            grid[f] &= TOptions(~(1u << d));
    // Must follow the clearing loop, which also takes d out of the tried field.
    grid[field] = TOptions(1u << d);
    unsigned zero = 0;
    for (;;) {
        // Columns run only when rows removed nothing, and groups only when columns did not either;
        // any progress restarts at rows. The loop ends because each such round removes at least
        // one option.
        const bool progress = pass(grid, 1, n, zero) || pass(grid, 10, n, zero) ||
                              pass(grid, 19, n, zero);
        if (!progress || zero != 0)
            return zero;
    }
}

} // namespace

TrialResult searchZeroOptionField()
{
    TrialResult result;
    for (unsigned n = 1; n <= 4; ++n)
        for (unsigned field = 1; field <= 81; ++field) {
            const TOptions options = fieldOf(field).options;
            // A field with one option offers no choice to test.
            if (count(options) < 2)
                continue;
            for (unsigned d = 1; d <= 9; ++d) {
                if (!(options & (1u << d)))
                    continue;
                // The first failing trial in order of set size, field and digit is returned, with
                // the grid as that trial left it.
                if (const unsigned zero = runTrial(result.grid, n, field, d)) {
                    result.found = true;
                    result.setSize = std::uint8_t(n);
                    result.field = std::uint8_t(field);
                    result.digit = std::uint8_t(d);
                    result.zeroField = std::uint8_t(zero);
                    return result;
                }
            }
        }
    return result;
}

} // namespace reference
