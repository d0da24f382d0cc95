#include "analysis/area.h"
#include "analysis/trial.h"
#include "board_setup.h"
#include "fake_view.h"
#include "trial_reference.h"

#include <gtest/gtest.h>

namespace {

class TrialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearBoard();
    }
    FakeView view;
};

// A solved board but for fields 1 and 2 of row 1, which may hold 1 or 2. Trying 2 in
// field 1 empties field 28 (column 1's 2) at once, which no pass looks at since nothing
// was eliminated there; column 2 then has 1 twice, and its naked and hidden single empty
// fields 2 and 74. The highest, 74, is framed.
void setUpOpenPair()
{
    loadSolvedPattern();
    for (unsigned field : {1u, 2u})
        fieldOf(field) = TField{orFree, 0, digits({1, 2})};
}

TEST_F(TrialTest, FailedTrialIsShownThenItsDigitRemoved)
{
    setUpOpenPair();
    std::vector<TOptions> atFirstPause;
    const std::vector<TOptions> before = allOptionsOnBoard();
    view.onPause = [&](int pause) {
        if (pause == 1)
            atFirstPause = allOptionsOnBoard();
    };

    EXPECT_TRUE(playZeroOptionField(view));

    const std::vector<std::string> log{
        "cross 2 1",
        "cross 2 2",
        "cross 28 2",
        "cross 74 1",
        "trial 1 2",
        "frame 74 FF0000",
        "message column 1 row 1 option 2 --> zero option field",
        "wait",
        "message press GO or <space> to continue",
        "all fields",
        "wait"};
    EXPECT_EQ(view.log, log);
    EXPECT_EQ(atFirstPause, before);
    std::vector<TOptions> expected = before;
    expected[0] = digits({1});
    EXPECT_EQ(allOptionsOnBoard(), expected) << "only the tried option goes";
}

TEST_F(TrialTest, SolverDigitWithSeveralOptionsIsTriedLikeAnEmptyField)
{
    setUpOpenPair();
    fieldOf(1) = TField{orFree, 1, digits({1, 2})};
    EXPECT_TRUE(playZeroOptionField(view));
    EXPECT_EQ(view.messages().front(), "column 1 row 1 option 2 --> zero option field");
    EXPECT_EQ(optionsOf(1), digits({1}));
}

TEST_F(TrialTest, FieldsWithOneOptionAreNotTried)
{
    // Field 1 has the single option 1, fields 2 and 3 have 1 and 2. Trying field 1's 1 would
    // leave field 3 without options; the first trial is 1 in field 2, which leaves field 1
    // without options. With or without an original digit in field 1.
    for (const TField &single :
         {TField{orFree, 0, digits({1})}, TField{orOriginal, 1, digits({1})}}) {
        SetUp();
        FakeView fresh;
        fieldOf(1) = single;
        optionsOf(2) = optionsOf(3) = digits({1, 2});
        EXPECT_TRUE(playZeroOptionField(fresh));
        EXPECT_EQ(fresh.messages().front(), "column 2 row 1 option 1 --> zero option field");
        EXPECT_EQ(fresh.linesStartingWith("frame"), std::vector<std::string>{"frame 1 FF0000"});
        EXPECT_EQ(optionsOf(2), digits({2}));
    }
}

TEST_F(TrialTest, NothingFoundDrawsAndChangesNothing)
{
    // The empty board: no trial empties a field. A solved board: nothing to try.
    for (bool solved : {false, true}) {
        if (solved)
            loadSolvedPattern();
        else
            clearBoard();
        const std::vector<TOptions> before = allOptionsOnBoard();
        view.setMessage("as it was");
        EXPECT_FALSE(playZeroOptionField(view));
        EXPECT_EQ(view.log, std::vector<std::string>{"message as it was"});
        EXPECT_EQ(allOptionsOnBoard(), before);
        view.log.clear();
    }
}

TEST_F(TrialTest, StopDuringTheExplanationStillRemovesTheTriedOption)
{
    setUpOpenPair();
    view.script = {Press::stop};
    EXPECT_TRUE(playZeroOptionField(view));
    EXPECT_EQ(view.pauses, 2);
    EXPECT_EQ(optionsOf(1), digits({1}));
}

TEST_F(TrialTest, PlacingADigitClearsItsRowColumnAndGroup)
{
    for (unsigned x = 1; x <= 9; ++x)
        for (unsigned y = 1; y <= 9; ++y)
            trialAt(x, y) = allOptions;
    placeTrialDigit(5, 4, digits({7}));
    for (unsigned field = 1; field <= 81; ++field) {
        std::uint8_t x, y;
        fieldPos(field, x, y);
        const bool peer = x == 5 || y == 4 || groupOfField(field) == 5;
        EXPECT_EQ(trialAt(x, y), peer ? allBut({7}) : allOptions) << field;
    }
}

TEST_F(TrialTest, SilentEliminationSeesEarlierRemovals)
{
    // {1} is a naked single: 5 goes from position 2, which is then a naked single of 6
    // when the walk reaches it, and 6 goes from position 3. Both tests of one combination
    // use the unions taken before either removed anything: at {4} the hidden single of 9
    // strips position 4 to 9.
    areaBuf = {0, digits({5}), digits({5, 6}), digits({6, 7, 8}), digits({1, 2, 9}),
               allBut({9}), allBut({9}), allBut({9}), allBut({9}), allBut({9})};
    EXPECT_TRUE(eliminateSubsets(1));
    EXPECT_EQ(areaBuf[2], digits({6}));
    EXPECT_EQ(areaBuf[3], digits({7, 8}));
    EXPECT_EQ(areaBuf[4], digits({9}));
    EXPECT_FALSE(eliminateSubsets(4)) << areaBuf[5];
}

// The program's search against the literal one on boards along a trial-only analysis of
// hard puzzles: the same find, and the same options left by the reported trial.
TEST(TrialSearch, AgreesWithTheLiteralSearch)
{
    unsigned compared = 0, bySize[5] = {};
    for (const std::string &puzzle : readPuzzles("tdoku_forum_hardest_1106.txt", 6)) {
        loadPuzzle(puzzle);
        for (int step = 0; step < 12; ++step) {
            TTrialFind find;
            const bool found = searchZeroOptionField(find);
            const reference::TrialResult expected = reference::searchZeroOptionField();
            ++compared;
            ASSERT_EQ(found, expected.found) << puzzle << " step " << step;
            if (!found)
                break;
            ASSERT_EQ(find.setSize, expected.setSize) << puzzle << " step " << step;
            ASSERT_EQ(find.field, expected.field);
            ASSERT_EQ(find.digit, expected.digit);
            ASSERT_EQ(find.zeroField, expected.zeroField);
            for (unsigned field = 1; field <= 81; ++field) {
                std::uint8_t x, y;
                fieldPos(field, x, y);
                ASSERT_EQ(trialAt(x, y), expected.grid[field]) << "field " << field;
            }
            ++bySize[find.setSize];
            optionsOf(find.field) &= TOptions(~digitSet(find.digit));
        }
    }
    EXPECT_GT(compared, 20u);
    EXPECT_GT(bySize[1], 0u);
    EXPECT_GT(bySize[2] + bySize[3] + bySize[4], 0u) << "some finds need larger sets";
}

// trialGrid by field number (element 0 unused), as the literal search keeps it.
using TFieldGrid = std::array<TOptions, 82>;

TFieldGrid trialGridByField()
{
    TFieldGrid grid{};
    for (unsigned field = 1; field <= 81; ++field) {
        std::uint8_t x, y;
        fieldPos(field, x, y);
        grid[field] = trialAt(x, y);
    }
    return grid;
}

// The literal pass over areas first..first + 8 (1 rows, 10 columns, 19 groups): the walk of
// the literal search on each area, a field without options noted where an area changed.
bool literalPass(TFieldGrid &grid, unsigned first, unsigned n, std::uint8_t &zero)
{
    bool any = false;
    for (unsigned u = first; u < first + 9 && zero == 0; ++u) {
        std::array<unsigned, 9> fields{};
        for (unsigned k = 0; k < 9; ++k) {
            const unsigned i = u - first; // row, column or group, from 0
            if (first == 1)
                fields[k] = i * 9 + k + 1;
            else if (first == 10)
                fields[k] = k * 9 + i + 1;
            else
                fields[k] = (i / 3 * 3 + k / 3) * 9 + i % 3 * 3 + k % 3 + 1;
        }
        std::array<TOptions, 9> area;
        for (unsigned k = 0; k < 9; ++k)
            area[k] = grid[fields[k]];
        if (!reference::eliminate(area, n))
            continue;
        any = true;
        for (unsigned k = 0; k < 9; ++k) {
            grid[fields[k]] = area[k];
            if (area[k] == 0)
                zero = std::uint8_t(fields[k]);
        }
    }
    return any || zero != 0;
}

// Naked sets of the digits 1..n written straight into trialGrid: the first n fields of row
// 1, of column 9 below row 1, and of group 9.
void writeNakedSets(unsigned n)
{
    const TOptions set = TOptions(((1u << n) - 1) << 1);
    for (unsigned k = 1; k <= n; ++k) {
        trialAt(k, 1) = set;
        trialAt(9, k + 1) = set;
        trialAt(6 + (k - 1) % 3 + 1, 7 + (k - 1) / 3) = set;
    }
}

// A pass gives the literal result on whatever trialGrid holds: also after another pass has
// seen its areas and they were then written to directly, and after a search.
TEST(TrialPasses, GiveTheLiteralResultWhateverTheGridHolds)
{
    struct Pass {
        const char *name;
        bool (*run)(std::uint8_t &, unsigned);
        unsigned first;
    };
    const std::vector<Pass> passes{
        {"rows", trialRows, 1}, {"columns", trialColumns, 10}, {"groups", trialGroups, 19}};
    struct Start {
        const char *name;
        std::function<void(const Pass &, unsigned)> prepare;
    };
    // An empty board but for row 9, which ends in 1 or 2, 1 or 2 and 1 alone, and a naked
    // pair of 4 and 5 in group 5: the very first trial ends in a field without options, and
    // no set of one in group 5 ever removed anything.
    const auto search = [] {
        clearBoard();
        optionsOf(79) = optionsOf(80) = digits({1, 2});
        optionsOf(81) = digits({1});
        optionsOf(fieldNr(4, 4)) = optionsOf(fieldNr(5, 5)) = digits({4, 5});
        TTrialFind find;
        ASSERT_TRUE(searchZeroOptionField(find));
        ASSERT_EQ(find.field, 1);
    };
    const std::vector<Start> starts{
        {"written after a pass",
         [](const Pass &pass, unsigned n) {
             clearBoard();
             loadTrialGrid();
             std::uint8_t zero = 0;
             pass.run(zero, n);
             writeNakedSets(n);
         }},
        {"after a search", [&](const Pass &, unsigned) { search(); }},
        {"written after a search",
         [&](const Pass &, unsigned n) {
             search();
             writeNakedSets(n);
         }},
    };
    for (const Start &start : starts)
        for (const Pass &pass : passes)
            for (unsigned n = 1; n <= 4; ++n) {
                start.prepare(pass, n);
                TFieldGrid expected = trialGridByField();
                std::uint8_t expectedZero = 0;
                const bool expectedResult = literalPass(expected, pass.first, n, expectedZero);
                std::uint8_t zero = 0;
                EXPECT_EQ(pass.run(zero, n), expectedResult)
                    << start.name << ", " << pass.name << ", n = " << n;
                EXPECT_EQ(zero, expectedZero) << start.name << ", " << pass.name << ", n = " << n;
                EXPECT_EQ(trialGridByField(), expected)
                    << start.name << ", " << pass.name << ", n = " << n;
            }
}

} // namespace
