#include "analysis/triple.h"
#include "board_setup.h"
#include "fake_view.h"

#include <gtest/gtest.h>

namespace {

class TripleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearBoard();
    }
    FakeView view;
};

// The row triple of setUpRowTriple, with an original 3 in field 32 of the triple.
void setUpRowFour()
{
    setUpRowTriple();
    fieldAt(5, 4) = TField{orOriginal, 3, digits({3})};
}

TEST_F(TripleTest, DigitMissingFromTheLineLeavesTheGroupRest)
{
    setUpRowFour();
    std::vector<TOptions> expected = allOptionsOnBoard();
    expected[40 - 1] = expected[51 - 1] = allBut({3});
    std::vector<TOptions> atFirstPause;
    const std::vector<TOptions> before = allOptionsOnBoard();
    view.onPause = [&](int pause) {
        if (pause == 1)
            atFirstPause = allOptionsOnBoard();
    };

    EXPECT_TRUE(playRowTriple(view, 2, 4));

    const std::vector<std::string> log{"mark 31 3 00D000",
                                       "mark 33 3 00D000",
                                       "cross 40 3",
                                       "cross 51 3",
                                       "message row[4] triple[2]",
                                       "wait",
                                       "all fields",
                                       "message press GO or <space> to continue",
                                       "wait"};
    EXPECT_EQ(view.log, log);
    EXPECT_EQ(atFirstPause, before);
    EXPECT_EQ(allOptionsOnBoard(), expected) << "only the two crossed options go";
}

TEST_F(TripleTest, EqualRestsGiveNothing)
{
    setUpRowFour();
    const std::vector<TOptions> before = allOptionsOnBoard();
    view.setMessage("as it was");
    for (unsigned t : {1u, 3u})
        EXPECT_FALSE(playRowTriple(view, t, 4)) << t;
    for (unsigned r : {1u, 5u, 9u})
        for (unsigned t = 1; t <= 3; ++t)
            EXPECT_FALSE(playRowTriple(view, t, r)) << r << " " << t;
    EXPECT_EQ(view.log, std::vector<std::string>{"message as it was"});
    EXPECT_EQ(allOptionsOnBoard(), before);
}

TEST_F(TripleTest, DigitMissingFromTheGroupRestLeavesTheColumn)
{
    // Column 2, triple 3 (rows 7..9), group 7: the rest of the group lacks 6, field 11 of the
    // column holds it. In the triple, field 56 holds a digit of the solve command (still
    // marked), field 65 a player's 6 (not marked), field 74 is empty.
    for (unsigned column : {1u, 3u})
        for (unsigned row = 7; row <= 9; ++row)
            fieldAt(column, row).options = allBut({6});
    for (unsigned row = 1; row <= 6; ++row)
        fieldAt(2, row).options = row == 2 ? allOptions : allBut({6});
    fieldAt(2, 7) = TField{orFree, 4, allOptions};
    fieldAt(2, 8) = TField{orUser, 6, digits({6})};
    std::vector<TOptions> expected = allOptionsOnBoard();
    expected[11 - 1] = allBut({6});

    EXPECT_FALSE(playColumnTriple(view, 2, 1));
    EXPECT_FALSE(playColumnTriple(view, 2, 2));
    EXPECT_TRUE(playColumnTriple(view, 2, 3));

    const std::vector<std::string> shown{"cross 11 6", "mark 56 6 00D000", "mark 74 6 00D000",
                                         "message column[2] triple[3]", "wait"};
    EXPECT_EQ(std::vector<std::string>(view.log.begin(), view.log.begin() + 5), shown);
    EXPECT_EQ(allOptionsOnBoard(), expected);
}

TEST_F(TripleTest, BothRestsLoseWhatTheOtherLacks)
{
    // Column 8, triple 1, group 3: the column rest lacks 1 and 2, the group rest lacks 2
    // and 9. So the column rest loses 9 (field 44 keeps only 3), the group rest loses 1,
    // and the triple's 1, 2 and 9 are marked although no rest holds 2.
    for (unsigned row = 4; row <= 9; ++row)
        fieldAt(8, row).options = allBut({1, 2});
    fieldAt(8, 5).options = digits({3, 9});
    for (unsigned column : {7u, 9u})
        for (unsigned row = 1; row <= 3; ++row)
            fieldAt(column, row).options = allBut({2, 9});
    // keep = line union (all but 1, 2) and group union (all but 2, 9) = all but 1, 2, 9.
    std::vector<TOptions> expected = allOptionsOnBoard();
    for (unsigned row = 4; row <= 9; ++row)
        expected[fieldNr(8, row) - 1] &= allBut({9});
    for (unsigned column : {7u, 9u})
        for (unsigned row = 1; row <= 3; ++row)
            expected[fieldNr(column, row) - 1] = allBut({1, 2, 9});

    EXPECT_TRUE(playColumnTriple(view, 8, 1));

    // Down the column first (triple marks, then the rest), then the group rest by columns.
    const std::vector<std::string> shown{
        "mark 8 1 00D000",  "mark 8 2 00D000",  "mark 8 9 00D000",  "mark 17 1 00D000",
        "mark 17 2 00D000", "mark 17 9 00D000", "mark 26 1 00D000", "mark 26 2 00D000",
        "mark 26 9 00D000", "cross 35 9",       "cross 44 9",       "cross 53 9",
        "cross 62 9",       "cross 71 9",       "cross 80 9",       "cross 7 1",
        "cross 16 1",       "cross 25 1",       "cross 9 1",        "cross 18 1",
        "cross 27 1",       "message column[8] triple[1]"};
    EXPECT_EQ(std::vector<std::string>(view.log.begin(), view.log.begin() + shown.size()),
              shown);
    EXPECT_EQ(allOptionsOnBoard(), expected);
}

TEST_F(TripleTest, StopDuringTheExplanationStillApplies)
{
    setUpRowFour();
    view.script = {Press::stop};
    EXPECT_TRUE(playRowTriple(view, 2, 4));
    EXPECT_EQ(view.pauses, 2);
    EXPECT_EQ(optionsOf(40), allBut({3}));
    EXPECT_EQ(optionsOf(51), allBut({3}));
    EXPECT_TRUE(view.stopped);
}

} // namespace
