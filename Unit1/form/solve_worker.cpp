// The solve command's search on a worker thread, so that no board freezes the window.
//
// A press copies the board to the worker, whose search works on that copy, and waits a
// moment for the answer. Most searches answer within
// microseconds; the press then shows the answer at once and looks and behaves as if it had
// searched on the window's thread. A search that takes longer goes on while the window
// answers: it shows the busy cursor, refuses the guarded commands and GO, ignores edits of
// the board (the answer would overwrite them), and shows the answer when the worker sends
// word. "stop" and closing the window cancel the search (solve/cancel.h), which leaves
// board, solve state and count as they were before the press.
//
// The window's solver, with its memory between presses, belongs to the one search running: a
// search starts only when none runs, and the worker's lock orders each search after what the
// window did before it and before what the window does with its answer.
#include "board/window_state.h"
#include "form/TForm1.h"
#include "form/texts.h"

#include <QMetaObject>

#include <system_error>

namespace {

// The worker's life: each search it is given, on its own board, until it is told to end.
// After each answer it sends the window word through the window's event queue.
template <class SendWord> void runSearches(TSolveWorker &worker, SendWord sendWord)
{
    for (;;) {
        std::unique_lock<std::mutex> held(worker.lock);
        worker.wake.wait(held, [&] { return worker.hasSearch || worker.quit; });
        if (worker.quit)
            return;
        worker.hasSearch = false;
        const auto search = worker.search;
        const TSolveState state = worker.state;
        TBoard fields = worker.fields;
        held.unlock();
        const TSolveState found = search(fields, state);
        held.lock();
        worker.answer = {found, fields};
        worker.hasAnswer = true;
        held.unlock();
        worker.wake.notify_all();
        sendWord();
    }
}

} // namespace

bool TForm1::solveRunning() const
{
    return solveSearching;
}

// The guard of the commands that the running search's answer would spoil.
bool TForm1::solveBusy()
{
    if (!solveRunning())
        return false;
    setMessage(texts::solveBusy);
    return true;
}

// False when no thread can be had.
bool TForm1::startSolveWorker()
{
    if (solveWorker.thread.joinable())
        return true;
    solveWorker.quit = false;
    try {
        solveWorker.thread = startThread([this] {
            runSearches(solveWorker, [this] {
                QMetaObject::invokeMethod(this, &TForm1::solveAnswered, Qt::QueuedConnection);
            });
        });
    } catch (const std::system_error &) {
        return false;
    }
    return true;
}

void TForm1::startSolveSearch()
{
    if (!startSolveWorker()) { // no thread to be had: the search runs on this one
        TBoard fields = board;
        const TSolveState found = solveSearch(fields, solveState);
        showSolveAnswer({found, fields});
        return;
    }
    {
        const std::lock_guard<std::mutex> held(solveWorker.lock);
        solveWorker.hasSearch = true;
        solveWorker.hasAnswer = false;
        solveWorker.search = solveSearch;
        solveWorker.state = solveState;
        solveWorker.fields = board;
    }
    solveWorker.wake.notify_all();
    solveSearching = true;
    TSolveAnswer answer;
    if (solveAnswerWait.count() > 0 && takeSolveAnswer(answer, solveAnswerWait)) {
        showSolveAnswer(answer);
        return;
    }
    setCursor(Qt::BusyCursor);
}

// Waits up to `wait` for the running search's answer; true when it came. The search is then
// over.
bool TForm1::takeSolveAnswer(TSolveAnswer &answer, std::chrono::milliseconds wait)
{
    std::unique_lock<std::mutex> held(solveWorker.lock);
    if (!solveWorker.wake.wait_for(held, wait, [this] { return solveWorker.hasAnswer; }))
        return false;
    solveWorker.hasAnswer = false;
    answer = solveWorker.answer;
    solveSearching = false;
    return true;
}

// Word from the worker. The answer it tells of may have been shown within the press, or
// thrown away by "stop"; a later search's answer may be waiting already, and is shown.
void TForm1::solveAnswered()
{
    TSolveAnswer answer;
    if (!takeSolveAnswer(answer, {}))
        return;
    unsetCursor();
    showSolveAnswer(answer);
}

// Cancels the running search and waits for it, which takes a few of its steps. The answer
// and what the search left in the solver's memory are thrown away.
void TForm1::endSolveSearch()
{
    if (!solveRunning())
        return;
    solver.cancel.request();
    {
        std::unique_lock<std::mutex> held(solveWorker.lock);
        solveWorker.wake.wait(held, [this] { return solveWorker.hasAnswer; });
        solveWorker.hasAnswer = false;
    }
    solveSearching = false;
    solver.cancel.clear();
    solver.forget();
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

// Closing the window, and its end: the search is cancelled and the worker ends.
void TForm1::endSolveWorker()
{
    endSolveSearch();
    if (!solveWorker.thread.joinable())
        return;
    {
        const std::lock_guard<std::mutex> held(solveWorker.lock);
        solveWorker.quit = true;
    }
    solveWorker.wake.notify_all();
    solveWorker.thread.join();
}
