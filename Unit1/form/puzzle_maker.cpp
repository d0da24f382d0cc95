#include "form/puzzle_maker.h"

#include <QMetaObject>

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
    if (!analyser)
        analyser = std::make_unique<TAnalyser>();
    cancelFlag.clear();
    triesMade = 0;
    try {
        worker = std::thread(
            [this, request, seed, making = ++makings] { makeUntilFound(request, seed, making); });
    } catch (const std::system_error &) {
        return false;
    }
    return true;
}

// Tries until a puzzle is found or the making is cancelled; the puzzle goes back through the
// owner's event queue.
void PuzzleMaker::makeUntilFound(TPuzzleRequest request, std::uint64_t seed, unsigned making)
{
    TPuzzleGenerator generator(*analyser);
    TRandomStream random(seed, 1);
    while (!cancelFlag.requested()) {
        const std::optional<TGeneratedPuzzle> puzzle = generator.tryOnce(request, random);
        triesMade.fetch_add(1, std::memory_order_relaxed);
        if (puzzle) {
            QMetaObject::invokeMethod(
                this, [this, found = *puzzle, making] { handBack(found, making); },
                Qt::QueuedConnection);
            return;
        }
    }
}

// On the owner's thread: the making is over unless it was cancelled since.
void PuzzleMaker::handBack(const TGeneratedPuzzle &puzzle, unsigned making)
{
    if (making != makings || !worker.joinable())
        return; // cancelled: the puzzle is not wanted
    worker.join();
    emit made(puzzle);
}

void PuzzleMaker::cancel()
{
    if (!worker.joinable())
        return;
    cancelFlag.request();
    worker.join();
}
