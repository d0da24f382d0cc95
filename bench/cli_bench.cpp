// sudoku-glomper-cli beside the engine it runs: count, solve --limit 1 and analyse over whole
// puzzle files, once in this process with nothing read or written (the engine's own time)
// and once as the program a user starts with -j 1, with its output thrown away. The
// difference is what reading, writing and starting the program cost. And the program with
// -j N beside -j 1 in wall-clock time: what running puzzles side by side gains. With
// --tdoku=LIBRARY, the engine's count and first solution also beside that solver's, on the
// same puzzles in the same run. And generate beside qqwing's generator (generate_rows.h).
#include "analysis/analysis.h"
#include "analysis/elimination_memory.h"
#include "board/board.h"
#include "solve/solve_state.h"
#include "puzzle_folder.h"
#include "engine_fixture.h"
#include "generate_rows.h"
#include "program_run.h"
#include "puzzle_sets.h"
#include "solve/completion_count.h"
#include "solve/solver.h"
#include "yardstick.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int rounds = 3;

// Processor time of this process, in seconds: the machine may be shared.
double processSeconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Runs the program with the arguments, output to /dev/null; its processor time in seconds.
double runCli(const std::vector<std::string> &arguments)
{
    const double seconds = programSeconds(CLI_PATH, arguments);
    if (seconds < 0)
        std::fprintf(stderr, "the program failed on %s\n", arguments.back().c_str());
    return seconds;
}

// Where the search stands between the presses of one puzzle.
TSolveState solveState = ssStart;

// The search reads digits only; the analysis needs the options.
void loadBoard(const std::string &puzzle, bool withOptions)
{
    loadPuzzle(puzzle, orOriginal);
    if (withOptions)
        recalcOptions();
    solveState = ssStart;
}

// What count does for each puzzle: its solutions counted up to two, and one more looked for;
// pressed as the button does where givens clash.
void countSolutions()
{
    if (countCompletions(board, 2))
        return;
    for (unsigned found = 0; found < 3; ++found)
        if ((solveState = backtrackSolve(solveState)) == ssNoSolution)
            return;
}

// What solve --limit 1 does: the first solution in the button's order.
void firstSolution()
{
    if (!firstCompletion(board))
        solveState = backtrackSolve(solveState);
}

// GO pressed at every step; an analysis that keeps reporting the same thing is stopped.
void analyseBoard()
{
    TAnalysis analysis(testAnalyser(), board);
    unsigned steps = 0;
    while (analysis.next())
        if (++steps > 10000)
            analysis.stop();
}

// The other solver on every puzzle, asked for up to limit solutions; seconds.
double yardstickSeconds(const std::vector<std::string> &puzzles, std::size_t limit)
{
    const double start = processSeconds();
    for (const std::string &puzzle : puzzles)
        yardstickSolve(puzzle, limit);
    return processSeconds() - start;
}

// The engine on every puzzle of the file in this process, then the program on the file;
// counters in puzzles per second and the program's extra time over the engine's. With the
// other solver loaded and yardstickLimit not 0, that solver too, asked for up to that many
// solutions (what the engine must find to give the same answer), in turn with the engine.
template <class Engine>
void compare(benchmark::State &state, const std::string &file, std::vector<std::string> command,
             Engine engine, std::size_t yardstickLimit = 0)
{
    const std::vector<std::string> puzzles = readPuzzles(file);
    std::vector<std::string> dotted = puzzles;
    for (std::string &puzzle : dotted)
        std::replace(puzzle.begin(), puzzle.end(), '0', '.');
    const bool withYardstick = yardstickLoaded() && yardstickLimit > 0;
    double theirSeconds = 1e9;
    command.insert(command.begin(), {"-j", "1"});
    std::vector<std::string> empty = command;
    empty.push_back("/dev/null");
    command.push_back(puzzlePath(file));
    // Side by side, a few rounds: the best of each, as the machine may be shared.
    double engineSeconds = 1e9, cliSeconds = 1e9, startSeconds = 1e9;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            forgetEliminations(); // each round starts afresh, as the program does
            const double start = processSeconds();
            for (const std::string &puzzle : puzzles) {
                loadBoard(puzzle, command[2] == "analyse");
                engine();
            }
            engineSeconds = std::min(engineSeconds, processSeconds() - start);
            if (withYardstick)
                theirSeconds = std::min(theirSeconds, yardstickSeconds(dotted, yardstickLimit));
            startSeconds = std::min(startSeconds, runCli(empty));
            cliSeconds = std::min(cliSeconds, runCli(command));
        }
        state.SetIterationTime(engineSeconds);
    }
    const auto n = double(puzzles.size());
    state.counters["puzzles"] = n;
    state.counters["engine_per_s"] = n / engineSeconds;
    state.counters["cli_per_s"] = n / cliSeconds;
    state.counters["engine_us"] = engineSeconds / n * 1e6;
    state.counters["cli_us"] = cliSeconds / n * 1e6;
    state.counters["startup_ms"] = startSeconds * 1e3;
    state.counters["overhead_%"] = (cliSeconds - engineSeconds) / engineSeconds * 100;
    state.counters["overhead_no_startup_%"] =
        (cliSeconds - startSeconds - engineSeconds) / engineSeconds * 100;
    if (withYardstick) {
        state.counters["tdoku_us"] = theirSeconds / n * 1e6;
        state.counters["engine_vs_tdoku"] = engineSeconds / theirSeconds;
    }
}

double wallSeconds(const std::vector<std::string> &arguments)
{
    return programWallSeconds(CLI_PATH, arguments);
}

// The program with -j jobs and with -j 1 on the file, taken often enough for a run of about
// two seconds with -j 1, so that starting the program counts for little; in turn for a few
// rounds, the best of each, in wall-clock time.
void sideBySide(benchmark::State &state, const std::string &file,
                const std::vector<std::string> &command, unsigned jobs)
{
    const std::size_t n = readPuzzles(file).size();
    std::size_t copies = 1;
    const auto withJobs = [&](unsigned j) {
        std::vector<std::string> arguments{"-j", std::to_string(j)};
        arguments.insert(arguments.end(), command.begin(), command.end());
        arguments.insert(arguments.end(), copies, puzzlePath(file));
        return arguments;
    };
    copies = std::size_t(std::clamp(2.0 / wallSeconds(withJobs(1)), 1.0, 500.0));
    double many = 1e9, one = 1e9;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            many = std::min(many, wallSeconds(withJobs(jobs)));
            one = std::min(one, wallSeconds(withJobs(1)));
        }
        state.SetIterationTime(many);
    }
    const auto puzzles = double(n * copies);
    state.counters["puzzles"] = puzzles;
    state.counters["jobs"] = jobs;
    state.counters["per_s"] = puzzles / many;
    state.counters["j1_per_s"] = puzzles / one;
    state.counters["speedup"] = one / many;
}

// A file of the puzzles in a fresh temporary folder; its path.
std::string temporaryPuzzles(const std::string &name, const std::vector<std::string> &puzzles)
{
    static std::string folder;
    if (folder.empty()) {
        char pattern[] = "/tmp/cli_bench.XXXXXX";
        folder = mkdtemp(pattern) ? pattern : "/tmp";
    }
    const std::string path = folder + '/' + name;
    std::ofstream out(path);
    for (const std::string &puzzle : puzzles)
        out << puzzle << '\n';
    return path;
}

// The steps of the GO analysis of a puzzle, GO pressed at every pause.
unsigned analysisSteps(const std::string &puzzle)
{
    loadBoard(puzzle, true);
    TAnalysis analysis(testAnalyser(), board);
    unsigned steps = 0;
    while (const TAnalysisStep *step = analysis.next()) {
        if (step->isEnd())
            continue;
        if (++steps >= 10000)
            analysis.stop();
    }
    return steps;
}

// The best of a few runs of the program: processor time and wall-clock time, in seconds;
// the processor time is the benchmark's.
std::pair<double, double> bestOfRounds(benchmark::State &state,
                                       const std::vector<std::string> &arguments)
{
    double seconds = 1e9, wall = 1e9;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            seconds = std::min(seconds, runCli(arguments));
            wall = std::min(wall, wallSeconds(arguments));
        }
        state.SetIterationTime(seconds);
    }
    return {seconds, wall};
}

// explain of the puzzle of a set whose analysis takes the most steps, as HTML and as PDF: a
// document with a board drawn at every pause. The forum's hardest end "beyond" within 27
// steps; the longest analyses of the sets (over a hundred steps, some 270 pauses) are among
// the magic tour's. The best of a few rounds, in processor time (seconds) and wall-clock time.
void explainLongest(benchmark::State &state, const std::string &set, const std::string &format)
{
    std::string longest;
    unsigned most = 0;
    for (const std::string &puzzle : readPuzzles(set))
        if (const unsigned steps = analysisSteps(puzzle); steps > most) {
            most = steps;
            longest = puzzle;
        }
    const std::string input = temporaryPuzzles("longest.txt", {longest});
    const std::string output = input + "." + format;
    const std::vector<std::string> arguments{"explain", "--format", format, "-o", output, input};
    const auto [seconds, wall] = bestOfRounds(state, arguments);
    std::remove(output.c_str());
    state.counters["steps"] = most; // a step has two pauses, the find and the board after it
    state.counters["cpu_s"] = seconds;
    state.counters["wall_s"] = wall;
}

// sheet of 1,000 puzzles (the first 500 of the easy and the hard sets), four a page, with
// and without the solutions' pages.
void sheetOfThousand(benchmark::State &state, bool solutions)
{
    std::vector<std::string> puzzles = readPuzzles("sudoku_exchange_easy_500.txt");
    for (const std::string &puzzle : readPuzzles("sudoku_exchange_hard_500.txt"))
        puzzles.push_back(puzzle);
    const std::string input = temporaryPuzzles("thousand.txt", puzzles);
    const std::string output = input + ".pdf";
    std::vector<std::string> arguments{"sheet", "--per-page", "4", "-o", output, input};
    if (solutions)
        arguments.push_back("--solutions");
    const auto [seconds, wall] = bestOfRounds(state, arguments);
    std::remove(output.c_str());
    state.counters["puzzles"] = double(puzzles.size());
    state.counters["cpu_s"] = seconds;
    state.counters["wall_s"] = wall;
}

void registerDocuments()
{
    auto add = [](const std::string &name, auto run) {
        benchmark::RegisterBenchmark(name.c_str(), run)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    for (const char *set : {"tdoku_forum_hardest_1106.txt", "tdoku_magictour_top1465_sample300.txt"})
        for (const char *format : {"html", "pdf"}) {
            const std::string name = std::string(set).substr(0, std::string(set).size() - 4);
            add(std::string("explain/") + format + "/longest/" + name,
                [set, format](benchmark::State &s) { explainLongest(s, set, format); });
        }
    add("sheet/1000_puzzles", [](benchmark::State &s) { sheetOfThousand(s, false); });
    add("sheet/1000_puzzles_solutions", [](benchmark::State &s) { sheetOfThousand(s, true); });
}

bool startsWith(const std::string &text, const char *start)
{
    return text.rfind(start, 0) == 0;
}

void registerFile(const std::string &file)
{
    const std::string name = file.substr(0, file.size() - 4);
    auto add = [&](const std::string &what, auto run) {
        benchmark::RegisterBenchmark((what + "/" + name).c_str(), run)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    const bool seventeen = startsWith(file, "tdoku_17_clue");
    const bool hard =
        startsWith(file, "sudoku_exchange_hard") || startsWith(file, "tdoku_forum_hardest_1106");
    const bool counted = seventeen || startsWith(file, "tdoku_forum_hardest") ||
                         startsWith(file, "tdoku_serg_benchmark");
    if (counted) {
        // count looks for a third solution to tell "2" from "2+", so tdoku is asked for three;
        // solve --limit 1 wants one solution (ours must be the first in order, tdoku's any).
        add("count", [file](benchmark::State &s) {
            compare(s, file, {"count"}, countSolutions, 3);
        });
        add("solve_limit_1", [file](benchmark::State &s) {
            compare(s, file, {"solve", "--limit", "1"}, firstSolution, 1);
        });
    }
    if (hard)
        add("analyse",
            [file](benchmark::State &s) { compare(s, file, {"analyse"}, analyseBoard); });
    if (!seventeen && !hard)
        return;
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    for (const unsigned jobs : {2u, cores}) {
        const std::string j = "/j" + std::to_string(jobs);
        add("count" + j, [file, jobs](benchmark::State &s) { sideBySide(s, file, {"count"}, jobs); });
        add("solve_limit_1" + j, [file, jobs](benchmark::State &s) {
            sideBySide(s, file, {"solve", "--limit", "1"}, jobs);
        });
        add("analyse" + j,
            [file, jobs](benchmark::State &s) { sideBySide(s, file, {"analyse"}, jobs); });
        if (jobs == cores)
            break;
    }
}

} // namespace

int main(int argc, char **argv)
{
    choosePuzzleFolder(argc, argv);
    loadYardstick(argc, argv);
    for (const std::string &file : puzzleFileNames())
        registerFile(file);
    registerGenerateRows(CLI_PATH);
    registerDocuments();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
