#include "analysis/area.h"
#include "analysis/subset.h"
#include "board_setup.h"
#include "fake_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

class SubsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearBoard();
    }
    FakeView view;
};

const std::vector<std::string> row3Repaint{"field 19", "field 20", "field 21",
                                           "field 22", "field 23", "field 24",
                                           "field 25", "field 26", "field 27"};

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(SubsetTest, NakedSingleIsShownThenApplied)
{
    // Row 3: position 5 can only be 7; positions 2 and 8 still have 7.
    for (unsigned field = 19; field <= 27; ++field)
        optionsOf(field) = allBut({7});
    optionsOf(23) = digits({7});
    optionsOf(20) = digits({1, 7});
    optionsOf(26) = digits({7, 9});
    std::vector<TOptions> atFirstPause;
    view.onPause = [&](int pause) {
        if (pause == 1)
            atFirstPause = allOptionsOnBoard();
    };
    const std::vector<TOptions> before = allOptionsOnBoard();

    EXPECT_TRUE(playSubset(view, 1, 3));

    const std::vector<std::string> expected = joined(
        {"cross 20 7", "mark 23 7 00D000", "cross 26 7",
         "message row 3:  Check Fields[5] (single option in field)", "wait"},
        joined(row3Repaint, {"message press GO or <space> to continue", "wait"}));
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(atFirstPause, before) << "the board changes only after the first pause";
    EXPECT_EQ(optionsOf(20), digits({1}));
    EXPECT_EQ(optionsOf(26), digits({9}));
    EXPECT_EQ(optionsOf(23), digits({7}));
}

TEST_F(SubsetTest, HiddenSingleKeepsOnlyTheMarkedDigit)
{
    // Group 4: 2 is an option of position 6 (field 39) alone.
    for (unsigned k = 1; k <= 9; ++k)
        optionsOf(groupField(4, k)) = allBut({2});
    optionsOf(39) = digits({2, 5, 9});
    const std::vector<TOptions> before = allOptionsOnBoard();

    EXPECT_TRUE(playSubset(view, 1, 22));

    const std::vector<std::string> shown{
        "mark 39 2 00D000", "cross 39 5", "cross 39 9",
        "message group 4:  Check Fields[1,2,3,4,5,7,8,9] (only field for option)", "wait"};
    EXPECT_EQ(std::vector<std::string>(view.log.begin(), view.log.begin() + 5), shown);
    EXPECT_EQ(view.messages().back(), "press GO or <space> to continue");
    EXPECT_EQ(view.pauses, 2);
    for (unsigned field = 1; field <= 81; ++field)
        EXPECT_EQ(optionsOf(field), field == 39 ? digits({2}) : before[field - 1]) << field;
}

TEST_F(SubsetTest, NakedPairCrossesItsDigitsElsewhereInTheColumn)
{
    // Column 7: positions 2 and 6 (fields 16, 52) hold 4 and 8; position 9 (field 79)
    // has 1, 4 and 6.
    for (unsigned k = 1; k <= 9; ++k)
        optionsOf(columnField(7, k)) = allBut({4, 8});
    optionsOf(16) = optionsOf(52) = digits({4, 8});
    optionsOf(79) = digits({1, 4, 6});

    EXPECT_FALSE(playSubset(view, 1, 16)) << "no single in the column";
    EXPECT_TRUE(view.log.empty());
    EXPECT_TRUE(playSubset(view, 2, 16));

    const std::vector<std::string> shown{"mark 16 4 00D000", "mark 16 8 00D000",
                                         "mark 52 4 00D000", "mark 52 8 00D000",
                                         "cross 79 4", "message column 7:  Check Fields[2,6]"};
    EXPECT_EQ(std::vector<std::string>(view.log.begin(), view.log.begin() + 6), shown);
    EXPECT_EQ(optionsOf(79), digits({1, 6}));
    EXPECT_EQ(optionsOf(16), digits({4, 8}));
}

TEST_F(SubsetTest, SetsOfEverySizeListTheirPositions)
{
    // Row 1: positions 1..n hold the digits 1..n only; a naked set of n. Row 2: digits 1..n
    // stand at positions 1..n only; a hidden set of n, named by the other 9 - n positions.
    struct Case {
        unsigned n;
        const char *naked, *hidden;
    };
    const Case cases[] = {
        {2, "row 1:  Check Fields[1,2]", "row 2:  Check Fields[3,4,5,6,7,8,9]"},
        {3, "row 1:  Check Fields[1,2,3]", "row 2:  Check Fields[4,5,6,7,8,9]"},
        {4, "row 1:  Check Fields[1,2,3,4]", "row 2:  Check Fields[5,6,7,8,9]"}};
    for (const Case &c : cases) {
        SetUp();
        TOptions low = 0;
        for (unsigned d = 1; d <= c.n; ++d)
            low |= digitSet(d);
        for (unsigned k = 1; k <= 9; ++k) {
            optionsOf(rowField(1, k)) = k <= c.n ? low : allOptions;
            optionsOf(rowField(2, k)) = k <= c.n ? allOptions : TOptions(allOptions & ~low);
        }
        FakeView naked, hidden;
        EXPECT_TRUE(playSubset(naked, c.n, 1));
        EXPECT_TRUE(playSubset(hidden, c.n, 2));
        EXPECT_EQ(naked.messages().front(), c.naked);
        EXPECT_EQ(hidden.messages().front(), c.hidden);
        for (unsigned k = 1; k <= 9; ++k) {
            EXPECT_EQ(optionsOf(rowField(1, k)), k <= c.n ? low : TOptions(allOptions & ~low));
            EXPECT_EQ(optionsOf(rowField(2, k)), k <= c.n ? low : TOptions(allOptions & ~low));
        }
    }
}

TEST_F(SubsetTest, NothingToReport)
{
    // A solved row; a single whose digit stands nowhere else (the hidden test is not tried
    // for it, though 9 - 1 digits stand outside); an area full of options.
    for (unsigned k = 1; k <= 9; ++k)
        optionsOf(rowField(1, k)) = digitSet(10 - k);
    optionsOf(rowField(2, 1)) = digits({5});
    for (unsigned k = 2; k <= 9; ++k)
        optionsOf(rowField(2, k)) = allBut({5});
    const std::vector<TOptions> before = allOptionsOnBoard();
    for (unsigned n = 1; n <= 4; ++n)
        for (unsigned u : {1u, 2u, 5u, 25u})
            EXPECT_FALSE(playSubset(view, n, u)) << "n " << n << " area " << u;
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(allOptionsOnBoard(), before);
}

TEST_F(SubsetTest, OnlyTheNakedTestRunsWhenBothWouldFind)
{
    // Row 5: position 1 holds {1}; the others hold 2..9 and one of them still has 1.
    // {1} is a naked single and the other eight are a naked set of eight at once.
    for (unsigned k = 1; k <= 9; ++k)
        optionsOf(rowField(5, k)) = allBut({1});
    optionsOf(rowField(5, 1)) = digits({1});
    optionsOf(rowField(5, 4)) = allOptions;
    EXPECT_TRUE(playSubset(view, 1, 5));
    EXPECT_EQ(view.messages().front(), "row 5:  Check Fields[1] (single option in field)");
    EXPECT_EQ(view.linesStartingWith("cross"), std::vector<std::string>{"cross 40 1"});
}

TEST_F(SubsetTest, InsufficientOptionsAreReportedAndChangeNothing)
{
    struct Case {
        unsigned u;
        const char *text;
    };
    // Row 2: position 1 has no option. Group 8: 9 is missing and the fields are so few in
    // digits that the first combination's two unions fall short. Column 3 has an empty
    // field at position 6, found when the walk gets there.
    for (const Case c : {Case{2, "insufficient options  row 2:"},
                         Case{26, "insufficient options  group 8:"},
                         Case{12, "insufficient options  column 3:"}}) {
        SetUp();
        optionsOf(rowField(2, 1)) = 0;
        for (unsigned k = 1; k <= 9; ++k)
            optionsOf(groupField(8, k)) = k == 1 ? digits({1}) : digits({2, 3, 4, 5, 6, 7, 8});
        optionsOf(columnField(3, 6)) = 0;
        const std::vector<TOptions> before = allOptionsOnBoard();
        for (int repeat = 0; repeat < 2; ++repeat) {
            FakeView fresh;
            EXPECT_TRUE(playSubset(fresh, 1, c.u));
            EXPECT_EQ(fresh.log, (std::vector<std::string>{std::string("message ") + c.text,
                                                           "wait"}));
        }
        EXPECT_EQ(allOptionsOnBoard(), before);
    }
}

TEST_F(SubsetTest, InsufficiencyComesBeforeAnyLaterFind)
{
    // Row 4: position 2 without options, and a naked single at position 3.
    optionsOf(rowField(4, 2)) = 0;
    optionsOf(rowField(4, 3)) = digits({6});
    EXPECT_TRUE(playSubset(view, 1, 4));
    EXPECT_EQ(view.messages(), std::vector<std::string>{"insufficient options  row 4:"});
}

TEST_F(SubsetTest, StopDuringTheExplanationStillAppliesTheFind)
{
    optionsOf(rowField(3, 5)) = digits({7});
    view.script = {Press::stop};
    EXPECT_TRUE(playSubset(view, 1, 3));
    EXPECT_EQ(view.pauses, 2) << "the second pause returns at once";
    EXPECT_EQ(view.messages().back(), "press GO or <space> to continue");
    for (unsigned k = 1; k <= 9; ++k)
        EXPECT_EQ(optionsOf(rowField(3, k)), k == 5 ? digits({7}) : allBut({7}));
}

// The find as a value: where it is, what it removes, and no change to the board before it
// is applied.
TEST_F(SubsetTest, TheStepNamesItsFindAndLeavesTheBoard)
{
    optionsOf(rowField(6, 8)) = optionsOf(rowField(6, 9)) = digits({3, 4});
    const std::vector<TOptions> before = allOptionsOnBoard();
    TAnalysisStep step;
    ASSERT_TRUE(findSubset(scratch, board, step, 2, 6));
    EXPECT_EQ(step.kind, TStepKind::nakedSubset);
    EXPECT_EQ(step.setSize, 2);
    EXPECT_EQ(step.area, 6);
    EXPECT_EQ(step.positions, (1u << 8) | (1u << 9));
    EXPECT_EQ(step.message, "row 6:  Check Fields[8,9]");
    for (unsigned k = 1; k <= 9; ++k)
        EXPECT_EQ(step.removedFrom(rowField(6, k)), k >= 8 ? 0 : digits({3, 4})) << k;
    EXPECT_EQ(allOptionsOnBoard(), before);
    applyStep(board, step);
    EXPECT_EQ(optionsOf(rowField(6, 1)), allBut({3, 4}));
}

// Whether the walk reports anything on an area: some set of n positions without digits
// inside or outside, or with fewer than nine digits between them; a naked set that crosses
// a digit out elsewhere; or, where the set is not naked, a hidden one that crosses a digit out
// of its own fields. Which combination comes first does not matter to that.
bool walkReports(const std::array<TOptions, 9> &area, unsigned n)
{
    const auto count = [](TOptions o) { return unsigned(__builtin_popcount(o & allOptions)); };
    for (unsigned set = 0; set < 512; ++set) {
        if (unsigned(__builtin_popcount(set)) != n)
            continue;
        TOptions inner = 0, outer = 0;
        for (unsigned p = 0; p < 9; ++p)
            (set & (1u << p) ? inner : outer) |= area[p];
        if (count(inner) == 0 || count(outer) == 0 || count(inner) + count(outer) < 9)
            return true;
        for (unsigned p = 0; p < 9; ++p) {
            const bool in = set & (1u << p);
            if (count(inner) == n ? !in && (area[p] & inner)
                                  : count(outer) == 9 - n && in && (area[p] & outer))
                return true;
        }
    }
    return false;
}

// Areas of every kind: fields with one, two or many digits, a few without any, a digit that
// stands nowhere, and now and then a bit beside the digits.
std::array<TOptions, 9> randomArea(std::mt19937 &random)
{
    std::uniform_int_distribution<unsigned> percent(0, 99), digit(1, 9), bits(0, 511);
    const TOptions missing = percent(random) < 50 ? digitSet(digit(random)) : 0;
    std::array<TOptions, 9> area{};
    for (TOptions &options : area) {
        const unsigned kind = percent(random);
        if (kind < 40)
            options = digitSet(digit(random));
        else if (kind < 80)
            options = digitSet(digit(random)) | digitSet(digit(random));
        else
            options = TOptions(bits(random) << 1);
        options &= TOptions(~missing);
    }
    if (percent(random) < 5)
        area[digit(random) - 1] |= TOptions(percent(random) < 50 ? 1 : 1u << 12);
    return area;
}

// Areas as a hard puzzle has them, which mostly report nothing: each field holds the digit of a
// solution, a few alone, the others with some of the digits no field holds alone; now and
// then a digit is taken out of every field that keeps another.
std::array<TOptions, 9> openArea(std::mt19937 &random)
{
    std::array<unsigned, 9> solution{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::shuffle(solution.begin(), solution.end(), random);
    std::uniform_int_distribution<unsigned> percent(0, 99), digit(1, 9);
    std::array<TOptions, 9> area{};
    TOptions open = 0;
    for (unsigned k = 0; k < 9; ++k) {
        area[k] = digitSet(solution[k]);
        if (percent(random) >= 30)
            open |= area[k];
    }
    for (TOptions &options : area)
        if (options & open)
            for (unsigned d = 1; d <= 9; ++d)
                if (percent(random) < 40)
                    options |= digitSet(d) & open;
    if (percent(random) < 30) {
        const TOptions gone = digitSet(digit(random));
        for (TOptions &options : area)
            if (options & ~gone)
                options &= TOptions(~gone);
    }
    return area;
}

TEST_F(SubsetTest, ReportsWhereverTheWalkFindsSomething)
{
    std::mt19937 random(17);
    unsigned reported = 0, silent = 0;
    for (int round = 0; round < 20000; ++round) {
        const unsigned u = 1 + round % 27, n = 1 + round / 27 % 4;
        const std::array<TOptions, 9> area = round % 2 ? openArea(random) : randomArea(random);
        for (unsigned k = 1; k <= 9; ++k)
            optionsOf(areaField(u, k)) = area[k - 1];
        FakeView fresh;
        const bool expected = walkReports(area, n);
        ASSERT_EQ(playSubset(fresh, n, u), expected) << "round " << round;
        ASSERT_EQ(fresh.log.empty(), !expected) << "round " << round;
        (expected ? reported : silent) += 1;
    }
    EXPECT_GT(silent, 2000u);
    EXPECT_GT(reported, 2000u);
}

TEST_F(SubsetTest, ReportsAreasThatLackADigitOrHoldBitsBesideTheDigits)
{
    // Every field holds a digit and no set crosses a digit out, but one digit stands nowhere,
    // so that some set has fewer than nine digits inside and outside; or a solved row holds a
    // bit beside the digits in two fields, which a set crosses out.
    struct Case {
        unsigned n;
        std::array<TOptions, 9> area;
    };
    const std::vector<Case> cases{
        {1, {0x180, 0x110, 0x012, 0x022, 0x300, 0x012, 0x0a0, 0x210, 0x008}},
        {2, {0x042, 0x010, 0x010, 0x312, 0x010, 0x010, 0x220, 0x162, 0x150}},
        {4, {0x004, 0x3b0, 0x110, 0x010, 0x004, 0x004, 0x010, 0x100, 0x004}},
        {1, {0x100, 0x080, 0x011, 0x002, 0x008, 0x021, 0x040, 0x200, 0x004}},
        {2, {0x100, 0x080, 0x011, 0x002, 0x008, 0x021, 0x040, 0x200, 0x004}},
    };
    for (const Case &c : cases) {
        for (unsigned k = 1; k <= 9; ++k)
            optionsOf(rowField(4, k)) = c.area[k - 1];
        ASSERT_TRUE(walkReports(c.area, c.n));
        FakeView fresh;
        EXPECT_TRUE(playSubset(fresh, c.n, 4)) << "n " << c.n << " area " << c.area[0];
        EXPECT_FALSE(fresh.log.empty());
    }
}

} // namespace
