// The solve command. The search runs on a worker thread (solve_worker.cpp); its answer is
// shown here, on the window's thread.
#include "board/window_state.h"
#include "form/TForm1.h"
#include "form/history.h"
#include "form/texts.h"

#include <string>

void TForm1::solveBtnClick()
{
    if (gameMode != gmAnalyse) {
        setMessage(texts::solveNeedsAnalyse);
        return;
    }
    if (analyseBusy())
        return;
    startSolveSearch();
}

// A search from the start counts anew. The count is reset only here, with the answer, so
// that a search stopped before it answers leaves the count as it was.
void TForm1::showSolveAnswer(const TSolveAnswer &answer)
{
    const TStepRecorder step(*this); // each answer shown is one step of the history
    if (solveState == ssStart)
        solutionCount = 0;
    board = answer.fields;
    solveState = answer.state;
    if (solveState == ssNoSolution) {
        setMessage(texts::noSolution);
    } else if (solveState == ssSolutionShown) {
        ++solutionCount;
        setMessage(texts::solutionNumber + std::to_string(solutionCount));
    }
    drawAllFields();
}
