// The making of a new puzzle on threads of its own, one a core, so that the window answers
// while a rare grade takes its time: the first puzzle found is handed back on the thread that
// owns the maker, and the making is cancelled at the next try.
#pragma once

#include "generate/puzzle_generator.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class PuzzleMaker : public QObject {
    Q_OBJECT
public:
    explicit PuzzleMaker(QObject *parent = nullptr);
    // Cancels the puzzle in the making and waits for its threads.
    ~PuzzleMaker() override;

    // Starts making a puzzle as asked, from the seed; false when no thread can be had (then
    // nothing runs) or one is in the making already.
    bool start(const TPuzzleRequest &request, std::uint64_t seed);
    // From start() until the puzzle is handed back or the making cancelled.
    bool running() const { return !workers.empty(); }
    // Puzzles made and dropped so far for the one in the making; from any thread.
    unsigned tries() const { return triesMade.load(std::memory_order_relaxed); }
    // Stops the making within one try and waits for it; nothing is handed back.
    void cancel();

signals:
    // The puzzle made, on the owner's thread.
    void made(const TGeneratedPuzzle &puzzle);

private:
    void makeUntilFound(const TPuzzleRequest &request, TRandomStream random,
                        TAnalyser &analyser, unsigned making);
    void handBack(const TGeneratedPuzzle &puzzle, unsigned making);
    void endWorkers();

    std::vector<std::thread> workers;
    TCancelFlag cancelFlag; // set when the making is cancelled or a puzzle is found
    std::atomic<bool> foundOne{false}; // the first thread to find one hands it back
    std::atomic<unsigned> triesMade{0};
    // Counts the makings started, so that a puzzle handed back after its making was cancelled
    // is told from the one of the making that runs now.
    unsigned makings = 0;
    // One for each thread, made at the first puzzle (they are large) and kept for the next.
    std::vector<std::unique_ptr<TAnalyser>> analysers;
};
