// The solve command's search on a worker thread, so that no board freezes the window.
//
// A press copies the board into the worker's own board (each thread has one, board.h) and
// waits a moment for the answer. Most searches answer within microseconds; the press then
// shows the answer at once and looks and behaves as if it had searched on the window's
// thread. A search that takes longer goes on while the window answers: it shows the busy
// cursor, refuses the guarded commands and GO, ignores edits of the board (the answer would
// overwrite them), and shows the answer when the worker sends word. "stop" and closing the
// window cancel the search (solve/cancel.h), which leaves board, solve state and count as
// they were before the press.
//
// The solver's memory between presses (solve/) is the running search's alone: a search
// starts only when none runs, the thread's start orders what the window did before it, and
// the future's answer orders the search before what the window does next.
#include "board/window_state.h"
#include "form/TForm1.h"
#include "form/texts.h"
#include "solve/cancel.h"
#include "solve/ordered_search.h"

#include <QMetaObject>

#include <system_error>

bool TForm1::solveRunning() const
{
    return solveWorker.valid();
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
    const auto search = solveSearch;
    const std::uint8_t state = solveState;
    const std::array<TField, 81> fields = board;
    const unsigned number = ++solveNumber;
    try {
        solveWorker = std::async(std::launch::async, [this, search, state, fields, number] {
            board = fields; // this thread's own board
            const TSolveAnswer answer{search(state), board};
            QMetaObject::invokeMethod(
                this, [this, number] { solveAnswered(number); }, Qt::QueuedConnection);
            return answer;
        });
    } catch (const std::system_error &) { // no thread to be had: the search runs here
        const std::uint8_t found = search(state);
        showSolveAnswer({found, board});
        return;
    }
    const bool waitsAtAll = solveAnswerWait.count() > 0;
    if (waitsAtAll && solveWorker.wait_for(solveAnswerWait) == std::future_status::ready) {
        showSolveAnswer(solveWorker.get());
        return;
    }
    setCursor(Qt::BusyCursor);
}

// Word from the worker; the answer may have been shown already, or thrown away.
void TForm1::solveAnswered(unsigned search)
{
    if (search != solveNumber || !solveRunning())
        return;
    const TSolveAnswer answer = solveWorker.get();
    unsetCursor();
    showSolveAnswer(answer);
}

// Cancels the running search and waits for it, which takes a few of its steps. The answer
// and what the search left in the solver's memory are thrown away.
void TForm1::endSolveSearch()
{
    if (!solveRunning())
        return;
    cancelRequest = true;
    solveWorker.get();
    cancelRequest = false;
    forgetSearch();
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
