// Analyses and solve presses on several threads at once, each with its own analyser, solver
// and board, give exactly what they give one after the other: the engine shares nothing.
#include "analysis/analysis.h"
#include "solve/solve_state.h"
#include "puzzle_sets.h"
#include "solve/solver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Every step's message and the board's options where the analysis ended, puzzle by puzzle.
std::vector<std::string> analyses(const std::vector<std::string> &puzzles)
{
    const auto analyser = std::make_unique<TAnalyser>();
    std::vector<std::string> results;
    for (const std::string &puzzle : puzzles) {
        TBoard fields = boardOf(puzzle);
        TAnalysis analysis(*analyser, fields);
        std::string result;
        unsigned steps = 0;
        while (const TAnalysisStep *step = analysis.next()) {
            result += step->message + "|";
            if (++steps > 2000) // a report of insufficient options comes for ever
                analysis.stop();
        }
        for (const TField &f : fields)
            result += std::to_string(f.options) + ",";
        results.push_back(result);
    }
    return results;
}

// The first three presses of solve on every puzzle: the states and the boards they show.
std::vector<std::string> presses(const std::vector<std::string> &puzzles)
{
    const auto solver = std::make_unique<TSolver>();
    std::vector<std::string> results;
    for (const std::string &puzzle : puzzles) {
        TBoard fields = boardOf(puzzle);
        TSolveState state = ssStart;
        std::string result;
        for (int press = 0; press < 3; ++press) {
            state = solver->press(fields, state);
            result += std::to_string(int(state)) + boardDigits(fields) + "|";
        }
        results.push_back(result);
    }
    return results;
}

TEST(EngineThreads, TwoAnalysesAndTwoSolvesAtOnceAsOneAfterTheOther)
{
    const std::vector<std::string> hard = readPuzzles("tdoku_forum_hardest_1106.txt", 40);
    const std::vector<std::string> diabolical = readPuzzles("sudoku_exchange_diabolical_500.txt", 40);
    const std::vector<std::string> open = readPuzzles("multi_solution_tdoku_tests.txt", 30);
    ASSERT_EQ(hard.size(), 40u);

    const auto hardAnalysed = analyses(hard), diabolicalAnalysed = analyses(diabolical);
    const auto hardPressed = presses(hard), openPressed = presses(open);

    std::vector<std::string> results[4];
    std::vector<std::thread> threads;
    threads.emplace_back([&] { results[0] = analyses(hard); });
    threads.emplace_back([&] { results[1] = analyses(diabolical); });
    threads.emplace_back([&] { results[2] = presses(hard); });
    threads.emplace_back([&] { results[3] = presses(open); });
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(results[0], hardAnalysed);
    EXPECT_EQ(results[1], diabolicalAnalysed);
    EXPECT_EQ(results[2], hardPressed);
    EXPECT_EQ(results[3], openPressed);
}

} // namespace
