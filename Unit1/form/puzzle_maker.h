// The making of a new puzzle on a thread of its own, so that the window answers while a rare
// grade takes its time: one puzzle at a time, cancelled at the next try, and handed back on
// the thread that owns the maker.
#pragma once

#include "generate/puzzle_generator.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>

class PuzzleMaker : public QObject {
    Q_OBJECT
public:
    explicit PuzzleMaker(QObject *parent = nullptr);
    // Cancels the puzzle in the making and waits for its thread.
    ~PuzzleMaker() override;

    // Starts making a puzzle as asked, from the seed; false when no thread can be had (then
    // nothing runs) or one is in the making already.
    bool start(const TPuzzleRequest &request, std::uint64_t seed);
    // From start() until the puzzle is handed back or the making cancelled.
    bool running() const { return worker.joinable(); }
    // Puzzles made and dropped so far for the one in the making; from any thread.
    unsigned tries() const { return triesMade.load(std::memory_order_relaxed); }
    // Stops the making within one try and waits for it; nothing is handed back.
    void cancel();

signals:
    // The puzzle made, on the owner's thread.
    void made(const TGeneratedPuzzle &puzzle);

private:
    void makeUntilFound(TPuzzleRequest request, std::uint64_t seed, unsigned making);
    void handBack(const TGeneratedPuzzle &puzzle, unsigned making);

    std::thread worker;
    TCancelFlag cancelFlag;
    std::atomic<unsigned> triesMade{0};
    // Counts the makings started, so that a puzzle handed back after its making was cancelled
    // is told from the one of the making that runs now.
    unsigned makings = 0;
    // Made at the first puzzle (it is large), kept for the next ones; used by one thread at
    // a time.
    std::unique_ptr<TAnalyser> analyser;
};
