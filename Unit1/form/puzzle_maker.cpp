#include "form/puzzle_maker.h"

#include <QMetaObject>

#include <algorithm>
#include <system_error>

PuzzleMaker::PuzzleMaker(QObject *parent) : QObject(parent) {}

PuzzleMaker::~PuzzleMaker()
{
    cancel();
}

bool PuzzleMaker::start(const TPuzzleRequest &request, std::uint64_t seed)
{
    if (running())
        return false;
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    while (analysers.size() < threads)
        analysers.push_back(std::make_unique<TAnalyser>());
    cancelFlag.clear();
    foundOne = false;
    triesMade = 0;
    ++makings;
    // Each thread its own stream of the seed, so that they try different puzzles.
    for (unsigned i = 0; i < threads; ++i) {
        try {
            workers.emplace_back([this, request, random = TRandomStream(seed, i + 1),
                                  analyser = analysers[i].get(), making = makings] {
                makeUntilFound(request, random, *analyser, making);
            });
        } catch (const std::system_error &) {
            break; // as many threads as could be had
        }
    }
    return running();
}

// Tries until a puzzle is found or the making is cancelled; the first puzzle found goes back
// through the owner's event queue, and stops the other threads.
void PuzzleMaker::makeUntilFound(const TPuzzleRequest &request, TRandomStream random,
                                 TAnalyser &analyser, unsigned making)
{
    TPuzzleGenerator generator(analyser);
    while (!cancelFlag.requested()) {
        const std::optional<TGeneratedPuzzle> puzzle = generator.tryOnce(request, random);
        triesMade.fetch_add(1, std::memory_order_relaxed);
        if (!puzzle)
            continue;
        if (foundOne.exchange(true))
            return; // another thread was first
        cancelFlag.request();
        QMetaObject::invokeMethod(
            this, [this, found = *puzzle, making] { handBack(found, making); },
            Qt::QueuedConnection);
        return;
    }
}

// On the owner's thread: the making is over unless it was cancelled since.
void PuzzleMaker::handBack(const TGeneratedPuzzle &puzzle, unsigned making)
{
    if (making != makings || !running())
        return; // cancelled: the puzzle is not wanted
    endWorkers();
    emit made(puzzle);
}

void PuzzleMaker::cancel()
{
    cancelFlag.request();
    endWorkers();
}

void PuzzleMaker::endWorkers()
{
    for (std::thread &worker : workers)
        worker.join();
    workers.clear();
}
