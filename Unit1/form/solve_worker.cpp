// The solve command's searches on their thread. A search that saw the solver's cancel flag
// returns at once (solve/cancel.h), so cancelling and ending wait only a few of its steps.
#include "form/solve_worker.h"

#include <QMetaObject>

#include <system_error>

SolveWorker::SolveWorker(QObject *parent) : QObject(parent) {}

SolveWorker::~SolveWorker()
{
    cancel();
    endThread();
}

bool SolveWorker::startThreadOnce()
{
    if (thread.joinable())
        return true;
    quit = false;
    try {
        thread = startThread([this] { runSearches(); });
    } catch (const std::system_error &) {
        return false;
    }
    return true;
}

bool SolveWorker::start(const TBoard &fields, TSolveState state)
{
    if (!startThreadOnce())
        return false;
    {
        const std::lock_guard<std::mutex> held(lock);
        hasSearch = true;
        hasAnswer = false;
        searchGiven = search;
        stateGiven = state;
        fieldsGiven = fields;
    }
    wake.notify_all();
    searching = true;
    return true;
}

TSolveAnswer SolveWorker::searchHere(const TBoard &fields, TSolveState state)
{
    TBoard copy = fields;
    const TSolveState found = search(copy, state);
    return {found, copy};
}

// The thread's life: each search it is given, on its own board, until it is told to end.
// After each answer it sends word through the owner's event queue.
void SolveWorker::runSearches()
{
    for (;;) {
        std::unique_lock<std::mutex> held(lock);
        wake.wait(held, [this] { return hasSearch || quit; });
        if (quit)
            return;
        hasSearch = false;
        const Search searchNow = searchGiven;
        const TSolveState state = stateGiven;
        TBoard fields = fieldsGiven;
        held.unlock();
        const TSolveState found = searchNow(fields, state);
        held.lock();
        answerFound = {found, fields};
        hasAnswer = true;
        held.unlock();
        wake.notify_all();
        QMetaObject::invokeMethod(this, &SolveWorker::deliverAnswer, Qt::QueuedConnection);
    }
}

bool SolveWorker::waitForAnswer(TSolveAnswer &answer, std::chrono::milliseconds wait)
{
    std::unique_lock<std::mutex> held(lock);
    if (!wake.wait_for(held, wait, [this] { return hasAnswer; }))
        return false;
    hasAnswer = false;
    answer = answerFound;
    searching = false;
    return true;
}

// Word from the thread. The answer it tells of may have been taken by a waiting caller, or
// thrown away by cancel(); a later search's answer may be waiting already, and is sent.
void SolveWorker::deliverAnswer()
{
    TSolveAnswer answer;
    if (waitForAnswer(answer, {}))
        emit answered(answer);
}

void SolveWorker::cancel()
{
    if (!searching)
        return;
    solver.cancel.request();
    {
        std::unique_lock<std::mutex> held(lock);
        wake.wait(held, [this] { return hasAnswer; });
        hasAnswer = false;
    }
    searching = false;
    solver.cancel.clear();
    solver.forget();
}

void SolveWorker::endThread()
{
    if (!thread.joinable())
        return;
    {
        const std::lock_guard<std::mutex> held(lock);
        quit = true;
    }
    wake.notify_all();
    thread.join();
}
