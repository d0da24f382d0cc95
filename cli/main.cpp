// sudoku-glomper-cli: the program's solver and analysis over whole puzzle collections, on the
// command line and without a display.
#include "commands.h"
#include "diagnostics.h"
#include "generate_command.h"
#include "input.h"
#include "options.h"
#include "output.h"
#include "parallel_run.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

// Every puzzle in turn on this thread, its output written out soon after it is complete.
bool runInTurn(const TCliOptions &options)
{
    const TCommandRun command = commandRun(options.command);
    const bool analyse = options.command == TCommand::analyse;
    const auto engine = std::make_unique<TEngine>();
    engine->writeEarly = [](QByteArray &out) {
        writeOut(out);
        out.clear();
    };
    QByteArray out; // kept from puzzle to puzzle, with its memory
    const auto onePuzzle = [&](const TPuzzleSource &source, const TGameRecord &record) {
        loadPuzzle(*engine, record, analyse);
        command(*engine, options, source, out);
        tallyVerdict(engine->verdict);
        writeOut(out);
        out.resize(0);
        puzzleDone();
    };
    const bool allRead = readInputs(options.inputs, onePuzzle, flushOut);
    flushOut();
    return allRead;
}

// The puzzles on options.jobs threads, written in the same order.
bool runSideBySide(const TCliOptions &options)
{
    TParallelRun run(options, options.jobs);
    const bool allRead = readInputs(
        options.inputs,
        [&](const TPuzzleSource &source, const TGameRecord &record) { run.add(source, record); },
        [&] { run.flush(); });
    run.finish();
    flushOut();
    return allRead;
}

// The puzzles the command makes, or those of the inputs it runs on.
bool runCommand(const TCliOptions &options)
{
    if (options.command == TCommand::generate) {
        writeOut(generateHeader(options));
        const bool allFound = runGenerate(options);
        flushOut();
        return allFound;
    }
    writeOut(outputHeader(options));
    return options.jobs > 1 ? runSideBySide(options) : runInTurn(options);
}

std::int64_t puzzlesToCome(const TCliOptions &options)
{
    if (!progressShown())
        return -1;
    return options.command == TCommand::generate ? options.generate.count
                                                 : countPuzzles(options.inputs);
}

int run(const TCliOptions &options)
{
    startProgress(puzzlesToCome(options));
    bool allRead = true, written = true;
    try {
        allRead = runCommand(options);
    } catch (const TOutputClosed &closed) {
        written = !closed.failed; // else the reader has gone: nothing more is wanted
    }
    endProgress();
    if (options.summary)
        writeSummary(verdictOrder(options.command));
    return allRead && written && !problemReported() ? exitDone : exitRefused;
}

// explain and sheet draw boards, which needs Qt Gui: they run in a program of their own
// (documents_main.cpp), so that the other commands start with Qt Core alone. It stands at
// the same place beside this one in the build and when installed.
int runDocumentsProgram(char *argv[])
{
    const QString path = QCoreApplication::applicationDirPath() +
                         QStringLiteral("/" DOCUMENTS_PROGRAM_FROM_HERE);
    const QByteArray file = QFile::encodeName(path);
    ::execv(file.constData(), argv);
    std::fprintf(stderr, "%s: explain and sheet need %s: %s\n",
                 qPrintable(QCoreApplication::applicationName()), file.constData(),
                 std::strerror(errno));
    return exitRefused;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const std::optional<TCliOptions> options = parseCommandLine(argc, argv);
    if (!options)
        return exitUsage;
    return drawsBoards(options->command) ? runDocumentsProgram(argv) : run(*options);
}
