/*
 * Grades a board by running the analysis to its end and keeping the hardest grade among its steps.
 * Grades compare by their enum order, which the names table and the subset sizes also follow.
 */
#include "analysis/grade.h"

#include <algorithm>

const char *gradeName(TGrade grade)
{
    static constexpr std::array<const char *, allGrades.size()> names = {
        "none", "subset-1", "subset-2", "subset-3", "subset-4", "triple", "trial", "beyond"};
    return names[std::size_t(grade)];
}

std::optional<TGrade> gradeNamed(std::string_view name)
{
    for (const TGrade grade : allGrades)
        if (name == gradeName(grade))
            return grade;
    return std::nullopt;
}

TGrade gradeOfStep(TStepKind kind, unsigned setSize)
{
    switch (kind) {
    case TStepKind::nakedSubset:
    case TStepKind::hiddenSubset:
        return TGrade(std::clamp(setSize, 1u, 4u));
    case TStepKind::rowTriple:
    case TStepKind::columnTriple:
        return TGrade::triple;
    case TStepKind::trial:
        return TGrade::trial;
    default:
        return TGrade::none;
    }
}

TGrade gradeBoard(TAnalyser &analyser, TBoard &fields, unsigned maxSteps, TGrade enough)
{
    TGrade hardest = TGrade::none;
    bool solved = false;
    unsigned steps = 0;
    TAnalysis analysis(analyser, fields);
    while (const TAnalysisStep *step = analysis.next()) {
        // An end step is not graded; the following next() returns null and ends the loop.
        if (step->isEnd()) {
            solved = step->kind == TStepKind::gameSolved;
            continue;
        }
        hardest = std::max(hardest, gradeOfStep(step->kind, step->setSize));
        // With the default beyond this never holds, so the analysis runs on.
        if (hardest > enough)
            return hardest;
        if (!step->hasAfter()) // insufficient options: the analysis cannot go on
            return TGrade::beyond;
        // The step in hand still gets applied, so a last subset step that fills the board counts
        // as solved.
        if (++steps >= maxSteps)
            analysis.stop();
    }
    return solved ? hardest : TGrade::beyond;
}
