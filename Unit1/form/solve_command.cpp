// The solve command.
#include "TForm1.h"
#include "solver.h"
#include "window_state.h"

#include <string>

namespace {
constexpr const char *notSelected = "analyses not selected";
constexpr const char *noSolution = "no solution";
constexpr const char *solutionNumber = "solution  ";
} // namespace

void TForm1::solveBtnClick()
{
    if (gameMode != gmAnalyse) {
        setMessage(notSelected);
        return;
    }
    if (analyseBusy())
        return;
    if (solveState == ssStart)
        solutionCount = 0;
    solveState = backtrackSolve(solveState);
    if (solveState == ssNoSolution) {
        setMessage(noSolution);
    } else if (solveState == ssSolutionShown) {
        ++solutionCount;
        setMessage(solutionNumber + std::to_string(solutionCount));
    }
    drawAllFields();
}
