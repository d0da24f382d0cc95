// The search that decides before it tries, against the solve command's own presses: the same
// counts, the same verdict at the limit, the same first solution; and the boards it leaves to
// the presses.
#include "puzzle_sets.h"
#include "solve/completion_count.h"
#include "solve/solver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string digitsOf(const TCompletionCount &completion)
{
    std::string digits;
    for (unsigned field = 1; field <= 81; ++field)
        digits += char('0' + completion.digits[field]);
    return digits;
}

bool givensClash(const TBoard &fields)
{
    for (unsigned field = 1; field <= 81; ++field)
        for (const std::uint8_t peer : peerFields[field])
            if (fieldOf(fields, field).digit != 0 &&
                fieldOf(fields, peer).digit == fieldOf(fields, field).digit)
                return true;
    return false;
}

// What count's presses say of a puzzle: up to three presses, the first solution shown.
struct TPressed {
    unsigned found = 0;
    bool exhausted = false;
    std::string first;
};

TPressed press(TBoard fields)
{
    TSolver solver;
    TSolveState state = ssStart;
    TPressed pressed;
    while (pressed.found < 3 && (state = solver.press(fields, state)) == ssSolutionShown)
        if (pressed.found++ == 0)
            pressed.first = boardDigits(fields);
    pressed.exhausted = state == ssNoSolution;
    return pressed;
}

TEST(CompletionCount, AgreesWithThePressesOnEveryPuzzleSet)
{
    unsigned compared = 0;
    for (const std::string &file : puzzleFileNames())
        for (const std::string &puzzle : readPuzzles(file)) {
            const TBoard fields = boardOf(puzzle);
            const auto counted = countCompletions(fields, 2);
            const auto first = firstCompletion(fields);
            if (givensClash(fields)) {
                EXPECT_FALSE(counted || first) << file << ": " << puzzle;
                continue;
            }
            ASSERT_TRUE(counted && first) << file << ": " << puzzle;
            const TPressed pressed = press(fields);
            EXPECT_EQ(counted->found, std::min(pressed.found, 2u)) << file << ": " << puzzle;
            EXPECT_EQ(counted->exhausted, pressed.found <= 2) << file << ": " << puzzle;
            EXPECT_EQ(first->found, std::min(pressed.found, 1u)) << file << ": " << puzzle;
            if (pressed.found > 0) {
                EXPECT_EQ(digitsOf(*first), pressed.first) << file << ": " << puzzle;
            }
            if (pressed.found == 1) {
                EXPECT_EQ(digitsOf(*counted), pressed.first) << file << ": " << puzzle;
            }
            ++compared;
        }
    EXPECT_GE(compared, 3600u); // every puzzle of the sets but the clashing boards
}

// The known counts of a set of puzzles with several solutions: at the count itself the search
// knows it has all, one below it does not.
TEST(CompletionCount, StopsAtTheLimitAndKnowsWhetherThatIsAll)
{
    unsigned puzzles = 0;
    for (const std::string &line : readPuzzleLines("tdoku_test_puzzles_with_counts.txt")) {
        const unsigned count = unsigned(std::stoul(line.substr(82)));
        const TBoard fields = boardOf(line);
        for (const unsigned limit : {count - 1, count, count + 1, 1000u}) {
            if (limit == 0)
                continue;
            const auto counted = countCompletions(fields, limit);
            ASSERT_TRUE(counted) << line;
            EXPECT_EQ(counted->found, std::min(count, limit)) << line << ", limit " << limit;
            EXPECT_EQ(counted->exhausted, count <= limit) << line << ", limit " << limit;
        }
        ++puzzles;
    }
    EXPECT_EQ(puzzles, 43u);
    const std::string empty(81, '.');
    for (const unsigned limit : {1u, 2u, 5000u}) {
        const auto counted = countCompletions(boardOf(empty), limit);
        ASSERT_TRUE(counted);
        EXPECT_EQ(counted->found, limit);
        EXPECT_FALSE(counted->exhausted);
    }
}

// The empty board's first solution in the presses' order, and a full board's only one.
TEST(CompletionCount, FirstSolutionOfBoardsWithoutGivensOrWithoutGaps)
{
    const std::string empty(81, '.');
    const auto first = firstCompletion(boardOf(empty));
    ASSERT_TRUE(first);
    EXPECT_EQ(digitsOf(*first), press(boardOf(empty)).first);
    const std::string full = digitsOf(*first);
    const auto counted = countCompletions(boardOf(full), 2);
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->found, 1u);
    EXPECT_TRUE(counted->exhausted);
    EXPECT_EQ(digitsOf(*counted), full);
}

// Boards whose rules differ from a standard puzzle's go to the presses.
TEST(CompletionCount, LeavesOtherBoardsToThePresses)
{
    struct TCase {
        const char *what;
        unsigned field;
        TField value;
        unsigned otherField;
        TField other;
    };
    const TCase cases[] = {
        {"two 5s in a row", 1, {orOriginal, 5, 0}, 9, {orOriginal, 5, 0}},
        {"two 5s in a column", 1, {orOriginal, 5, 0}, 73, {orOriginal, 5, 0}},
        {"two 5s in a group", 1, {orOriginal, 5, 0}, 21, {orOriginal, 5, 0}},
        {"a free field holding a digit", 40, {orFree, 7, 0}, 0, {}},
        {"a fixed field without one", 40, {orOriginal, 0, 0}, 0, {}},
    };
    for (const TCase &c : cases) {
        TBoard fields{};
        fieldOf(fields, c.field) = c.value;
        if (c.otherField != 0)
            fieldOf(fields, c.otherField) = c.other;
        EXPECT_FALSE(countCompletions(fields, 2)) << c.what;
        EXPECT_FALSE(firstCompletion(fields)) << c.what;
    }
}

TEST(CompletionCount, ACancelledSearchAnswersNothing)
{
    TCancelFlag cancel;
    cancel.request();
    const TBoard empty{};
    EXPECT_FALSE(countCompletions(empty, 1000, &cancel));
    EXPECT_FALSE(firstCompletion(empty, &cancel));
}

} // namespace
