// Whole step-by-step analyses of the puzzle sets, GO pressed at every pause: how long the
// window stays frozen between two pauses (one step), per set. And the trial search, the
// step that takes longest, side by side with the literal search kept in the tests.
#include "analysis.h"
#include "board.h"
#include "trial.h"
#include "trial_reference.h"
#include "view.h"
#include "window_state.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The processor time of this thread: the machine may be shared, and other programs'
// turns are no part of a step's computing.
double cpuMicroseconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

std::vector<std::string> readPuzzles(const std::string &name, std::size_t limit)
{
    std::vector<std::string> result;
    std::ifstream in(std::string(PUZZLE_DIR) + "/" + name);
    for (std::string line; std::getline(in, line) && result.size() < limit;)
        if (!line.empty() && line[0] != '#')
            result.push_back(line.substr(0, 81));
    return result;
}

void loadPuzzle(const std::string &puzzle)
{
    clearBoard();
    for (unsigned field = 1; field <= 81; ++field)
        if (const char c = puzzle[field - 1]; c >= '1' && c <= '9')
            fieldOf(field) = TField{orOriginal, std::uint8_t(c - '0'), 0};
    recalcOptions();
}

std::vector<TOptions> optionsOnBoard()
{
    std::vector<TOptions> result;
    for (const TField &f : board)
        result.push_back(f.options);
    return result;
}

void putOptions(const std::vector<TOptions> &options)
{
    for (std::size_t i = 0; i < board.size(); ++i)
        board[i].options = options[i];
}

// Draws nothing; times the computing between pauses and presses GO at every pause.
struct SteppingView : BoardView {
    std::vector<double> stepMicroseconds;
    std::vector<std::vector<TOptions>> trialBoards; // boards the trial search ran on
    std::string message;
    bool solved = false;
    int pauses = 0;
    double resumed = 0;

    void drawField(std::uint8_t) override {}
    void drawAllFields() override {}
    void frameField(std::uint8_t, TColor) override {}
    void moveCursor(std::uint8_t) override {}
    void markOption(std::uint8_t, std::uint8_t, TColor) override {}
    void crossOption(std::uint8_t, std::uint8_t) override {}
    void drawTrialDigit(std::uint8_t, std::uint8_t) override {}
    void setMessage(const std::string &text) override { message = text; }

    void waitForGo() override
    {
        stepMicroseconds.push_back(cpuMicroseconds() - resumed);
        if (message.find("zero option field") != std::string::npos)
            trialBoards.push_back(optionsOnBoard());
        solved = solved || message == "game solved";
        // An analysis that keeps reporting the same thing is ended as a person would.
        stopRequest = ++pauses > 4000;
        waiting = false;
        resumed = cpuMicroseconds();
    }

    void analyse(const std::string &puzzle)
    {
        resetWindowState();
        loadPuzzle(puzzle);
        pauses = 0;
        solved = false;
        resumed = cpuMicroseconds();
        runAnalysis(*this);
        stepMicroseconds.push_back(cpuMicroseconds() - resumed);
        if (!solved) // nothing more found: the last search ran on this board
            trialBoards.push_back(optionsOnBoard());
    }
};

// ANALYSIS_BENCH_LIMIT in the environment caps the number of puzzles of every set, for a
// quick look.
std::size_t puzzleLimit(std::size_t setSize)
{
    const char *limit = std::getenv("ANALYSIS_BENCH_LIMIT");
    return limit ? std::min(setSize, std::size_t(std::atoi(limit))) : setSize;
}

void wholeAnalyses(benchmark::State &state, const char *file)
{
    const std::vector<std::string> puzzles =
        readPuzzles(file, puzzleLimit(std::size_t(state.range(0))));
    SteppingView view;
    int solved = 0;
    for (auto _ : state) {
        view.stepMicroseconds.clear();
        solved = 0;
        for (const std::string &puzzle : puzzles) {
            view.analyse(puzzle);
            solved += view.solved;
        }
    }
    std::vector<double> steps = view.stepMicroseconds;
    std::sort(steps.begin(), steps.end());
    state.counters["puzzles"] = double(puzzles.size());
    state.counters["finished"] = solved;
    state.counters["steps"] = double(steps.size());
    state.counters["median_us"] = steps[steps.size() / 2];
    state.counters["p99_us"] = steps[steps.size() * 99 / 100];
    state.counters["worst_us"] = steps.back();
}

BENCHMARK_CAPTURE(wholeAnalyses, easy, "sudoku_exchange_easy_500.txt")
    ->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeAnalyses, medium, "sudoku_exchange_medium_500.txt")
    ->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeAnalyses, hard, "sudoku_exchange_hard_500.txt")
    ->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeAnalyses, diabolical, "sudoku_exchange_diabolical_500.txt")
    ->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeAnalyses, forum_hardest, "tdoku_forum_hardest_1106.txt")
    ->Arg(375)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeAnalyses, magictour_top, "tdoku_magictour_top1465.txt")
    ->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

// The boards on which the trial search runs in analyses of the first forum-hardest
// puzzles: at every trial find and at the end of every unfinished analysis.
const std::vector<std::vector<TOptions>> &trialBoards()
{
    static const std::vector<std::vector<TOptions>> boards = [] {
        SteppingView view;
        for (const std::string &puzzle : readPuzzles("tdoku_forum_hardest_1106.txt", 10))
            view.analyse(puzzle);
        return view.trialBoards;
    }();
    return boards;
}

void trialSearch(benchmark::State &state)
{
    const auto &boards = trialBoards();
    TTrialFind find;
    for (auto _ : state)
        for (const auto &options : boards) {
            putOptions(options);
            benchmark::DoNotOptimize(searchZeroOptionField(find));
        }
    state.counters["boards"] = double(boards.size());
}

void literalTrialSearch(benchmark::State &state)
{
    const auto &boards = trialBoards();
    for (auto _ : state)
        for (const auto &options : boards) {
            putOptions(options);
            benchmark::DoNotOptimize(reference::searchZeroOptionField());
        }
    state.counters["boards"] = double(boards.size());
}

BENCHMARK(trialSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(literalTrialSearch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
