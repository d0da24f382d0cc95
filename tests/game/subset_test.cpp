#include "analysis/area.h"
#include "analysis/subset.h"
#include "board_setup.h"
#include "fake_view.h"

#include <gtest/gtest.h>

namespace {

class SubsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetWindowState();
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

    EXPECT_TRUE(findSubset(view, 1, 3));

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

    EXPECT_TRUE(findSubset(view, 1, 22));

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

    EXPECT_FALSE(findSubset(view, 1, 16)) << "no single in the column";
    EXPECT_TRUE(view.log.empty());
    EXPECT_TRUE(findSubset(view, 2, 16));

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
        EXPECT_TRUE(findSubset(naked, c.n, 1));
        EXPECT_TRUE(findSubset(hidden, c.n, 2));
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
            EXPECT_FALSE(findSubset(view, n, u)) << "n " << n << " area " << u;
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
    EXPECT_TRUE(findSubset(view, 1, 5));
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
            EXPECT_TRUE(findSubset(fresh, 1, c.u));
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
    EXPECT_TRUE(findSubset(view, 1, 4));
    EXPECT_EQ(view.messages(), std::vector<std::string>{"insufficient options  row 4:"});
}

TEST_F(SubsetTest, StopDuringTheExplanationStillAppliesTheFind)
{
    optionsOf(rowField(3, 5)) = digits({7});
    view.script = {Press::stop};
    EXPECT_TRUE(findSubset(view, 1, 3));
    EXPECT_EQ(view.pauses, 2) << "the second pause returns at once";
    EXPECT_EQ(view.messages().back(), "press GO or <space> to continue");
    for (unsigned k = 1; k <= 9; ++k)
        EXPECT_EQ(optionsOf(rowField(3, k)), k == 5 ? digits({7}) : allBut({7}));
}

TEST_F(SubsetTest, StopEndsTheWalkAfterTheCombinationInHand)
{
    // A naked pair at positions 8 and 9 would be found late in the walk.
    optionsOf(rowField(6, 8)) = optionsOf(rowField(6, 9)) = digits({3, 4});
    stopRequest = true;
    EXPECT_FALSE(findSubset(view, 2, 6));
    EXPECT_TRUE(view.log.empty());

    // Already set when the call begins, it still lets the first combination report.
    SetUp();
    optionsOf(rowField(6, 1)) = optionsOf(rowField(6, 2)) = digits({3, 4});
    stopRequest = true;
    EXPECT_TRUE(findSubset(view, 2, 6));
    EXPECT_EQ(view.pauses, 2);
    EXPECT_EQ(optionsOf(rowField(6, 5)), allBut({3, 4}));
}

} // namespace
