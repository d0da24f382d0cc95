#include "generate_command.h"

#include "diagnostics.h"
#include "output.h"
#include "record_formats.h"

#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// One puzzle's line: plain "PUZZLE grade=G givens=K symmetry=S", which the other commands
// read as the puzzle; or CSV, or a JSON object.
QByteArray puzzleOutput(const TCliOptions &options, unsigned number, const TGeneratedPuzzle &made)
{
    QByteArray puzzle(81, '.');
    for (unsigned field = 1; field <= 81; ++field)
        if (made.givens[field] != 0)
            puzzle[field - 1] = char('0' + made.givens[field]);
    const QByteArray grade = gradeName(made.grade);
    const QByteArray givens = QByteArray::number(made.givenCount);
    const QByteArray symmetry = symmetryName(made.symmetry);
    switch (options.format) {
    case TFormat::plain:
        return puzzle + " grade=" + grade + " givens=" + givens + " symmetry=" + symmetry + '\n';
    case TFormat::csv:
        return QByteArray::number(number) + ',' + puzzle + ',' + grade + ',' + givens + ',' +
               symmetry + '\n';
    case TFormat::json:
        return jsonLine(QJsonObject{{QStringLiteral("number"), qint64(number)},
                                    {QStringLiteral("puzzle"), QString::fromLatin1(puzzle)},
                                    {QStringLiteral("grade"), QString::fromLatin1(grade)},
                                    {QStringLiteral("givens"), qint64(made.givenCount)},
                                    {QStringLiteral("symmetry"), QString::fromLatin1(symmetry)}});
    }
    return {};
}

void reportNotFound(const TCliOptions &options, unsigned number)
{
    const TPuzzleRequest &request = options.generate.request;
    const QString grades =
        request.easiest == request.hardest
            ? QString::fromLatin1(gradeName(request.easiest))
            : QStringLiteral("%1 to %2").arg(QString::fromLatin1(gradeName(request.easiest)),
                                             QString::fromLatin1(gradeName(request.hardest)));
    reportProblem(QStringLiteral("generate: puzzle %1: none of grade %2 within --tries %3; try "
                                 "another grade or symmetry, or more tries")
                      .arg(number)
                      .arg(grades)
                      .arg(options.generate.tries));
}

// What each thread needs: an analyser for the grades (large, made once) and its generator.
struct TMaker {
    TAnalyser analyser;
    TPuzzleGenerator generator{analyser};

    std::optional<TGeneratedPuzzle> make(const TGenerateOptions &g, unsigned number,
                                         const TCancelFlag *cancel = nullptr)
    {
        TRandomStream random(g.seed, number);
        return generator.generate(g.request, random, g.tries, cancel);
    }
};

// Writes a puzzle that was made and counts it; false for one that was not.
bool writeMade(const TCliOptions &options, unsigned number,
               const std::optional<TGeneratedPuzzle> &made)
{
    if (!made) {
        reportNotFound(options, number);
        return false;
    }
    writeOut(puzzleOutput(options, number, *made));
    tallyVerdict(gradeName(made->grade));
    puzzleDone();
    return true;
}

bool runInTurn(const TCliOptions &options)
{
    const auto maker = std::make_unique<TMaker>();
    for (unsigned number = 1; number <= options.generate.count; ++number)
        if (!writeMade(options, number, maker->make(options.generate, number)))
            return false;
    return true;
}

// The numbers go to the threads in turn, a few dozen ahead of the one written next, and are
// written in order by the thread that called. That thread is woken when a run of puzzles in
// order is ready, or after a few milliseconds with what is ready then: a wake for every quick
// puzzle would take a core from the threads that make them.
class TSideBySide {
public:
    explicit TSideBySide(const TCliOptions &options) : options(options)
    {
        for (unsigned i = 0; i < options.jobs; ++i)
            threads.emplace_back([this] { work(); });
    }

    ~TSideBySide()
    {
        {
            const std::lock_guard<std::mutex> held(lock);
            quit = true;
        }
        cancel.request(); // the puzzles in hand are not wanted any more
        roomToMake.notify_all();
        for (std::thread &thread : threads)
            thread.join();
    }

    bool run()
    {
        const unsigned count = options.generate.count;
        for (unsigned number = 1; number <= count;) {
            std::vector<std::optional<TGeneratedPuzzle>> ready;
            {
                std::unique_lock<std::mutex> held(lock);
                readyToWrite.wait_for(held, wakeAfter, [&] { return runReady(); });
                for (const unsigned end = firstNotMade(number); number < end; ++number) {
                    ready.push_back(std::move(made.at(number)));
                    made.erase(number);
                }
                written = number - 1;
            }
            roomToMake.notify_all();
            for (std::size_t i = 0; i < ready.size(); ++i)
                if (!writeMade(options, number - unsigned(ready.size()) + unsigned(i), ready[i]))
                    return false;
        }
        return true;
    }

private:
    static constexpr unsigned runLength = 16;
    static constexpr std::chrono::milliseconds wakeAfter{5};

    // True when the puzzles from the next to write on are ready, runLength of them or all
    // that are left. Under the lock.
    bool runReady() const
    {
        return firstNotMade(written + 1) > std::min(written + runLength, options.generate.count);
    }

    // The first number from the one given on that is not made yet. Under the lock.
    unsigned firstNotMade(unsigned number) const
    {
        for (auto found = made.find(number); found != made.end() && found->first == number; ++found)
            ++number;
        return number;
    }

    void work()
    {
        const auto maker = std::make_unique<TMaker>();
        const unsigned ahead = 2 * runLength * options.jobs;
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            roomToMake.wait(held, [&] {
                return quit || (next <= options.generate.count && next <= written + ahead);
            });
            if (quit)
                return;
            const unsigned number = next++;
            held.unlock();
            std::optional<TGeneratedPuzzle> puzzle = maker->make(options.generate, number, &cancel);
            held.lock();
            made.emplace(number, std::move(puzzle));
            if (runReady())
                readyToWrite.notify_one();
        }
    }

    const TCliOptions &options;
    TCancelFlag cancel;
    std::mutex lock;
    std::condition_variable readyToWrite; // the calling thread waits for puzzles to write
    std::condition_variable roomToMake;   // the threads wait for numbers to make
    unsigned next = 1;    // the next number to make
    unsigned written = 0; // numbers up to it are taken to be written
    std::map<unsigned, std::optional<TGeneratedPuzzle>> made;
    bool quit = false;
    std::vector<std::thread> threads;
};

} // namespace

bool runGenerate(const TCliOptions &options)
{
    if (options.jobs <= 1)
        return runInTurn(options);
    TSideBySide run(options);
    return run.run();
}

QByteArray generateHeader(const TCliOptions &options)
{
    return options.format == TFormat::csv ? "number,puzzle,grade,givens,symmetry\n" : "";
}
