// The solve command.
#include "board/window_state.h"
#include "form/TForm1.h"
#include "solve/solver.h"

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
