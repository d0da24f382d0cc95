// Which strategy made a step, and the grade of a puzzle: the hardest strategy its analysis
// needed, in the order the analysis tries them.
#pragma once

#include "analysis/grade.h"
#include "analysis_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The strategies in the analysis's order; a subset of n fields is naked when the n fields
// hold n digits, hidden when n digits fit only into them.
enum TStrategy : std::uint8_t {
    stNaked1,
    stHidden1,
    stNaked2,
    stHidden2,
    stNaked3,
    stHidden3,
    stNaked4,
    stHidden4,
    stRowTriple,
    stColumnTriple,
    stTrial,
    stInsufficient, // no strategy: the report of an area that cannot be completed
    strategyCount
};

// Names for output: "naked-1", ..., "row-triple", "column-triple", "trial", "insufficient".
extern const std::array<const char *, strategyCount> strategyNames;

// The strategy that made the step.
TStrategy strategyOf(const TStep &step);

// Steps by strategy.
using TStrategyCounts = std::array<unsigned, strategyCount>;
TStrategyCounts countStrategies(const std::vector<TStep> &steps);

// The grade a strategy calls for.
TGrade gradeOfStrategy(TStrategy strategy);

// The hardest strategy used: "subset-1" to "subset-4" by set size, "triple", "trial"; "none"
// when no step was needed; "beyond" above them all when the analysis did not solve the board.
const char *gradeOf(const TStrategyCounts &counts, TAnalysisEnd end);
