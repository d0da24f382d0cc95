// The solve command's search on a thread of its own, so that no board freezes the window.
#pragma once

#include "board/board.h"
#include "solve/solve_state.h"
#include "solve/solver.h"

#include <QObject>

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A search's answer: the new solve state and the board with its digits.
struct TSolveAnswer {
    TSolveState state;
    std::array<TField, 81> fields;
};

// Runs one search at a time on a copy of the board and hands its answer back on the thread
// that owns it: either to a caller that waits for it (waitForAnswer), or, when nobody took it,
// through the signal `answered`. The thread is started with the first search and kept for the
// next ones, since starting one for each press would cost more than most searches.
//
// The solver, with its memory between presses, belongs to the one search running; the lock
// orders each search after what the owner did before it and before what it does with the
// answer.
class SolveWorker : public QObject {
    Q_OBJECT
public:
    using Search = std::function<TSolveState(TBoard &fields, TSolveState state)>;
    using StartThread = std::function<std::thread(std::function<void()> work)>;

    explicit SolveWorker(QObject *parent = nullptr);
    // Cancels a running search and ends the thread.
    ~SolveWorker() override;

    // Starts the search of a copy of the fields from the state. False when no thread can be
    // had: then nothing runs.
    bool start(const TBoard &fields, TSolveState state);
    // The search on the calling thread, for when no thread can be had.
    TSolveAnswer searchHere(const TBoard &fields, TSolveState state);
    // From start() until the answer is taken or thrown away.
    bool running() const { return searching; }
    // Waits up to `wait` for the running search's answer; true when it came, and the search
    // is then over: `answered` is not sent for it.
    bool waitForAnswer(TSolveAnswer &answer, std::chrono::milliseconds wait);
    // Cancels the running search and waits for it, which takes a few of its steps. The answer
    // and what the search left in the solver's memory are thrown away.
    void cancel();

    // What the searches run with; tests give a slower search or refuse the thread.
    // startThread throws std::system_error when no thread can be had, as std::thread does.
    TSolver solver;
    Search search = [this](TBoard &fields, TSolveState state) {
        return solver.press(fields, state);
    };
    StartThread startThread = [](std::function<void()> work) {
        return std::thread(std::move(work));
    };

signals:
    // A search's answer that no caller waited for, sent on the owner's thread.
    void answered(const TSolveAnswer &answer);

private:
    bool startThreadOnce();
    void runSearches();
    void deliverAnswer();
    void endThread();

    std::thread thread;
    // Guarded by `lock`; `wake` tells the thread of a search or of the end, and the owner of
    // an answer.
    std::mutex lock;
    std::condition_variable wake;
    bool quit = false;
    bool hasSearch = false;
    Search searchGiven;
    TSolveState stateGiven = ssStart;
    std::array<TField, 81> fieldsGiven{};
    bool hasAnswer = false;
    TSolveAnswer answerFound{};
    // Owner's thread only.
    bool searching = false;
};
