/*
 * Sorts recorded steps by strategy, counts them, and names the grade of the hardest one. The
 * TStrategy value indexes both the names and the counts, so its order must match strategyNames,
 * and the arithmetic here relies on naked and hidden sizes alternating from 0.
 */
#include "step_kinds.h"

#include <algorithm>

const std::array<const char *, strategyCount> strategyNames = {
    "naked-1", "hidden-1", "naked-2",    "hidden-2",      "naked-3", "hidden-3",
    "naked-4", "hidden-4", "row-triple", "column-triple", "trial",   "insufficient"};

TStrategy strategyOf(const TStep &step)
{
    // Keeps subsets within the first eight strategies: size 5 would otherwise land on stRowTriple,
    // and 0 would wrap round.
    const auto n = std::clamp<unsigned>(step.setSize, 1, 4);
    switch (step.kind) {
    case TStepKind::nakedSubset:
        return TStrategy(2 * (n - 1));
    case TStepKind::hiddenSubset:
        return TStrategy(2 * (n - 1) + 1);
    case TStepKind::rowTriple:
        return stRowTriple;
    case TStepKind::columnTriple:
        return stColumnTriple;
    case TStepKind::trial:
        return stTrial;
    default:
        return stInsufficient;
    }
}

TGrade gradeOfStrategy(TStrategy strategy)
{
    switch (strategy) {
    case stRowTriple:
    case stColumnTriple:
        return TGrade::triple;
    case stTrial:
        return TGrade::trial;
    case stInsufficient:
    case strategyCount:
        return TGrade::none;
    default: // naked and hidden subsets of 1 to 4 fields, in turn
        // stHidden3 is 5, and 5 / 2 + 1 = 3 is subset3.
        return TGrade(strategy / 2 + 1);
    }
}

TStrategyCounts countStrategies(const std::vector<TStep> &steps)
{
    TStrategyCounts counts{};
    for (const TStep &step : steps)
        ++counts[strategyOf(step)];
    return counts;
}

const char *gradeOf(const TStrategyCounts &counts, TAnalysisEnd end)
{
    if (end != TAnalysisEnd::solved)
        return gradeName(TGrade::beyond);
    TGrade hardest = TGrade::none;
    // Stops before stInsufficient, which is a report and has no grade.
    for (std::size_t s = 0; s < stInsufficient; ++s)
        if (counts[s] != 0)
            hardest = std::max(hardest, gradeOfStrategy(TStrategy(s)));
    return gradeName(hardest);
}
