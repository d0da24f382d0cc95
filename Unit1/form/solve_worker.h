// What the window and the thread that runs the solve command's searches share.
#pragma once

#include "board/board.h"
#include "board/window_state.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

// A search's answer: the new solve state and the board with its digits.
struct TSolveAnswer {
    TSolveState state;
    std::array<TField, 81> fields;
};

// The worker thread, started with the first search and kept for the next ones (starting a
// thread for each press would cost more than most searches), and the one search it is given
// at a time. Everything but the thread itself is guarded by `lock`; `wake` tells the worker
// of a search or of the end, and the window of an answer.
struct TSolveWorker {
    std::thread thread;
    std::mutex lock;
    std::condition_variable wake;
    bool quit = false;
    bool hasSearch = false;
    std::function<TSolveState(TBoard &fields, TSolveState state)> search;
    TSolveState state = ssStart;
    std::array<TField, 81> fields{};
    bool hasAnswer = false;
    TSolveAnswer answer{};
};
