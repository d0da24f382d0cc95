#include "parallel_run.h"

#include "diagnostics.h"
#include "output.h"

TParallelRun::TParallelRun(const TCliOptions &chosen, unsigned threadCount)
    : options(chosen), command(commandRun(chosen.command)), window(16 * std::size_t(threadCount))
{
    for (unsigned i = 0; i < threadCount; ++i)
        threads.emplace_back([this] { work(); });
}

TParallelRun::~TParallelRun()
{
    {
        const std::lock_guard<std::mutex> held(lock);
        quit = true;
    }
    changed.notify_all();
    for (std::thread &thread : threads)
        thread.join();
}

void TParallelRun::add(const TPuzzleSource &source, const TGameRecord &record)
{
    std::unique_lock<std::mutex> held(lock);
    readerWaiting = false;
    changed.wait(held, [this] { return jobs.size() < window || outputClosed; });
    throwIfClosed();
    jobs.push_back(TJob{source, record, {}, false});
    held.unlock();
    changed.notify_all();
}

void TParallelRun::flush()
{
    const std::lock_guard<std::mutex> held(lock);
    throwIfClosed();
    readerWaiting = true;
    try {
        flushOut();
    } catch (const TOutputClosed &) {
        outputClosed = true;
        throw;
    }
}

void TParallelRun::finish()
{
    std::unique_lock<std::mutex> held(lock);
    changed.wait(held, [this] { return jobs.empty() || outputClosed; });
    throwIfClosed();
}

void TParallelRun::throwIfClosed() const
{
    if (outputClosed)
        throw TOutputClosed{};
}

// Each thread takes the first puzzle no other has taken, runs it on its own engine and, when
// it is the first in flight, writes it out with those done after it.
void TParallelRun::work()
{
    const auto engine = std::make_unique<TEngine>();
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
        changed.wait(held, [this] { return quit || outputClosed || started < jobs.size(); });
        if (quit || outputClosed)
            return;
        TJob &job = jobs[started++]; // a deque keeps its elements where they are
        held.unlock();
        try {
            run(*engine, job);
        } catch (const TOutputClosed &) {
            held.lock();
            outputClosed = true;
            changed.notify_all();
            return;
        }
        held.lock();
        job.done = true;
        writeDone();
        changed.notify_all();
    }
}

void TParallelRun::run(TEngine &engine, TJob &job)
{
    engine.writeEarly = [this, &job](QByteArray &out) { writeEarly(job, out); };
    loadPuzzle(engine, job.record, options.command == TCommand::analyse);
    command(engine, options, job.source, job.out);
}

// A long output goes out early when its puzzle is the first in flight; a puzzle behind it
// keeps a little, and then waits for its turn.
void TParallelRun::writeEarly(TJob &job, QByteArray &out)
{
    constexpr qsizetype kept = 1024 * 1024;
    std::unique_lock<std::mutex> held(lock);
    if (&jobs.front() != &job && out.size() < kept)
        return;
    changed.wait(held, [&] { return &jobs.front() == &job || outputClosed; });
    throwIfClosed();
    try {
        writeOut(out);
    } catch (const TOutputClosed &) {
        outputClosed = true;
        throw;
    }
    out.clear();
}

// Under the lock.
void TParallelRun::writeDone()
{
    try {
        while (!jobs.empty() && jobs.front().done) {
            writeOut(jobs.front().out);
            jobs.pop_front();
            --started;
            puzzleDone();
        }
        if (readerWaiting)
            flushOut();
    } catch (const TOutputClosed &) {
        outputClosed = true;
    }
}
