#include "generate_rows.h"

#include "program_run.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 3;

// How many puzzles a run makes, to take about a second or two.
struct TRun {
    std::vector<std::string> arguments; // after "generate COUNT"
    unsigned count;
};

// The best of a few runs: puzzles a second of processor time; 0 when a run failed (a grade
// not found within its tries).
double perSecond(const std::string &program, const std::vector<std::string> &arguments,
                 unsigned count)
{
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        const double seconds = programSeconds(program, arguments);
        if (seconds < 0)
            return 0;
        best = std::min(best, seconds);
    }
    return count / best;
}

std::vector<std::string> ours(unsigned count, const std::vector<std::string> &options,
                              const char *jobs = "1")
{
    std::vector<std::string> arguments{"generate", std::to_string(count), "-j", jobs, "--seed", "1"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
}

// qqwing's puzzles have no symmetry unless asked, so ours are asked for none beside them.
void beside(benchmark::State &state, const std::string &cli, const std::string &qqwing,
            unsigned count, const std::vector<std::string> &options, unsigned qqwingCount,
            const std::string &difficulty)
{
    for (auto _ : state) {
        const double rate = perSecond(cli, ours(count, options), count);
        state.counters["per_s"] = rate;
        state.SetIterationTime(count / std::max(rate, 1e-9));
        if (qqwing.empty())
            continue;
        const double theirs =
            perSecond(qqwing, {"--generate", std::to_string(qqwingCount), "--difficulty",
                               difficulty, "--one-line"},
                      qqwingCount);
        state.counters["qqwing_per_s"] = theirs;
        state.counters["vs_qqwing"] = rate / std::max(theirs, 1e-9);
    }
}

// -j 2 beside -j 1 in wall-clock time.
void sideBySide(benchmark::State &state, const std::string &cli, unsigned count)
{
    for (auto _ : state) {
        double one = 1e9, two = 1e9;
        for (int round = 0; round < rounds; ++round) {
            one = std::min(one, programWallSeconds(cli, ours(count, {"--symmetry", "none"})));
            two = std::min(two, programWallSeconds(cli, ours(count, {"--symmetry", "none"}, "2")));
        }
        state.SetIterationTime(two);
        state.counters["j1_per_s"] = count / one;
        state.counters["j2_per_s"] = count / two;
        state.counters["speedup"] = one / two;
    }
}

void add(const std::string &name, auto run)
{
    benchmark::RegisterBenchmark(("generate/" + name).c_str(), run)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

void registerGenerateRows(const std::string &cliPath)
{
    const std::string qqwing = programOnPath("qqwing");
    if (qqwing.empty())
        std::fprintf(stderr, "qqwing is not installed (Debian package qqwing): generate runs "
                             "without it beside.\n");
    const std::string cli = cliPath;
    add("vs_qqwing/any", [=](benchmark::State &s) {
        beside(s, cli, qqwing, 3000, {"--symmetry", "none"}, 300, "any");
    });
    add("vs_qqwing/hardest", [=](benchmark::State &s) {
        beside(s, cli, qqwing, 1000, {"--symmetry", "none", "--grade", "trial"}, 100, "expert");
    });
    // Every grade, without symmetry and with the default one; the rare grades get a bounded
    // number of tries and a rate of 0 when that is not enough.
    for (const char *symmetry : {"none", "rotate180"})
        for (const char *grade :
             {"any", "subset-1", "subset-2", "subset-3", "subset-4", "triple", "trial", "beyond"}) {
            const bool rare = std::string(grade) == "subset-4" || std::string(grade) == "beyond";
            const bool slow = std::string(symmetry) != "none";
            const unsigned count = rare ? 2 : slow ? 20 : 500;
            const char *tries = rare ? "50000" : "1000000";
            add("grade/" + std::string(grade) + "/" + symmetry, [=](benchmark::State &s) {
                beside(s, cli, {}, count,
                       {"--symmetry", symmetry, "--grade", grade, "--tries", tries}, 0, "");
            });
        }
    add("j2_vs_j1", [=](benchmark::State &s) { sideBySide(s, cli, 4000); });
}
