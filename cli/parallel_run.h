// Puzzles run side by side on several threads, each with an engine of its own, and their
// outputs written in the order the puzzles were read: byte for byte what one thread writes.
// The puzzles go to the threads in small batches, so that handing them over costs little
// beside the fastest puzzles, and only a window of batches is in flight at a time, so that
// an endless input takes bounded memory.
#pragma once

#include "commands.h"
#include "output.h"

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

    // Takes a puzzle for the threads; waits while the window is full. Throws TOutputClosed
    // when standard output was closed.
    void add(const TPuzzleSource &source, const TGameRecord &record);
    // Before the reader waits for input: the puzzles taken so far go to the threads, what is
    // done goes out now, and whatever is done while the reader waits goes out at once.
    void flush();
    // Waits until every puzzle is done and written. Throws TOutputClosed as add does.
    void finish();

private:
    struct TPuzzle {
        TPuzzleSource source;
        TGameRecord record;
    };
    // Puzzles that follow one another in the input, run by one thread, their outputs one
    // after the other.
    struct TBatch {
        std::vector<TPuzzle> puzzles;
        QByteArray out;
        bool done = false;
    };

    void submit(std::unique_lock<std::mutex> &held);
    void work();
    void run(TEngine &engine, TBatch &batch);
    void writeEarly(TBatch &batch, QByteArray &out);
    void writeIfFirst(TBatch &batch);
    void writeDone();
    void closeOutput(const TOutputClosed &closed);
    void throwIfClosed() const;

    const TCliOptions &options;
    const TCommandRun command;
    const std::size_t window;
    TBatch filling; // the reader's, not yet handed over
    std::mutex lock;
    std::condition_variable changed;
    std::deque<TBatch> batches; // in input order; batches[0 .. started) are taken or done
    std::size_t started = 0;
    bool readerWaiting = false;
    bool outputClosed = false;
    bool outputFailed = false;
    bool quit = false;
    std::vector<std::thread> threads;
};
