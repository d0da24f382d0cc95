// The solve command. A press hands the board to the solve worker and waits a moment for the
// answer. Most searches answer within microseconds; the press then shows the answer at once
// and looks and behaves as if it had searched on the window's thread. A search that takes
// longer goes on while the window answers: it shows the busy cursor, refuses the guarded
// commands and GO, ignores edits of the board (the answer would overwrite them), and shows
// the answer when the worker sends it. "stop" and closing the window cancel the search, which
// leaves board, solve state and count as they were before the press.
#include "form/TForm1.h"
#include "form/history.h"
#include "form/texts.h"

#include <string>

void TForm1::onSolveClicked()
{
    if (session.mode != gmAnalyse) {
        setMessage(texts::solveNeedsAnalyse);
        return;
    }
    if (analyseBusy())
        return;
    startSolveSearch();
}

bool TForm1::solveRunning() const
{
    return solveWorker->running();
}

// The guard of the commands that the running search's answer would spoil.
bool TForm1::solveBusy()
{
    if (!solveRunning())
        return false;
    setMessage(texts::solveBusy);
    return true;
}

void TForm1::startSolveSearch()
{
    if (!solveWorker->start(board, session.solveState)) { // no thread to be had: search on this one
        showSolveAnswer(solveWorker->searchHere(board, session.solveState));
        return;
    }
    TSolveAnswer answer;
    if (solveAnswerWait.count() > 0 && solveWorker->waitForAnswer(answer, solveAnswerWait)) {
        showSolveAnswer(answer);
        return;
    }
    setCursor(Qt::BusyCursor);
}

void TForm1::solveAnswered(const TSolveAnswer &answer)
{
    unsetCursor();
    showSolveAnswer(answer);
}

// A search from the start counts anew. The count is reset only here, with the answer, so
// that a search stopped before it answers leaves the count as it was.
void TForm1::showSolveAnswer(const TSolveAnswer &answer)
{
    const TStepRecorder step(*this); // each answer shown is one step of the history
    if (session.solveState == ssStart)
        session.solutionCount = 0;
    board = answer.fields;
    session.solveState = answer.state;
    if (session.solveState == ssNoSolution) {
        setMessage(texts::noSolution);
    } else if (session.solveState == ssSolutionShown) {
        ++session.solutionCount;
        setMessage(texts::solutionNumber + std::to_string(session.solutionCount));
    }
    boardWidget->drawAllFields();
}

// Closing the window, and "stop": the running search is thrown away.
void TForm1::endSolveSearch()
{
    if (!solveRunning())
        return;
    solveWorker->cancel();
    unsetCursor();
}

// "stop" during a search.
void TForm1::stopSolveSearch()
{
    if (!solveRunning())
        return;
    endSolveSearch();
    setMessage(texts::solveStopped);
}
