#include "analysis/analysis.h"

#include "analysis/subset.h"
#include "analysis/texts.h"
#include "analysis/trial.h"
#include "analysis/triple.h"
#include "board/board.h"
#include "pause.h"

bool analysisRunning = false;

namespace {

// Sets of 1 to 4 fields in areas 1 to 27; true at the first report.
bool subsetStage(BoardView &view)
{
    for (unsigned n = 1; n <= 4; ++n)
        for (unsigned u = 1; u <= 27; ++u) {
            if (stopRequest)
                return false;
            if (findSubset(view, n, u))
                return true;
        }
    return false;
}

// Triples line by line (rows or columns), then triple by triple; true at the first find.
// A stop also ends the stage, and the caller tests for it before it looks at the result.
template <class FindInLine> bool tripleStage(FindInLine findTriple)
{
    for (unsigned line = 1; line <= 9; ++line)
        for (unsigned t = 1; t <= 3; ++t)
            if (findTriple(line, t) || stopRequest)
                return true;
    return false;
}

bool rowTripleStage(BoardView &view)
{
    return tripleStage([&](unsigned r, unsigned t) { return findRowTriple(view, t, r); });
}

bool columnTripleStage(BoardView &view)
{
    return tripleStage([&](unsigned c, unsigned t) { return findColumnTriple(view, c, t); });
}

void endWith(BoardView &view, const char *text)
{
    view.setMessage(text);
    view.waitForGo();
}

// After the subset stage the solved test comes first, after the others the stop test.
void analyse(BoardView &view)
{
    stopRequest = false;
    waiting = false;
    for (;;) {
        if (subsetStage(view))
            continue;
        if (boardSolved())
            return endWith(view, analysisTexts::gameSolved);
        if (stopRequest)
            return endWith(view, analysisTexts::terminated);

        bool found = rowTripleStage(view);
        if (stopRequest)
            return endWith(view, analysisTexts::terminated);
        if (boardSolved())
            return endWith(view, analysisTexts::gameSolved);
        if (found)
            continue;

        found = columnTripleStage(view);
        if (stopRequest)
            return endWith(view, analysisTexts::terminated);
        if (boardSolved())
            return endWith(view, analysisTexts::gameSolved);
        if (found)
            continue;

        found = findZeroOptionField(view);
        if (stopRequest)
            return endWith(view, analysisTexts::terminated);
        if (found)
            continue;
        if (boardSolved())
            return endWith(view, analysisTexts::gameSolved);
        return;
    }
}

} // namespace

void runAnalysis(BoardView &view)
{
    analysisRunning = true;
    analyse(view);
    analysisRunning = false;
}
