#include "parallel_run.h"

#include "diagnostics.h"
#include "output.h"

namespace {

// Puzzles a batch holds: enough that handing a batch over costs little beside running its
// puzzles, few enough that every thread gets some of a short input.
constexpr std::size_t batchSize = 16;
// Batches in flight for each thread.
constexpr std::size_t batchesPerThread = 4;

} // namespace

TParallelRun::TParallelRun(const TCliOptions &chosen, unsigned threadCount)
    : options(chosen), command(commandRun(chosen.command)),
      window(batchesPerThread * std::size_t(threadCount))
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
    filling.puzzles.push_back(TPuzzle{source, record});
    if (filling.puzzles.size() < batchSize)
        return;
    std::unique_lock<std::mutex> held(lock);
    readerWaiting = false;
    changed.wait(held, [this] { return batches.size() < window || outputClosed; });
    submit(held);
}

// Hands the batch being filled to the threads.
void TParallelRun::submit(std::unique_lock<std::mutex> &held)
{
    throwIfClosed();
    if (filling.puzzles.empty())
        return;
    batches.push_back(std::move(filling));
    filling = TBatch{};
    held.unlock();
    changed.notify_all();
    held.lock();
}

void TParallelRun::flush()
{
    std::unique_lock<std::mutex> held(lock);
    submit(held);
    readerWaiting = true;
    try {
        flushOut();
    } catch (const TOutputClosed &closed) {
        closeOutput(closed);
        throw;
    }
}

void TParallelRun::finish()
{
    std::unique_lock<std::mutex> held(lock);
    submit(held);
    changed.wait(held, [this] { return batches.empty() || outputClosed; });
    throwIfClosed();
}

void TParallelRun::throwIfClosed() const
{
    if (outputClosed)
        throw TOutputClosed{outputFailed};
}

// Each thread takes the first batch no other has taken, runs it on its own engine and, when
// it is the first in flight, writes it out with those done after it.
void TParallelRun::work()
{
    const auto engine = std::make_unique<TEngine>();
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
        changed.wait(held, [this] { return quit || outputClosed || started < batches.size(); });
        if (quit || outputClosed)
            return;
        TBatch &batch = batches[started++]; // a deque keeps its elements where they are
        held.unlock();
        try {
            run(*engine, batch);
        } catch (const TOutputClosed &closed) {
            held.lock();
            closeOutput(closed);
            changed.notify_all();
            return;
        }
        held.lock();
        batch.done = true;
        writeDone();
        changed.notify_all();
    }
}

void TParallelRun::run(TEngine &engine, TBatch &batch)
{
    engine.writeEarly = [this, &batch](QByteArray &out) { writeEarly(batch, out); };
    for (const TPuzzle &puzzle : batch.puzzles) {
        loadPuzzle(engine, puzzle.record, options.command == TCommand::analyse);
        command(engine, options, puzzle.source, batch.out);
        tallyVerdict(engine.verdict);
        writeIfFirst(batch);
    }
}

// The first batch in flight writes each puzzle's output as it comes, so that a reader sees a
// result without waiting for the slow puzzles after it.
void TParallelRun::writeIfFirst(TBatch &batch)
{
    const std::lock_guard<std::mutex> held(lock);
    if (&batches.front() != &batch || batch.out.isEmpty())
        return;
    try {
        writeOut(batch.out);
    } catch (const TOutputClosed &closed) {
        closeOutput(closed);
        throw;
    }
    batch.out.resize(0);
}

// A long output goes out early when its batch is the first in flight; a batch behind it
// keeps a little, and then waits for its turn.
void TParallelRun::writeEarly(TBatch &batch, QByteArray &out)
{
    constexpr qsizetype kept = 1024 * 1024;
    std::unique_lock<std::mutex> held(lock);
    if (&batches.front() != &batch && out.size() < kept)
        return;
    changed.wait(held, [&] { return &batches.front() == &batch || outputClosed; });
    throwIfClosed();
    try {
        writeOut(out);
    } catch (const TOutputClosed &closed) {
        closeOutput(closed);
        throw;
    }
    out.clear();
}

// Under the lock.
void TParallelRun::writeDone()
{
    if (outputClosed)
        return;
    try {
        while (!batches.empty() && batches.front().done) {
            writeOut(batches.front().out);
            for (std::size_t i = 0; i < batches.front().puzzles.size(); ++i)
                puzzleDone();
            batches.pop_front();
            --started;
        }
        if (readerWaiting)
            flushOut();
    } catch (const TOutputClosed &closed) {
        closeOutput(closed);
    }
}

// Under the lock.
void TParallelRun::closeOutput(const TOutputClosed &closed)
{
    outputClosed = true;
    outputFailed = outputFailed || closed.failed;
}
