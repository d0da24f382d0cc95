#include "analysis/analysis.h"

#include "analysis/subset.h"
#include "analysis/texts.h"
#include "analysis/trial.h"
#include "analysis/triple.h"
#include "board/board.h"

TAnalysis::TAnalysis(TAnalyser &owner, TBoard &fields)
    : analyser(owner), board(fields), steps(run())
{
}

const TAnalysisStep *TAnalysis::next()
{
    applyShown();
    return steps.next();
}

void TAnalysis::applyShown()
{
    if (!applied)
        applyStep(board, step);
    applied = true;
}

// Sets of 1 to 4 fields in areas 1 to 27; true at the first report.
bool TAnalysis::subsetStage()
{
    for (unsigned n = 1; n <= 4; ++n)
        for (unsigned u = 1; u <= 27; ++u) {
            if (stopRequested)
                return false;
            if (findSubset(analyser.scratch, board, step, n, u))
                return true;
        }
    return false;
}

// Triples line by line (rows or columns), then triple by triple; true at the first find.
bool TAnalysis::rowTripleStage()
{
    for (unsigned r = 1; r <= 9; ++r)
        for (unsigned t = 1; t <= 3; ++t)
            if (findRowTriple(board, step, t, r))
                return true;
    return false;
}

bool TAnalysis::columnTripleStage()
{
    for (unsigned c = 1; c <= 9; ++c)
        for (unsigned t = 1; t <= 3; ++t)
            if (findColumnTriple(board, step, c, t))
                return true;
    return false;
}

const TAnalysisStep &TAnalysis::shown()
{
    applied = false;
    return step;
}

const TAnalysisStep &TAnalysis::ending(TStepKind kind, const char *text)
{
    step = TAnalysisStep{};
    step.kind = kind;
    step.message = text;
    return step;
}

// Every find is handed out before it is applied; next() applies it before the driver goes on
// from the find. After the subset stage the solved test comes first, after the others the stop
// test. A stop can only come while a step is out: the driver then ends the analysis at the
// next of these tests, the subset stage searching nothing.
TGenerator<TAnalysisStep> TAnalysis::run()
{
    for (;;) {
        if (subsetStage()) {
            co_yield shown();
            continue;
        }
        if (boardSolved(board)) {
            co_yield ending(TStepKind::gameSolved, analysisTexts::gameSolved);
            co_return;
        }
        if (stopRequested) {
            co_yield ending(TStepKind::terminated, analysisTexts::terminated);
            co_return;
        }

        if (rowTripleStage() || columnTripleStage()) {
            co_yield shown();
            if (stopRequested) {
                co_yield ending(TStepKind::terminated, analysisTexts::terminated);
                co_return;
            }
            if (boardSolved(board)) {
                co_yield ending(TStepKind::gameSolved, analysisTexts::gameSolved);
                co_return;
            }
            continue;
        }

        if (findZeroOptionField(analyser.trial, board, step)) {
            co_yield shown();
            if (stopRequested) {
                co_yield ending(TStepKind::terminated, analysisTexts::terminated);
                co_return;
            }
            continue;
        }
        if (boardSolved(board))
            co_yield ending(TStepKind::gameSolved, analysisTexts::gameSolved);
        co_return;
    }
}
