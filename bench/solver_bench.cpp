// The solve command's search against the literal step machine kept with the tests: every
// press of every puzzle file of the puzzle folder, the first press and the presses that
// follow until "no solution", and the first 1000 presses on the empty board. With
// --tdoku=LIBRARY it also puts the search beside that solver, loaded from the library.
#include "board/board.h"
#include "solve/solve_state.h"
#include "puzzle_folder.h"
#include "engine_fixture.h"
#include "puzzle_sets.h"
#include "solve/solver.h"
#include "solver_literal.h"
#include "yardstick.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned maxPresses = 1000;             // a series is cut there
constexpr std::uint64_t literalTestCap = 200'000; // digit tests the literal machine may make
constexpr std::size_t literalSample = 200;        // puzzles of each file it is timed on

// Processor time of this thread: a press the machine's other work interrupts is not charged
// for the wait, which matters for the worst press on a shared machine.
double threadMicroseconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

double microseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

double worst(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

std::vector<std::string> puzzlesOf(const std::string &file)
{
    std::vector<std::string> puzzles;
    for (const std::string &line : readPuzzleLines(file))
        puzzles.push_back(line.substr(0, 81));
    return puzzles;
}

struct PressTimes {
    std::vector<double> first, later; // wall-clock microseconds
    double worstThread = 0;           // the worst press in processor time
    unsigned cutSeries = 0;
};

void addCounters(benchmark::State &state, const PressTimes &t)
{
    std::vector<double> all = t.first;
    all.insert(all.end(), t.later.begin(), t.later.end());
    state.counters["presses"] = double(all.size());
    state.counters["median_us"] = median(all);
    state.counters["worst_us"] = t.worstThread;
    state.counters["worst_wall_us"] = worst(all);
    state.counters["first_median_us"] = median(t.first);
    state.counters["later_median_us"] = median(t.later);
    state.counters["cut_series"] = t.cutSeries;
}

// Every puzzle of the file, pressed until "no solution".
void fastFile(benchmark::State &state, const std::string &file)
{
    const std::vector<std::string> puzzles = puzzlesOf(file);
    PressTimes t;
    for (auto _ : state) {
        t = {};
        double total = 0;
        for (const std::string &puzzle : puzzles) {
            loadPuzzle(puzzle, orOriginal);
            TSolveState solve = ssStart;
            unsigned press = 0;
            do {
                const double thread = threadMicroseconds();
                const auto start = Clock::now();
                solve = backtrackSolve(solve);
                const double us = microseconds(Clock::now() - start);
                t.worstThread = std::max(t.worstThread, threadMicroseconds() - thread);
                (press++ == 0 ? t.first : t.later).push_back(us);
                total += us;
            } while (solve == ssSolutionShown && press < maxPresses);
            t.cutSeries += solve == ssSolutionShown;
        }
        state.SetIterationTime(total / 1e6);
    }
    addCounters(state, t);
}

// The literal machine and the fast search press by press on the first puzzles of the file,
// as long as the literal one finishes within its cap.
void literalFile(benchmark::State &state, const std::string &file)
{
    std::vector<std::string> puzzles = puzzlesOf(file);
    puzzles.resize(std::min(puzzles.size(), literalSample));
    PressTimes literal, fast;
    unsigned capped = 0;
    for (auto _ : state) {
        literal = fast = {};
        capped = 0;
        double total = 0;
        for (const std::string &puzzle : puzzles) {
            loadPuzzle(puzzle, orOriginal);
            std::array<TField, 81> literalBoard = board, fastBoard = board;
            TSolveState literalState = ssStart, fastState = ssStart;
            for (unsigned press = 0; press < maxPresses; ++press) {
                board = literalBoard;
                auto start = Clock::now();
                const LiteralRun run = literalBacktrackSolve(literalState, literalTestCap);
                const double literalUs = microseconds(Clock::now() - start);
                literalBoard = board;
                total += literalUs;
                if (!run.finished) {
                    ++capped;
                    break;
                }
                board = fastBoard;
                start = Clock::now();
                fastState = backtrackSolve(fastState);
                const double fastUs = microseconds(Clock::now() - start);
                fastBoard = board;
                (press == 0 ? literal.first : literal.later).push_back(literalUs);
                literal.worstThread = std::max(literal.worstThread, literalUs);
                (press == 0 ? fast.first : fast.later).push_back(fastUs);
                literalState = run.state;
                if (literalState == ssNoSolution)
                    break;
            }
        }
        state.SetIterationTime(total / 1e6);
    }
    addCounters(state, literal);
    state.counters["capped"] = capped;
    std::vector<double> literalAll = literal.first, fastAll = fast.first;
    literalAll.insert(literalAll.end(), literal.later.begin(), literal.later.end());
    fastAll.insert(fastAll.end(), fast.later.begin(), fast.later.end());
    state.counters["fast_median_us"] = median(fastAll);
    state.counters["literal_over_fast"] =
        median(fastAll) > 0 ? median(literalAll) / median(fastAll) : 0;
}

template <class Press> void emptyBoardPresses(benchmark::State &state, Press press)
{
    for (auto _ : state) {
        loadPuzzle("", orOriginal);
        TSolveState solve = ssStart;
        for (unsigned n = 0; n < 1000; ++n)
            solve = press(solve);
        benchmark::DoNotOptimize(board);
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::RegisterBenchmark("empty_board_1000_presses/fast", [](benchmark::State &s) {
        emptyBoardPresses(s, [](TSolveState st) { return backtrackSolve(st); });
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("empty_board_1000_presses/literal", [](benchmark::State &s) {
        emptyBoardPresses(
            s, [](TSolveState st) { return literalBacktrackSolve(st, ~std::uint64_t(0)).state; });
    })->Unit(benchmark::kMillisecond);
    choosePuzzleFolder(argc, argv);
    const bool withYardstick = loadYardstick(argc, argv);
    for (const std::string &file : puzzleFileNames()) {
        const std::string name = file.substr(0, file.size() - 4);
        benchmark::RegisterBenchmark(("fast/" + name).c_str(), fastFile, file)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("literal/" + name).c_str(), literalFile, file)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        if (withYardstick)
            benchmark::RegisterBenchmark(("tdoku/" + name).c_str(), yardstickFile, file)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (withYardstick)
        printYardstickTable();
    benchmark::Shutdown();
}
