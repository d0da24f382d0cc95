// sudoku-glomper-cli beside the engine it runs: count, solve --limit 1 and analyse over whole
// puzzle files, once in this process with nothing read or written (the engine's own time)
// and once as the program a user starts, with its output thrown away. The difference is what
// reading, writing and starting the program cost.
#include "analysis/analysis.h"
#include "analysis/elimination_memory.h"
#include "board/board.h"
#include "board/window_state.h"
#include "puzzle_folder.h"
#include "engine_fixture.h"
#include "puzzle_sets.h"
#include "solve/solver.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr int rounds = 3;

// Processor time of this process, in seconds: the machine may be shared.
double processSeconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double seconds(const timeval &t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// Runs the program with the arguments, output to /dev/null; its processor time in seconds.
double runCli(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), CLI_PATH);
    std::vector<char *> argv;
    for (std::string &a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid;
    if (posix_spawn(&pid, CLI_PATH, &actions, nullptr, argv.data(), environ) != 0)
        std::abort();
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "the program failed on %s\n", arguments.back().c_str());
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The search reads digits only; the analysis needs the options.
void loadBoard(const std::string &puzzle, bool withOptions)
{
    loadPuzzle(puzzle, orOriginal);
    if (withOptions)
        recalcOptions();
    solveState = ssStart;
}

// What count does for each puzzle: up to two presses of solve.
void pressSolve(unsigned limit)
{
    for (unsigned found = 0; found < limit; ++found)
        if ((solveState = backtrackSolve(solveState)) == ssNoSolution)
            return;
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

// The engine on every puzzle of the file in this process, then the program on the file;
// counters in puzzles per second and the program's extra time over the engine's.
template <class Engine>
void compare(benchmark::State &state, const std::string &file, std::vector<std::string> command,
             Engine engine)
{
    const std::vector<std::string> puzzles = readPuzzles(file);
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
                loadBoard(puzzle, command[0] == "analyse");
                engine();
            }
            engineSeconds = std::min(engineSeconds, processSeconds() - start);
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
    if (startsWith(file, "tdoku_17_clue")) {
        add("count",
            [file](benchmark::State &s) { compare(s, file, {"count"}, [] { pressSolve(2); }); });
        add("solve_limit_1", [file](benchmark::State &s) {
            compare(s, file, {"solve", "--limit", "1"}, [] { pressSolve(1); });
        });
    }
    if (startsWith(file, "sudoku_exchange_hard") || startsWith(file, "tdoku_forum_hardest_1106"))
        add("analyse",
            [file](benchmark::State &s) { compare(s, file, {"analyse"}, analyseBoard); });
}

} // namespace

int main(int argc, char **argv)
{
    choosePuzzleFolder(argc, argv);
    for (const std::string &file : puzzleFileNames())
        registerFile(file);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
