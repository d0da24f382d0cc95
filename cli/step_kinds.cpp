#include "step_kinds.h"

#include <algorithm>

const std::array<const char *, strategyCount> strategyNames = {
    "naked-1", "hidden-1", "naked-2",    "hidden-2",      "naked-3", "hidden-3",
    "naked-4", "hidden-4", "row-triple", "column-triple", "trial",   "insufficient"};

TStrategy strategyOf(const TStep &step)
{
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
        return "beyond";
    if (counts[stTrial])
        return "trial";
    if (counts[stRowTriple] || counts[stColumnTriple])
        return "triple";
    constexpr std::array<const char *, 4> subsetGrades = {"subset-1", "subset-2", "subset-3",
                                                          "subset-4"};
    for (int n = 4; n >= 1; --n)
        if (counts[std::size_t(2 * n - 2)] || counts[std::size_t(2 * n - 1)])
            return subsetGrades[std::size_t(n - 1)];
    return "none";
}
