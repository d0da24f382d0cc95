// Puzzles run side by side on several threads, each with an engine of its own, and their
// outputs written in the order the puzzles were read: byte for byte what one thread writes.
// Only a window of puzzles is in flight at a time, so that an endless input takes bounded
// memory.
#pragma once

#include "commands.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class TParallelRun {
public:
    TParallelRun(const TCliOptions &options, unsigned threads);
    // Ends the threads; the puzzles not yet done are dropped.
    ~TParallelRun();
    TParallelRun(const TParallelRun &) = delete;
    TParallelRun &operator=(const TParallelRun &) = delete;

    // Hands a puzzle to the threads, waiting while the window is full. Throws TOutputClosed
    // when standard output was closed.
    void add(const TPuzzleSource &source, const TGameRecord &record);
    // Before the reader waits for input: what is done goes out now, and whatever is done while
    // it waits goes out at once.
    void flush();
    // Waits until every puzzle is done and written. Throws TOutputClosed as add does.
    void finish();

private:
    struct TJob {
        TPuzzleSource source;
        TGameRecord record;
        QByteArray out;
        bool done = false;
    };

    void work();
    void run(TEngine &engine, TJob &job);
    void writeEarly(TJob &job, QByteArray &out);
    void writeDone();
    void throwIfClosed() const;

    const TCliOptions &options;
    const TCommandRun command;
    const std::size_t window;
    std::mutex lock;
    std::condition_variable changed;
    std::deque<TJob> jobs; // in input order; jobs[0 .. started) are taken or done
    std::size_t started = 0;
    bool readerWaiting = false;
    bool outputClosed = false;
    bool quit = false;
    std::vector<std::thread> threads;
};
