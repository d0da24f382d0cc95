/*
 * Times our presses against a second solver looked up in a shared library at run time.
 * loadYardstick must succeed before anything here calls that solver, because the calls go through
 * the pointer it sets. yardstickFile drops puzzles with clashing givens, runs both solvers on each
 * remaining one and appends a row of times, which printYardstickTable later reads, so the table
 * belongs after the benchmark run. Our side works on the board that loadPuzzle fills, while the
 * other solver takes the puzzle as text.
 */
#include "yardstick.h"

#include "board/board.h"
#include "solve/solve_state.h"
#include "engine_fixture.h"
#include "puzzle_sets.h"
#include "solve/solver.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The solver's entry point: puzzle of 81 characters, at most `limit` solutions counted, one
// written to `solution`; returns how many it found.
using TdokuSolve = std::size_t (*)(const char *puzzle, std::size_t limit, std::uint32_t config,
                                   char *solution, std::size_t *guesses);
TdokuSolve tdokuSolve = nullptr;

constexpr unsigned maxPresses = 1000;         // our series is cut there, as in the other runs
constexpr std::size_t countLimit = 1'000'000; // solutions the other solver counts at most

double microsecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The value below which the given share of the times lie.
double percentile(std::vector<double> v, double share)
{
    if (v.empty())
        return 0;
    // With 10 times, a share of 0.5 gives index 5, the sixth smallest, and 0.99 gives index 9, the
    // largest. The cap keeps a share of 1 inside the vector.
    const std::size_t k = std::min(v.size() - 1, std::size_t(share * double(v.size())));
    // This reorders the values, which is why v is a copy: the row's own times keep their order.
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(k), v.end());
    return v[k];
}

// True when two peers hold the same given. It loads the puzzle onto the shared board and leaves it
// there, so whoever solves next has to load its own.
bool givensClash(const std::string &puzzle)
{
    loadPuzzle(puzzle, orOriginal);
    for (unsigned field = 1; field <= 81; ++field)
        for (const std::uint8_t peer : peerFields[field])
            if (fieldOf(field).digit != 0 && fieldOf(peer).digit == fieldOf(field).digit)
                return true;
    return false;
}

// The times of one file. The two first vectors and theirsPerSolution get one entry per puzzle;
// oursLater gets from none to maxPresses - 1 of them, so puzzles with many solutions weigh more in
// its median.
struct TRow {
    std::string file;
    std::size_t puzzles = 0;
    std::vector<double> oursFirst, theirsFirst;       // microseconds per puzzle
    std::vector<double> oursLater, theirsPerSolution; // per press; per puzzle
};
// Filled in the order the benchmarks run and kept until the table is printed.
std::vector<TRow> rows;

// Our presses on the puzzle: the first, then the rest until "no solution" or the cut.
void pressOurs(const std::string &puzzle, TRow &row)
{
    loadPuzzle(puzzle, orOriginal);
    TSolveState solve = ssStart;
    for (unsigned press = 0; press < maxPresses; ++press) {
        const Clock::time_point start = Clock::now();
        // The returned state goes into the next press, which continues from the board the last one
        // left. The final press, the one that finds nothing more, is timed as well.
        solve = backtrackSolve(solve);
        (press == 0 ? row.oursFirst : row.oursLater).push_back(microsecondsSince(start));
        if (solve != ssSolutionShown)
            return;
    }
}

void solveTheirs(const std::string &puzzle, TRow &row)
{
    // Room for 81 characters and a terminating zero.
    char solution[82] = {};
    std::size_t guesses = 0;
    Clock::time_point start = Clock::now();
    tdokuSolve(puzzle.c_str(), 1, 0, solution, &guesses);
    row.theirsFirst.push_back(microsecondsSince(start));
    start = Clock::now();
    // The second call starts over, so its time includes finding the first solution again.
    const std::size_t count = tdokuSolve(puzzle.c_str(), countLimit, 0, solution, &guesses);
    // 300 microseconds for 3 solutions are stored as 100. A count of 0 divides by 1, so the whole
    // time is kept.
    row.theirsPerSolution.push_back(microsecondsSince(start) /
                                    double(std::max<std::size_t>(count, 1)));
}

} // namespace

bool loadYardstick(int &argc, char **argv)
{
    constexpr std::string_view option = "--tdoku=";
    const char *library = nullptr;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        // Other arguments move down over the removed ones, and argc shrinks to match. When the
        // option is repeated, the last one counts.
        if (std::string_view(argv[i]).substr(0, option.size()) == option)
            library = argv[i] + option.size();
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (library == nullptr)
        return false;
    // RTLD_NOW resolves the library's functions here, so none is bound during a timed call. The
    // handle is never closed, because tdokuSolve points into the library.
    void *handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (handle != nullptr)
        tdokuSolve = reinterpret_cast<TdokuSolve>(dlsym(handle, "TdokuSolverDpllTriadSimd"));
    // Still null when either the library or the function in it was not found.
    if (tdokuSolve == nullptr) {
        std::fprintf(stderr, "cannot load the solver from %s: %s\n", library, dlerror());
        std::exit(2);
    }
    return true;
}

bool yardstickLoaded()
{
    return tdokuSolve != nullptr;
}

// Call it only once yardstickLoaded is true, since the pointer is not checked here. The solution
// and the guesses are dropped.
std::size_t yardstickSolve(const std::string &puzzle, std::size_t limit)
{
    char solution[82] = {};
    std::size_t guesses = 0;
    return tdokuSolve(puzzle.c_str(), limit, 0, solution, &guesses);
}

void yardstickFile(benchmark::State &state, const std::string &file)
{
    std::vector<std::string> puzzles;
    for (const std::string &puzzle : readPuzzles(file))
        if (!givensClash(puzzle))
            puzzles.push_back(puzzle);
    TRow row;
    for (auto _ : state) {
        // Starts afresh in each iteration, so the row kept at the end holds the last one only.
        row = TRow{};
        row.file = file;
        row.puzzles = puzzles.size();
        double total = 0;
        // Puzzle by puzzle, ours and theirs in turn, so that the machine's load falls on both.
        for (const std::string &puzzle : puzzles) {
            pressOurs(puzzle, row);
            solveTheirs(puzzle, row);
            // Only our first presses make up the benchmark's reported time; the other figures
            // appear in the counters and the table.
            total += row.oursFirst.back();
        }
        state.SetIterationTime(total / 1e6);
    }
    state.counters["first_ratio"] =
        percentile(row.oursFirst, 0.5) / percentile(row.theirsFirst, 0.5);
    state.counters["later_ratio"] =
        percentile(row.oursLater, 0.5) / percentile(row.theirsPerSolution, 0.5);
    rows.push_back(std::move(row));
}

void printYardstickTable()
{
    std::printf("\nmicroseconds: first press (tdoku: first solution), later presses (tdoku: "
                "counting all, per solution); median / p99\n");
    std::printf("%-44s %6s | %8s %8s %8s %8s %6s | %8s %8s %8s %8s %6s\n", "set", "n", "ours",
                "p99", "tdoku", "p99", "ratio", "ours", "p99", "tdoku", "p99", "ratio");
    // The ratios divide our median by the other solver's, so a value below 1 means ours was
    // faster.
    for (const TRow &r : rows) {
        const double of = percentile(r.oursFirst, 0.5), tf = percentile(r.theirsFirst, 0.5);
        const double ol = percentile(r.oursLater, 0.5), tl = percentile(r.theirsPerSolution, 0.5);
        std::printf("%-44s %6zu | %8.2f %8.2f %8.2f %8.2f %6.2f | %8.2f %8.2f %8.2f %8.2f %6.2f\n",
                    r.file.c_str(), r.puzzles, of, percentile(r.oursFirst, 0.99), tf,
                    percentile(r.theirsFirst, 0.99), of / tf, ol, percentile(r.oursLater, 0.99), tl,
                    percentile(r.theirsPerSolution, 0.99), ol / tl);
    }
}
