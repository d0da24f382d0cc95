/*
 * Checks the board's numbering, its option sets and the calculations over all fields. Fields count
 * from 1 to 81 row by row, and 0 means no field; an option set uses bits 1 to 9 for the digits.
 * The board is shared state, so tests that change it use the fixture, which clears it first.
 * Digits and options are separate: recalcOptions derives options from digits, while boardFull
 * looks at digits and boardSolved at options.
 */
#include "board/board.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override { clearBoard(); }
};

TEST(Numbering, FieldNumbersAndPositions)
{
    EXPECT_EQ(fieldNr(0, 5), 0);
    EXPECT_EQ(fieldNr(3, 0), 0);
    // The column comes first: column 1, row 2 is 1 * 9 + 1 = 10.
    EXPECT_EQ(fieldNr(1, 2), 10);
    EXPECT_EQ(fieldNr(9, 9), 81);

    struct Case {
        unsigned field, column, row;
    };
    // Fields 9 and 10 lie on either side of a row's end, where dividing by 9 without first
    // subtracting 1 would put field 9 in row 2.
    for (const Case c : {Case{1, 1, 1}, Case{9, 9, 1}, Case{10, 1, 2}, Case{81, 9, 9}}) {
        std::uint8_t column, row;
        fieldPos(c.field, column, row);
        EXPECT_EQ(column, c.column) << "field " << c.field;
        EXPECT_EQ(row, c.row) << "field " << c.field;
    }
}

TEST(Numbering, GroupExamples)
{
    // Fields 30 and 31 are neighbours in row 4, but the group border runs between columns 3 and 4.
    EXPECT_EQ(groupOfField(30), 4);
    EXPECT_EQ(groupOfField(31), 5);
    EXPECT_EQ(groupField(5, 1), 31);
    EXPECT_EQ(groupField(5, 9), 51);
    EXPECT_EQ(groupColumn(6, 2), 8);
    EXPECT_EQ(groupRow(6, 2), 4);
    EXPECT_EQ(groupField(6, 2), 35);
}

TEST(Numbering, AllMappingsAgree)
{
    std::set<unsigned> seen;
    for (unsigned g = 1; g <= 9; ++g)
        for (unsigned k = 1; k <= 9; ++k) {
            const unsigned field = groupField(g, k);
            EXPECT_EQ(field, fieldNr(groupColumn(g, k), groupRow(g, k))) << g << "," << k;
            EXPECT_EQ(groupOfField(field), g);
            seen.insert(field);
        }
    // The checks in the loop could pass with a field named twice within a group; 81 different
    // fields rule that out.
    EXPECT_EQ(seen.size(), 81u);
    for (unsigned a = 1; a <= 9; ++a)
        for (unsigned k = 1; k <= 9; ++k) {
            std::uint8_t column, row;
            fieldPos(rowField(a, k), column, row);
            EXPECT_EQ(column, k);
            EXPECT_EQ(row, a);
            fieldPos(columnField(a, k), column, row);
            EXPECT_EQ(column, a);
            EXPECT_EQ(row, k);
        }
}

TEST(Numbering, OutOfRangeGivesNone)
{
    // The outputs start at 7 so that a call that leaves them untouched is noticed.
    std::uint8_t column = 7, row = 7;
    for (unsigned bad : {0u, 82u, 255u, 100000u}) {
        fieldPos(bad, column, row);
        EXPECT_EQ(column, 0);
        EXPECT_EQ(row, 0);
        EXPECT_EQ(groupOfField(bad), 0);
    }
    EXPECT_EQ(fieldNr(10, 1), 0);
    EXPECT_EQ(groupField(10, 1), 0);
    EXPECT_EQ(groupField(1, 0), 0);
    EXPECT_EQ(rowField(0, 1), 0);
    EXPECT_EQ(columnField(1, 10), 0);
    EXPECT_EQ(digitSet(0), 0);
    EXPECT_EQ(digitSet(10), 0);
    EXPECT_EQ(digitSet(200), 0);
}

TEST_F(BoardTest, OutOfRangeAccessLeavesTheBoardAlone)
{
    // References for bad numbers must lead to a scratch field outside the board. Column 10 of row
    // 1 is a case of its own, as plain arithmetic would turn it into field 10.
    fieldOf(0).digit = 5;
    fieldOf(82).options = 0;
    fieldAt(10, 1).origin = orUser;
    removeFromPeers(0, digitSet(5));
    removeFromPeers(200, digitSet(5));
    for (const TField &f : board) {
        EXPECT_EQ(f.digit, 0);
        EXPECT_EQ(f.options, allOptions);
        EXPECT_EQ(f.origin, orFree);
    }
    EXPECT_EQ(fieldOf(0).digit, 0) << "the scratch field starts empty on every use";
}

TEST(Options, Count)
{
    // Only bits 1 to 9 count: 0x3FF adds bit 0 to the full set, and 0xFC01 has nothing but bits
    // outside the range.
    EXPECT_EQ(optionCount(0x3FE), 9);
    EXPECT_EQ(optionCount(0x3FF), 9);
    EXPECT_EQ(optionCount(0), 0);
    EXPECT_EQ(optionCount(0xFC01), 0);
    EXPECT_EQ(optionCount(digitSet(1) | digitSet(9)), 2);
}

TEST_F(BoardTest, RemoveFromPeersTouchesRowColumnAndGroupOnly)
{
    removeFromPeers(1, digitSet(5));
    unsigned changed = 0;
    for (unsigned field = 1; field <= 81; ++field) {
        std::uint8_t column, row;
        fieldPos(field, column, row);
        const bool peer = column == 1 || row == 1 || groupOfField(field) == 1;
        const TOptions expected = peer ? TOptions(allOptions & ~digitSet(5)) : allOptions;
        EXPECT_EQ(fieldOf(field).options, expected) << "field " << field;
        changed += peer;
    }
    // The row gives 9 fields, the column 8 more and the group another 4. Field 1 itself is among
    // them and loses the option too.
    EXPECT_EQ(changed, 21u);
}

TEST_F(BoardTest, RecalcOptionsOnEmptyBoard)
{
    // With the options emptied first, the full sets can only come from the recalculation.
    for (TField &f : board)
        f.options = 0;
    recalcOptions();
    for (const TField &f : board)
        EXPECT_EQ(f.options, allOptions);
}

TEST_F(BoardTest, RecalcOptionsWithOneDigit)
{
    fieldOf(1).digit = 5;
    recalcOptions();
    // A field with a digit keeps that digit as its one option, although its peers lose it.
    EXPECT_EQ(fieldOf(1).options, digitSet(5));
    for (unsigned field = 2; field <= 81; ++field) {
        std::uint8_t column, row;
        fieldPos(field, column, row);
        const bool peer = column == 1 || row == 1 || groupOfField(field) == 1;
        EXPECT_EQ(fieldOf(field).options, peer ? TOptions(allOptions ^ digitSet(5)) : allOptions)
            << "field " << field;
    }
}

TEST_F(BoardTest, RecalcOptionsIgnoresOriginAndBringsBackRemovedOptions)
{
    fieldOf(1).digit = 3;
    fieldOf(1).origin = orOriginal;
    fieldOf(81).digit = 3; // a clash in no shared area
    fieldOf(81).origin = orUser;
    // Field 41 shares no row, column or group with field 1 or 81, so this narrowed set must be
    // replaced by the full one.
    fieldOf(41).options = digitSet(7);
    recalcOptions();
    EXPECT_EQ(fieldOf(81).options, digitSet(3));
    EXPECT_EQ(fieldOf(41).options, allOptions) << "no digit excludes anything from field 41";
    // Fields 9 and 73 each see both 3s. Taking the option away twice must leave it gone, which a
    // toggled bit would not.
    EXPECT_EQ(fieldOf(9).options, allOptions ^ digitSet(3));
    EXPECT_EQ(fieldOf(73).options, allOptions ^ digitSet(3));
}

TEST_F(BoardTest, RecalcOptionsWithBadDigitByteStaysInRange)
{
    fieldOf(5).digit = 200;
    recalcOptions();
    // No bit outside 1 to 9 may appear, and field 6 in the same row must lose nothing to a value
    // that is no digit.
    EXPECT_EQ(fieldOf(5).options & ~allOptions, 0);
    EXPECT_EQ(fieldOf(6).options, allOptions);
}

TEST_F(BoardTest, BoardFullCountsDigitsOnly)
{
    // Eighty equal digits leave one field empty, so the answer is still no; the last one makes the
    // board full despite the clashes.
    for (unsigned field = 1; field <= 80; ++field)
        fieldOf(field).digit = 1; // all conflicting
    EXPECT_FALSE(boardFull());
    fieldOf(81).digit = 1;
    EXPECT_TRUE(boardFull());
}

TEST_F(BoardTest, BoardSolvedTestsRowsAndOptionsOnly)
{
    EXPECT_FALSE(boardSolved()) << "an empty board is not solved";

    // Each row 1..9 in order: every column and every group repeats its digits.
    for (unsigned row = 1; row <= 9; ++row)
        for (unsigned column = 1; column <= 9; ++column)
            fieldAt(column, row).options = digitSet(column);
    EXPECT_TRUE(boardSolved());
    EXPECT_FALSE(boardFull()) << "digits play no part";

    fieldAt(4, 6).options = 0; // a field without options never fails the test
    EXPECT_TRUE(boardSolved());

    // Column 5 of row 6 already holds the 5, so the row now lacks 4.
    fieldAt(4, 6).options = digitSet(5); // the 5 twice in row 6
    EXPECT_FALSE(boardSolved());
}

} // namespace
