// The solve command's search on the boards whose results are known exactly.
#include "engine_fixture.h"
#include "board/board.h"
#include "solve/solve_state.h"
#include "puzzle_sets.h"
#include "solve/cancel.h"
#include "solve/candidate_search.h"
#include "solve/ordered_search.h"
#include "solve/solver.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

const std::string emptyBoard(81, '.');

// Fixed fields keep their digits; the free ones show the search's.
std::string pressAndShow(TSolveState &state)
{
    state = backtrackSolve(state);
    return boardDigits();
}

TEST(DigitAllowed, ScansColumnRowAndGroupOnly)
{
    loadPuzzle(emptyBoard, orOriginal);
    fieldOf(31).digit = 7; // column 4, row 4, group 5
    struct Case {
        unsigned field, digit;
        bool allowed;
    };
    for (const Case c :
         {Case{31, 7, false}, Case{4, 7, false}, Case{81 - 5, 7, false}, Case{28, 7, false},
          Case{36, 7, false}, Case{41, 7, false}, Case{51, 7, false}, Case{31, 6, true},
          Case{1, 7, true}, Case{53, 7, true}, Case{59, 7, true}})
        EXPECT_EQ(digitAllowed(c.field, c.digit), c.allowed)
            << "field " << c.field << ", digit " << c.digit;
}

TEST(DigitAllowed, ReadsDigitsWhateverTheOriginAndNeverOptions)
{
    loadPuzzle(emptyBoard, orOriginal);
    fieldOf(2).digit = 3; // a solver digit in a free field
    fieldOf(3) = TField{orUser, 4, 0};
    fieldOf(5).options = digitSet(5);
    EXPECT_FALSE(digitAllowed(1, 3));
    EXPECT_FALSE(digitAllowed(1, 4));
    EXPECT_TRUE(digitAllowed(1, 5));
}

TEST(Solver, EmptyBoardFirstTwoSolutions)
{
    loadPuzzle(emptyBoard, orOriginal);
    TSolveState state = ssStart;
    EXPECT_EQ(pressAndShow(state), "123456789456789123789123456"
                                   "214365897365897214897214365"
                                   "531642978642978531978531642");
    EXPECT_EQ(state, ssSolutionShown);
    EXPECT_EQ(pressAndShow(state), "123456789456789123789123456"
                                   "214365897365897214897214365"
                                   "531642978648971532972538641");
    EXPECT_EQ(state, ssSolutionShown);
}

// edge_boards_expected.txt: "board press result" lines for the boards of edge_boards.txt.
TEST(Solver, EdgeBoardsGiveTheExpectedResults)
{
    const std::vector<std::string> boards = readPuzzleLines("edge_boards.txt");
    std::map<unsigned, std::map<unsigned, std::string>> expected;
    for (const std::string &line : readPuzzleLines("edge_boards_expected.txt")) {
        std::istringstream in(line);
        unsigned index, press;
        std::string result;
        in >> index >> press >> result;
        expected[index][press] = result == "no" ? "no solution" : result;
    }
    ASSERT_EQ(expected.size(), boards.size());
    for (const auto &[index, presses] : expected) {
        loadPuzzle(boards[index], orOriginal);
        TSolveState state = ssStart;
        for (unsigned press = 1; press <= presses.rbegin()->first; ++press) {
            state = backtrackSolve(state);
            const auto want = presses.find(press);
            if (want == presses.end())
                continue;
            const std::string shown = state == ssNoSolution ? "no solution" : boardDigits();
            EXPECT_EQ(shown, want->second) << "board " << index << ", press " << press;
        }
    }
}

TEST(Solver, BoardWithoutFreeFields)
{
    const std::string full = readPuzzleLines("edge_boards.txt")[2];
    loadPuzzle(full, orUser);
    TSolveState state = ssStart;
    EXPECT_EQ(pressAndShow(state), full);
    EXPECT_EQ(state, ssSolutionShown);
    EXPECT_EQ(pressAndShow(state), full);
    EXPECT_EQ(state, ssNoSolution);
}

// After the last solution every free field is empty; later presses search nothing.
// What a press keeps for the next one only saves time: forgotten before every press, the
// same solutions come in the same order.
TEST(Solver, ForgettingTheSearchBetweenPressesChangesNoResult)
{
    for (const std::string &line : readPuzzleLines("multi_solution_tdoku_tests.txt")) {
        std::vector<std::string> remembered, forgotten;
        for (const bool forget : {false, true}) {
            loadPuzzle(line.substr(0, 81), orOriginal);
            TSolveState state = ssStart;
            while (state != ssNoSolution) {
                if (forget)
                    forgetSearch();
                state = backtrackSolve(state);
                (forget ? forgotten : remembered).push_back(boardDigits());
            }
        }
        EXPECT_EQ(forgotten, remembered) << line;
        EXPECT_GT(remembered.size(), 3u) << line;
    }
}

TEST(Solver, NoSolutionEmptiesTheFreeFieldsAndStays)
{
    const std::string puzzle = "8.........95.......67.........472968...913245...856137....9.716..."
                               "6.8492......583";
    loadPuzzle(puzzle, orOriginal);
    TSolveState state = ssStart;
    unsigned solutions = 0;
    while ((state = backtrackSolve(state)) == ssSolutionShown)
        ++solutions;
    EXPECT_EQ(solutions, 3u);
    EXPECT_EQ(boardDigits(), puzzle);
    fieldOf(2).digit = 5; // a digit typed into a free field changes nothing now
    EXPECT_EQ(backtrackSolve(state), ssNoSolution);
    EXPECT_EQ(fieldOf(2).digit, 5);
}

TEST(Solver, TwoFixedFivesInARowHaveNoSolution)
{
    loadPuzzle("5.......5", orOriginal);
    EXPECT_EQ(backtrackSolve(ssStart), ssNoSolution);
    EXPECT_EQ(boardDigits(), "5.......5" + std::string(72, '.'));
}

TEST(Solver, FixedFieldsAndOptionsAreNeverWritten)
{
    const std::string puzzle = readPuzzleLines("sudoku_exchange_hard_500.txt")[0];
    loadPuzzle(puzzle, orUser);
    recalcOptions();
    fieldOf(1).options = 0x0012; // not what recalcOptions gives: must survive
    const std::array<TField, 81> before = board;
    EXPECT_EQ(backtrackSolve(ssStart), ssSolutionShown);
    for (unsigned i = 0; i < 81; ++i) {
        EXPECT_EQ(board[i].options, before[i].options) << i;
        EXPECT_EQ(board[i].origin, before[i].origin) << i;
        if (before[i].origin != orFree) {
            EXPECT_EQ(board[i].digit, before[i].digit) << i;
        }
    }
}

// The first solution of each puzzle is its known solution, and it is the only one.
TEST(Solver, KnownSolutionsOfTheExchangeSets)
{
    for (const char *set : {"easy", "medium", "hard", "diabolical"}) {
        const std::string name = std::string("sudoku_exchange_") + set + "_500";
        const std::vector<std::string> puzzles = readPuzzleLines(name + ".txt");
        const std::vector<std::string> solutions = readPuzzleLines(name + ".solutions.txt");
        ASSERT_EQ(puzzles.size(), solutions.size());
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            loadPuzzle(puzzles[i], orOriginal);
            TSolveState state = ssStart;
            ASSERT_EQ(pressAndShow(state), solutions[i]) << name << " " << i;
            ASSERT_EQ(backtrackSolve(state), ssNoSolution) << name << " " << i;
        }
    }
}

TEST(Solver, SolutionCountsOfTheTestPuzzles)
{
    for (const std::string &line : readPuzzleLines("tdoku_test_puzzles_with_counts.txt")) {
        const std::size_t colon = line.find(':', 82);
        const unsigned count = unsigned(std::stoul(line.substr(82, colon - 82)));
        loadPuzzle(line.substr(0, 81), orOriginal);
        TSolveState state = ssStart;
        unsigned found = 0;
        while ((state = backtrackSolve(state)) == ssSolutionShown && found <= count)
            ++found;
        EXPECT_EQ(found, count) << line;
        if (count == 1 && colon != std::string::npos) {
            loadPuzzle(line.substr(0, 81), orOriginal);
            EXPECT_EQ(pressAndShow(state = ssStart), line.substr(colon + 1)) << line;
        }
    }
}

TEST(Solver, NoSolutionPuzzles)
{
    for (const std::string &line : readPuzzleLines("no_solution_tdoku_tests.txt")) {
        loadPuzzle(line, orOriginal);
        EXPECT_EQ(backtrackSolve(ssStart), ssNoSolution) << line;
        EXPECT_EQ(boardDigits(), line) << line;
    }
}

// A search asked to end (the window's "stop" during a search on its worker) goes no further:
// started with the flag set it finds nothing, in the order of fields and in the completion
// search alike. Once the flag is clear and the search forgotten, presses answer as if it had
// never run.
TEST(Solver, CancelledSearchFindsNothing)
{
    // The empty board, and a board with many solutions whose first the descent finds.
    for (const char *puzzle :
         {"", "8.........95.......76.........426798...571243...893165......916....3.487....1.532"})
        for (const TSolveState from : {ssStart, ssSolutionShown}) {
            loadPuzzle(puzzle, orOriginal);
            TSolveState state = ssStart;
            if (from == ssSolutionShown)
                state = backtrackSolve(ssStart);
            const std::array<TField, 81> before = board;
            const std::string expected = pressAndShow(state);
            board = before;
            testSolver().cancel.request();
            EXPECT_EQ(backtrackSolve(from), ssNoSolution) << puzzle << ", " << int(from);
            testSolver().cancel.clear();
            board = before;
            forgetSearch();
            EXPECT_EQ(pressAndShow(state = from), expected) << puzzle << ", " << int(from);
            EXPECT_EQ(state, ssSolutionShown);
        }

    TSearchState open;
    open.candidates.fill(allOptions);
    open.candidates[0] = 0;
    ASSERT_TRUE(propagate(open));
    TDigits digits{};
    for (const bool cancelled : {true, false}) {
        TCancelFlag cancel;
        if (cancelled)
            cancel.request();
        EXPECT_EQ(findCompletion(open, digits, cancel), !cancelled);
        EXPECT_EQ(classifyCompletions(open, 50, digits, cancel) == TCompletions::none, cancelled);
    }
}

} // namespace
