// The unavoidable sets the generator tells failed emptyings by: each one, emptied out of its
// grid, leaves a second completion, as the search counts; and they include every set that
// the rules name and a brute-force look at the grid finds.
#include "generate/unavoidable_sets.h"
#include "puzzle_sets.h"
#include "solve/completion_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using TGrid = std::array<std::uint8_t, 82>;

TGrid gridOf(const std::string &digits)
{
    TGrid grid{};
    for (unsigned field = 1; field <= 81; ++field)
        grid[field] = std::uint8_t(digits[field - 1] - '0');
    return grid;
}

TFieldSet setOf(std::initializer_list<unsigned> fields)
{
    TFieldSet set;
    for (const unsigned field : fields)
        set.add(field);
    return set;
}

// The grid's digits as givens, but for the fields of the set.
TBoard withoutSet(const TGrid &grid, const TFieldSet &set)
{
    TBoard board{};
    for (unsigned field = 1; field <= 81; ++field)
        if ((set & setOf({field})).empty())
            fieldOf(board, field) = TField{orOriginal, grid[field], 0};
    return board;
}

bool contains(const std::vector<TFieldSet> &sets, const TFieldSet &set)
{
    return std::any_of(sets.begin(), sets.end(),
                       [&](const TFieldSet &s) { return s.low == set.low && s.high == set.high; });
}

std::vector<TGrid> testGrids()
{
    std::vector<TGrid> grids;
    for (const char *file :
         {"sudoku_exchange_easy_500.solutions.txt", "sudoku_exchange_diabolical_500.solutions.txt"})
        for (const std::string &line : readPuzzles(file, 20))
            grids.push_back(gridOf(line));
    return grids;
}

// The rectangles of the grid by brute force: two rows and two columns that span two groups,
// whose four fields hold two digits crosswise.
std::vector<TFieldSet> rectangles(const TGrid &grid)
{
    std::vector<TFieldSet> found;
    for (unsigned r1 = 1; r1 <= 9; ++r1)
        for (unsigned r2 = r1 + 1; r2 <= 9; ++r2)
            for (unsigned c1 = 1; c1 <= 9; ++c1)
                for (unsigned c2 = c1 + 1; c2 <= 9; ++c2) {
                    const bool sameBand = (r1 - 1) / 3 == (r2 - 1) / 3;
                    const bool sameStack = (c1 - 1) / 3 == (c2 - 1) / 3;
                    const unsigned f11 = fieldNr(c1, r1), f12 = fieldNr(c2, r1),
                                   f21 = fieldNr(c1, r2), f22 = fieldNr(c2, r2);
                    if (sameBand != sameStack && grid[f11] == grid[f22] && grid[f12] == grid[f21])
                        found.push_back(setOf({f11, f12, f21, f22}));
                }
    return found;
}

} // namespace

TEST(UnavoidableSets, EachLeavesASecondCompletion)
{
    for (const TGrid &grid : testGrids()) {
        const std::vector<TFieldSet> sets = unavoidableSets(grid);
        ASSERT_GE(sets.size(), 36u); // at least one for each pair of digits
        for (const TFieldSet &set : sets) {
            ASSERT_GE(set.count(), 4u);
            const std::optional<TCompletionCount> counted =
                countCompletions(withoutSet(grid, set), 2);
            ASSERT_TRUE(counted.has_value());
            EXPECT_EQ(counted->found, 2u) << set.count() << " fields";
        }
    }
}

TEST(UnavoidableSets, IncludeEveryRectangle)
{
    unsigned seen = 0;
    for (const TGrid &grid : testGrids()) {
        const std::vector<TFieldSet> sets = unavoidableSets(grid);
        for (const TFieldSet &rectangle : rectangles(grid)) {
            EXPECT_TRUE(contains(sets, rectangle));
            ++seen;
        }
    }
    EXPECT_GT(seen, 0u); // the grids have some
}

// Rows shifted by three within a band and by one across bands: rows 1 and 2 trade the digits
// of columns 1, 4 and 7 in a cycle of three (1 4 7 against 4 7 1); in the grid turned about
// its diagonal, columns 1 and 2 trade those of rows 1, 4 and 7.
TEST(UnavoidableSets, IncludeLinesTradingThreeDigits)
{
    TGrid grid{}, turned{};
    for (unsigned row = 1; row <= 9; ++row)
        for (unsigned column = 1; column <= 9; ++column) {
            const auto digit = std::uint8_t((3 * (row - 1) + (row - 1) / 3 + column - 1) % 9 + 1);
            grid[fieldNr(column, row)] = digit;
            turned[fieldNr(row, column)] = digit;
        }
    EXPECT_TRUE(
        contains(unavoidableSets(grid), setOf({fieldNr(1, 1), fieldNr(4, 1), fieldNr(7, 1),
                                               fieldNr(1, 2), fieldNr(4, 2), fieldNr(7, 2)})));
    EXPECT_TRUE(
        contains(unavoidableSets(turned), setOf({fieldNr(1, 1), fieldNr(1, 4), fieldNr(1, 7),
                                                 fieldNr(2, 1), fieldNr(2, 4), fieldNr(2, 7)})));
}
