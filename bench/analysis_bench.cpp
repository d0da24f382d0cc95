// Whole step-by-step analyses of the puzzle sets of the puzzle folder, GO pressed at every pause:
// how long the window stays frozen between two pauses (one step), per set. And the trial search,
// the step that takes longest, side by side with the literal search kept in the tests.
#include "analysis/analysis.h"
#include "analysis/trial.h"
#include "board/board.h"
#include "puzzle_folder.h"
#include "engine_fixture.h"
#include "puzzle_sets.h"
#include "trial_reference.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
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

void loadPuzzle(const std::string &puzzle)
{
    loadPuzzle(puzzle, orOriginal);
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

// Times the computing between two pauses, with GO pressed at every pause.
struct SteppingAnalyses {
    std::vector<double> stepMicroseconds;
    std::vector<std::vector<TOptions>> trialBoards; // boards the trial search ran on
    bool solved = false;

    void analyse(const std::string &puzzle)
    {
        loadPuzzle(puzzle);
        solved = false;
        TAnalysis analysis(testAnalyser(), board);
        int pauses = 0;
        double resumed = cpuMicroseconds();
        // One pause: the time since the last one; an analysis that keeps reporting the same
        // thing is ended as a person would.
        const auto pause = [&] {
            stepMicroseconds.push_back(cpuMicroseconds() - resumed);
            if (++pauses > 4000)
                analysis.stop();
            resumed = cpuMicroseconds();
        };
        while (const TAnalysisStep *step = analysis.next()) {
            if (step->kind == TStepKind::trial)
                trialBoards.push_back(optionsOnBoard());
            solved = solved || step->kind == TStepKind::gameSolved;
            pause();
            if (step->hasAfter()) {
                analysis.applyShown();
                pause();
            }
        }
        stepMicroseconds.push_back(cpuMicroseconds() - resumed);
        if (!solved) // nothing more found: the last search ran on this board
            trialBoards.push_back(optionsOnBoard());
    }
};

// The puzzles of every set analysed: 500, or ANALYSIS_BENCH_LIMIT from the environment for a
// quick look.
std::size_t puzzleLimit()
{
    const char *limit = std::getenv("ANALYSIS_BENCH_LIMIT");
    return limit ? std::size_t(std::atoi(limit)) : 500;
}

// How often every set is analysed: 1, or ANALYSIS_BENCH_ROUNDS from the environment. Each
// step then counts with the least time it took in any round: on a shared machine a step may
// lose the processor's caches to another program in one round, rarely in all of them.
int analysisRounds()
{
    const char *rounds = std::getenv("ANALYSIS_BENCH_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : 1;
}

void wholeAnalyses(benchmark::State &state, const std::string &file)
{
    const std::vector<std::string> puzzles = readPuzzles(file, puzzleLimit());
    SteppingAnalyses view;
    int solved = 0;
    std::vector<double> steps;
    for (auto _ : state)
        for (int round = 0; round < analysisRounds(); ++round) {
            view.stepMicroseconds.clear();
            solved = 0;
            for (const std::string &puzzle : puzzles) {
                view.analyse(puzzle);
                solved += view.solved;
            }
            if (round == 0)
                steps = view.stepMicroseconds;
            for (std::size_t i = 0; i < steps.size(); ++i) // the same steps every round
                steps[i] = std::min(steps[i], view.stepMicroseconds[i]);
        }
    std::sort(steps.begin(), steps.end());
    state.counters["puzzles"] = double(puzzles.size());
    state.counters["finished"] = solved;
    state.counters["steps"] = double(steps.size());
    state.counters["rounds"] = analysisRounds();
    state.counters["median_us"] = steps[steps.size() / 2];
    state.counters["p99_us"] = steps[steps.size() * 99 / 100];
    state.counters["worst_us"] = steps.back();
}

// The boards on which the trial search runs in analyses of the first forum-hardest
// puzzles: at every trial find and at the end of every unfinished analysis.
const char *const trialSet = "tdoku_forum_hardest_1106.txt";

const std::vector<std::vector<TOptions>> &trialBoards()
{
    static const std::vector<std::vector<TOptions>> boards = [] {
        SteppingAnalyses view;
        for (const std::string &puzzle : readPuzzles(trialSet, 10))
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

} // namespace

int main(int argc, char **argv)
{
    choosePuzzleFolder(argc, argv);
    const std::vector<std::string> files = puzzleFileNames();
    for (const std::string &file : files)
        benchmark::RegisterBenchmark(("wholeAnalyses/" + file.substr(0, file.size() - 4)).c_str(),
                                     wholeAnalyses, file)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    // The trial search is timed on boards of the forum-hardest set, where the folder has it.
    if (std::find(files.begin(), files.end(), trialSet) != files.end()) {
        benchmark::RegisterBenchmark("trialSearch", trialSearch)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("literalTrialSearch", literalTrialSearch)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
