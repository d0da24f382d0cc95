// The solve command.
#include "board/window_state.h"
#include "form/TForm1.h"
#include "form/history.h"
#include "form/texts.h"
#include "solve/solver.h"

#include <string>

void TForm1::solveBtnClick()
{
    if (gameMode != gmAnalyse) {
        setMessage(texts::solveNeedsAnalyse);
        return;
    }
    if (analyseBusy())
        return;
    const TStepRecorder step(*this); // each press is one step of the history
    if (solveState == ssStart)
        solutionCount = 0;
    solveState = backtrackSolve(solveState);
    if (solveState == ssNoSolution) {
        setMessage(texts::noSolution);
    } else if (solveState == ssSolutionShown) {
        ++solutionCount;
        setMessage(texts::solutionNumber + std::to_string(solutionCount));
    }
    drawAllFields();
}
