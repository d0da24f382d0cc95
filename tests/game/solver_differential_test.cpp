// The fast search against the literal step machine: same state, same board, press by press.
#include "engine_fixture.h"
#include "solve/solve_state.h"
#include "puzzle_sets.h"
#include "solve/ordered_search.h"
#include "solve/plain_search.h"
#include "solve/solver.h"
#include "solver_literal.h"
#include "solver_twin.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Presses until "no solution" (at most maxPresses), comparing every press the literal
// machine finishes within the cap. Returns the presses compared.
unsigned compareSeries(const std::string &label, TSolveState state, unsigned maxPresses,
                       std::uint64_t testCap)
{
    SolverTwin twin = startTwin(state);
    unsigned compared = 0;
    for (unsigned press = 1; press <= maxPresses; ++press) {
        std::string difference;
        if (!pressTwin(twin, testCap, difference))
            break;
        ++compared;
        EXPECT_EQ(difference, "") << label << ", press " << press;
        if (!difference.empty() || twin.literalState == ssNoSolution)
            break;
    }
    return compared;
}

struct PuzzleSet {
    const char *file;
    std::uint64_t testCap; // the literal machine's limit for one press
    unsigned minimumCompared;
};

class PuzzleSets : public ::testing::TestWithParam<PuzzleSet> {};

// The first press and the second (the search on from the solution) of every puzzle the
// literal machine finishes quickly.
TEST_P(PuzzleSets, FirstTwoPressesAgree)
{
    const PuzzleSet set = GetParam();
    unsigned compared = 0;
    for (const std::string &line : readPuzzleLines(set.file)) {
        loadPuzzle(line.substr(0, 81), orOriginal);
        compared += compareSeries(line, ssStart, 2, set.testCap);
    }
    EXPECT_GE(compared, set.minimumCompared);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PuzzleSets,
    ::testing::Values(PuzzleSet{"sudoku_exchange_hard_500.txt", 200'000, 700},
                      PuzzleSet{"tdoku_magictour_top1465_sample300.txt", 2'000'000, 300},
                      PuzzleSet{"tdoku_serg_benchmark_sample300.txt", 200'000, 600},
                      PuzzleSet{"sudoku_exchange_easy_500.txt", 200'000, 800},
                      PuzzleSet{"sudoku_exchange_diabolical_500.txt", 200'000, 700},
                      PuzzleSet{"unique_with_solution_tdoku_tests.txt", 2'000'000, 20}),
    [](const auto &info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

// Which way the search takes to its next stop (the descent in field order, or a witness with
// or without the proof that it is the only one) depends on budgets; whichever it takes, the
// results stay those of the literal machine. A descent with no budget hands over at its first
// dead end.
struct Budgets {
    const char *name;
    TSearchBudgets budgets;
};

class SearchBudgets : public ::testing::TestWithParam<Budgets> {
protected:
    void SetUp() override { setSearchBudgets(GetParam().budgets); }
    void TearDown() override { setSearchBudgets({}); }
};

TEST_P(SearchBudgets, SameResultsEveryWay)
{
    unsigned compared = 0;
    for (const char *file :
         {"sudoku_exchange_medium_500.txt", "unique_with_solution_tdoku_tests.txt"})
        for (const std::string &line : readPuzzleLines(file)) {
            loadPuzzle(line.substr(0, 81), orOriginal);
            compared += compareSeries(line, ssStart, 2, 2'000'000);
        }
    const std::vector<std::string> several = readPuzzleLines("multi_solution_tdoku_tests.txt");
    for (std::size_t i = 0; i < several.size() && i < 20; ++i) {
        const unsigned count = unsigned(std::stoul(several[i].substr(82)));
        loadPuzzle(several[i].substr(0, 81), orOriginal);
        EXPECT_EQ(compareSeries(several[i], ssStart, count + 2, 10'000'000), count + 1);
    }
    EXPECT_GE(compared, 1000u);
}

constexpr unsigned plenty = 1'000'000;

INSTANTIATE_TEST_SUITE_P(Ways, SearchBudgets,
                         ::testing::Values(Budgets{"witness", {0, 0, 0}},
                                           Budgets{"witnessAndProof", {0, 0, plenty}},
                                           Budgets{"descent", {plenty, plenty, 0}},
                                           Budgets{"descentThenWitness", {plenty, 0, 0}}),
                         [](const auto &info) { return std::string(info.param.name); });

// Every solution of the puzzles with several, in order, and "no solution" after the last.
TEST(SolverSeries, MultiSolutionPuzzlesToTheEnd)
{
    for (const std::string &line : readPuzzleLines("multi_solution_tdoku_tests.txt")) {
        const unsigned count = unsigned(std::stoul(line.substr(82)));
        loadPuzzle(line.substr(0, 81), orOriginal);
        EXPECT_EQ(compareSeries(line, ssStart, count + 2, 10'000'000), count + 1) << line;
    }
}

TEST(SolverSeries, EmptyBoardFirstPresses)
{
    loadPuzzle("", orOriginal);
    EXPECT_EQ(compareSeries("empty board", ssStart, 300, 10'000'000), 300u);
}

// Fixed digits that clash: a solution grid with some givens removed and one or two givens
// changed to another digit.
TEST(SolverRandomBoards, ClashingFixedDigits)
{
    const std::vector<std::string> grids =
        readPuzzleLines("sudoku_exchange_easy_500.solutions.txt");
    std::mt19937 random(17);
    unsigned compared = 0;
    for (unsigned round = 0; round < 300; ++round) {
        std::string puzzle = grids[round % grids.size()];
        for (char &c : puzzle)
            if (random() % 100 < 45)
                c = '.';
        for (unsigned changes = 1 + random() % 2; changes > 0; --changes)
            puzzle[random() % 81] = char('1' + random() % 9);
        loadPuzzle(puzzle, round % 2 ? orOriginal : orUser);
        compared += compareSeries(puzzle, ssStart, 20, 1'000'000);
    }
    EXPECT_GE(compared, 400u);
}

// The puzzle with each given taken out at odds of `percent` in 100: a board with more
// solutions.
std::string thinned(std::string puzzle, std::mt19937 &random, unsigned percent)
{
    for (char &c : puzzle)
        if (c != '.' && random() % 100 < percent)
            c = '.';
    return puzzle;
}

// The board after a solution is shown is edited as in "new" or "play": solver digits
// emptied or replaced by fixed ones, fixed digits removed; the next press goes on from there.
TEST(SolverRandomBoards, EditsBetweenPresses)
{
    const std::vector<std::string> puzzles = readPuzzleLines("tdoku_serg_benchmark_sample300.txt");
    std::mt19937 random(29);
    unsigned compared = 0;
    for (unsigned round = 0; round < 250; ++round) {
        const std::string puzzle = thinned(puzzles[round % puzzles.size()], random, 25);
        loadPuzzle(puzzle, orOriginal);
        SolverTwin twin = startTwin(ssStart);
        for (unsigned press = 1; press <= 6; ++press) {
            std::string difference;
            if (!pressTwin(twin, 300'000, difference))
                break;
            ++compared;
            ASSERT_EQ(difference, "") << puzzle << ", round " << round << ", press " << press;
            for (unsigned edits = random() % 4; edits > 0; --edits) {
                const unsigned field = 1 + random() % 81;
                const std::uint8_t digit = std::uint8_t(random() % 10);
                switch (random() % 3) {
                case 0:
                    editTwin(twin, field, TField{orFree, 0, fieldOf(field).options});
                    break;
                case 1:
                    editTwin(twin, field, TField{orUser, digit, fieldOf(field).options});
                    break;
                default:
                    if (fieldOf(field).origin == orFree)
                        editTwin(twin, field, TField{orFree, digit, fieldOf(field).options});
                }
            }
        }
    }
    EXPECT_GE(compared, 900u);
}

// The only solution of a puzzle is shown, and one of the solver's digits is emptied or changed
// before the next press: the next press goes on from the edited board, which is no solution,
// so it must not take the solution shown for the last one.
TEST(SolverRandomBoards, EditAfterTheOnlySolution)
{
    const std::vector<std::string> puzzles = readPuzzleLines("sudoku_exchange_easy_500.txt");
    std::mt19937 random(53);
    unsigned compared = 0;
    for (unsigned round = 0; round < 100; ++round) {
        const std::string &puzzle = puzzles[round];
        loadPuzzle(puzzle, orOriginal);
        SolverTwin twin = startTwin(ssStart);
        std::string difference;
        if (!pressTwin(twin, 2'000'000, difference))
            continue;
        ASSERT_EQ(difference, "") << puzzle;
        unsigned field;
        do
            field = 1 + random() % 81;
        while (fieldOf(field).origin != orFree);
        const std::uint8_t digit = std::uint8_t(random() % 10);
        editTwin(twin, field, TField{orFree, digit, fieldOf(field).options});
        for (unsigned press = 2; press <= 3 && pressTwin(twin, 2'000'000, difference); ++press) {
            ++compared;
            ASSERT_EQ(difference, "") << puzzle << ", field " << field << ", press " << press;
        }
    }
    EXPECT_GE(compared, 150u);
}

// A press from the start on a board whose free fields still hold digits (an edit that put
// the search back to its start without emptying them): those digits block until the search
// first writes their fields, and the fields it never reaches keep them.
TEST(SolverRandomBoards, StartWithDigitsInFreeFields)
{
    const std::vector<std::string> grids = readPuzzleLines("tdoku_serg_benchmark_sample300.txt");
    std::mt19937 random(41);
    unsigned compared = 0;
    for (unsigned round = 0; round < 400; ++round) {
        loadPuzzle(grids[round % grids.size()], orOriginal);
        for (unsigned field = 1; field <= 81; ++field)
            if (fieldOf(field).origin == orFree && random() % 100 < 15)
                fieldOf(field).digit = std::uint8_t(1 + random() % 9);
        compared += compareSeries(boardDigits(), ssStart, 4, 1'000'000);
    }
    EXPECT_GE(compared, 400u);
}

// Every free field's digit differs from every other digit of its row, column and group.
bool keepsTheRules()
{
    for (unsigned field = 1; field <= 81; ++field) {
        if (fieldOf(field).origin != orFree)
            continue;
        if (fieldOf(field).digit == 0)
            return false;
        for (const std::uint8_t peer : peerFields[field])
            if (fieldOf(peer).digit == fieldOf(field).digit)
                return false;
    }
    return true;
}

// Boards whose clashing givens leave areas with spare digits, the slowest found: the first
// presses as the literal machine gives them, or as recorded where it cannot finish.
TEST(SolverSlowBoards, ClashingGivens)
{
    unsigned compared = 0, recorded = 0;
    for (const std::string &line : readPuzzleLines("clashing_slow_boards.txt")) {
        loadPuzzle(line.substr(0, 81), orOriginal);
        if (line.size() == 81) {
            compared += compareSeries(line, ssStart, 3, 20'000'000);
            continue;
        }
        TSolveState state = ssStart;
        for (std::size_t shown = 82; shown < line.size(); shown += 82) {
            state = backtrackSolve(state);
            ASSERT_EQ(state, ssSolutionShown) << line;
            EXPECT_EQ(boardDigits(), line.substr(shown, 81)) << line;
            EXPECT_TRUE(keepsTheRules()) << boardDigits();
            ++recorded;
        }
    }
    EXPECT_GE(compared, 15u);
    EXPECT_EQ(recorded, 3u);
}

// Boards with few digits, where the first press tries the step-by-step search before the
// candidate search: random digits, some clashing, fixed or left in free fields.
TEST(SolverRandomBoards, FewDigits)
{
    std::mt19937 random(61);
    unsigned compared = 0;
    for (unsigned round = 0; round < 300; ++round) {
        loadPuzzle("", orOriginal);
        for (unsigned n = random() % 11; n > 0; --n) {
            const std::uint8_t origin = std::uint8_t(random() % 3); // free, original, user
            fieldOf(1 + random() % 81) = TField{origin, std::uint8_t(1 + random() % 9), 0};
        }
        compared += compareSeries(boardDigits(), ssStart, 5, 1'000'000);
    }
    EXPECT_GE(compared, 800u);
}

// The step-by-step search on its own, with visits enough to finish: the literal machine's
// state and board, first presses and the presses that follow, on boards with free fields
// holding digits ahead of the search and with fixed digits removed after a solution.
TEST(PlainSearch, SameAsTheLiteralMachine)
{
    const std::vector<std::string> puzzles = readPuzzleLines("tdoku_serg_benchmark_sample300.txt");
    std::mt19937 random(53);
    unsigned compared = 0, noSolution = 0;
    for (unsigned round = 0; round < 300; ++round) {
        const std::string puzzle = thinned(puzzles[round % puzzles.size()], random, 20);
        loadPuzzle(puzzle, orOriginal);
        for (unsigned field = 1; field <= 81; ++field)
            if (fieldOf(field).origin == orFree && random() % 100 < 3)
                fieldOf(field).digit = std::uint8_t(1 + random() % 9);
        TSolveState state = ssStart;
        for (unsigned press = 1; press <= 4 && state != ssNoSolution; ++press) {
            const std::array<TField, 81> before = board;
            const LiteralRun run = literalBacktrackSolve(state, 2'000'000);
            const std::array<TField, 81> literal = board;
            board = before;
            if (!run.finished)
                break;
            const TSolveState plain = plainSearch(board, state, 10'000'000, TCancelFlag{});
            if (plain == ssStart) // a free field's digit clashes: not for this search
                break;
            ASSERT_EQ(plain, run.state) << puzzle << ", press " << press;
            ASSERT_EQ(board, literal) << puzzle << ", press " << press;
            state = plain;
            ++compared;
            noSolution += state == ssNoSolution;
            if (press == 2)
                for (unsigned field = 1; field <= 81; ++field)
                    if (fieldOf(field).origin != orFree && random() % 100 < 10)
                        fieldOf(field) = TField{};
        }
    }
    EXPECT_GE(compared, 300u);
    EXPECT_GE(noSolution, 10u);
}

// It answers only within its visits, and never on a board where a digit stands twice in an
// area; either way it leaves the board alone.
TEST(PlainSearch, LeavesTheBoardWhenItDoesNotAnswer)
{
    loadPuzzle("5.......5", orOriginal);
    std::array<TField, 81> before = board;
    EXPECT_EQ(plainSearch(board, ssStart, 10'000'000, TCancelFlag{}), ssStart);
    EXPECT_EQ(board, before);
    loadPuzzle(readPuzzles("sudoku_exchange_easy_500.txt", 1)[0], orOriginal);
    before = board;
    EXPECT_EQ(plainSearch(board, ssStart, 20, TCancelFlag{}), ssStart);
    EXPECT_EQ(board, before);
    EXPECT_EQ(plainSearch(board, ssStart, 10'000'000, TCancelFlag{}), ssSolutionShown);
}

} // namespace
