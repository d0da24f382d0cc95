/*
 * Checks the building blocks that work on one area of the board: stepping through combinations of
 * positions, copying an area to and from its buffer, and turning positions into texts and view
 * calls. Areas are numbered 1 to 27, rows first, then columns, then groups, and positions in them
 * run from 1 to 9. The combination and the buffers are shared state, so firstChoice must come
 * before nextChoice, and loadArea before areaBuf is read.
 */
#include "analysis/area.h"
#include "board_setup.h"
#include "fake_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The positions of chosen in ascending order.
std::vector<unsigned> members()
{
    // Bit k stands for position k and bit 0 is not read. The ascending order lets vectors of equal
    // length compare lexicographically.
    std::vector<unsigned> result;
    for (unsigned k = 1; k <= 9; ++k)
        if (chosen & (1u << k))
            result.push_back(k);
    return result;
}

TEST(Combinations, EveryCombinationOnceInLexicographicOrder)
{
    struct Case {
        unsigned n, count;
        std::vector<unsigned> last;
    };
    // The counts are the binomials of 9 over n, for example 9 * 8 / 2 = 36 pairs.
    for (const Case &c : {Case{1, 9, {9}}, Case{2, 36, {8, 9}}, Case{3, 84, {7, 8, 9}},
                          Case{4, 126, {6, 7, 8, 9}}}) {
        firstChoice(c.n);
        std::vector<std::vector<unsigned>> seen{members()};
        while (nextChoice(c.n))
            seen.push_back(members());
        EXPECT_EQ(seen.size(), c.count) << "n = " << c.n;
        // Strictly rising neighbours rule out duplicates as well as a wrong order, so together
        // with the count no combination can be missing.
        for (std::size_t i = 1; i < seen.size(); ++i)
            EXPECT_LT(seen[i - 1], seen[i]) << "n = " << c.n << ", step " << i;
        for (const auto &combination : seen)
            EXPECT_EQ(combination.size(), c.n);
        EXPECT_EQ(members(), c.last) << "the last combination is kept";
        // Asking again after the end must fail again and leave the last combination in place.
        EXPECT_FALSE(nextChoice(c.n));
        EXPECT_EQ(members(), c.last);
    }
}

TEST(Combinations, PairsStartAndTurnAsExpected)
{
    firstChoice(2);
    std::vector<std::vector<unsigned>> seen{members()};
    // Seven steps lead from {1,2} to {1,9}; the last two show the first position moving on and the
    // second restarting right behind it.
    for (int i = 0; i < 9; ++i) {
        nextChoice(2);
        seen.push_back(members());
    }
    const std::vector<std::vector<unsigned>> expected{{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6},
                                                      {1, 7}, {1, 8}, {1, 9}, {2, 3}, {2, 4}};
    EXPECT_EQ(seen, expected);
}

class AreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shift keeps bit 0 clear and gives 81 different values, up to 162 for field 81. They
        // serve as labels here, not as sensible sets of digits.
        clearBoard();
        // Every field's options name the field, so a wrong position shows at once.
        for (unsigned field = 1; field <= 81; ++field)
            optionsOf(field) = TOptions(field << 1);
    }
};

TEST_F(AreaTest, PositionsNameFieldsByTheirPlaceInTheArea)
{
    struct Case {
        unsigned u, k, field;
    };
    // Field 23 is reached both as row 3 position 5, 2 * 9 + 5, and as column 5 position 3. Area 20
    // is group 2, whose position 4 starts its second row: 9 + 4 = 13.
    for (const Case c : {Case{3, 5, 23}, Case{1, 9, 9}, Case{14, 3, 23}, Case{18, 9, 81},
                         Case{20, 4, 13}, Case{19, 9, 21}, Case{27, 1, 61}, Case{24, 2, 35}}) {
        EXPECT_EQ(areaField(c.u, c.k), c.field) << "area " << c.u << " position " << c.k;
        loadArea(c.u);
        EXPECT_EQ(areaBuf[c.k], TOptions(c.field << 1)) << "area " << c.u;
    }
}

TEST_F(AreaTest, StoreWritesBackToTheSameFieldsOnly)
{
    // One area of each kind: row 4, column 3 and group 5. The board is set up afresh each time
    // because the store before has changed it.
    for (unsigned u : {4u, 12u, 23u}) {
        SetUp();
        const std::vector<TOptions> before = allOptionsOnBoard();
        loadArea(u);
        for (unsigned k = 1; k <= 9; ++k)
            areaBuf[k] = digitSet(k);
        storeArea(u);
        for (unsigned field = 1; field <= 81; ++field) {
            bool inArea = false;
            for (unsigned k = 1; k <= 9; ++k)
                if (areaField(u, k) == field) {
                    inArea = true;
                    EXPECT_EQ(optionsOf(field), digitSet(k)) << "area " << u;
                }
            if (!inArea) {
                EXPECT_EQ(optionsOf(field), before[field - 1]) << "area " << u;
            }
        }
    }
}

TEST(AreaTexts, Captions)
{
    EXPECT_EQ(areaCaption(3), "row 3:");
    EXPECT_EQ(areaCaption(9), "row 9:");
    EXPECT_EQ(areaCaption(10), "column 1:");
    EXPECT_EQ(areaCaption(16), "column 7:");
    EXPECT_EQ(areaCaption(19), "group 1:");
    EXPECT_EQ(areaCaption(27), "group 9:");
}

TEST(AreaTexts, PositionListsAndTheirSuffixes)
{
    struct Case {
        std::uint16_t positions;
        const char *text;
    };
    // A lone position gets the single option text, eight positions the text for the one field left
    // out; seven or nine get no suffix.
    for (const Case c : {
             Case{1u << 5, " Check Fields[5] (single option in field)"},
             Case{(1u << 2) | (1u << 6), " Check Fields[2,6]"},
             Case{0x3FE & ~(1u << 6), " Check Fields[1,2,3,4,5,7,8,9] (only field for option)"},
             Case{0x3FE & ~((1u << 1) | (1u << 9)), " Check Fields[2,3,4,5,6,7,8]"},
             Case{0x3FE, " Check Fields[1,2,3,4,5,6,7,8,9]"},
         })
        EXPECT_EQ(fieldsText(c.positions), c.text);
}

TEST(AreaDrawing, MarksGoOverTheAreaByPositionAndDigit)
{
    // Both buffers are shared, so leftovers from earlier use would show up as extra marks.
    crossBuf.fill(0);
    markBuf.fill(0);
    crossBuf[1] = digits({3, 7});
    markBuf[1] = digits({5});
    markBuf[9] = digits({2});
    TAnalysisStep step;
    addAreaMarks(scratch, step, 21); // group 3: position 1 is field 7, position 9 field 27
    FakeView view;
    showFind(view, step);
    // Crosses and marks of one field are merged by digit, so the mark for 5 falls between the
    // crosses for 3 and 7. The step was given no text, hence the empty message.
    const std::vector<std::string> expected{"cross 7 3", "mark 7 5 00D000", "cross 7 7",
                                            "mark 27 2 00D000", "message "};
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(step.removedFrom(7), digits({3, 7}));

    view.log.clear();
    drawArea(view, 14);
    const std::vector<std::string> column5{"field 5",  "field 14", "field 23",
                                           "field 32", "field 41", "field 50",
                                           "field 59", "field 68", "field 77"};
    EXPECT_EQ(view.log, column5);
}

} // namespace

namespace {

TEST(AreaCounting, DigitCountIsOptionCount)
{
    // The counter is wider than 16 bits, so it can pass 0xFFFF and end the loop. The range
    // includes bits that stand for no digit.
    for (unsigned options = 0; options <= 0xFFFF; ++options)
        ASSERT_EQ(digitCount(TOptions(options)), optionCount(TOptions(options))) << options;
}

} // namespace
