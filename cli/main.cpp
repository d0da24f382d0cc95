// sudoku-glomper-cli: the program's solver and analysis over whole puzzle collections, on the
// command line and without a display.
#include "board_documents.h"
#include "commands.h"
#include "diagnostics.h"
#include "file_names.h"
#include "generate_command.h"
#include "input.h"
#include "options.h"
#include "output.h"
#include "parallel_run.h"
#include "version.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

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

void nameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("sudoku-glomper-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(programVersion));
}

} // namespace

// The commands that draw boards (explain, sheet) run in a Gui application, made once the
// options have named them; the others never start Qt Gui.
int main(int argc, char *argv[])
{
    std::optional<TCliOptions> options;
    {
        QCoreApplication app(argc, argv);
        nameProgram();
        // From the bytes given, so that a file whose name is no UTF-8 is still found.
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << decodedFileName(argv[i]);
        options = parseOptions(arguments);
        if (!options)
            return exitUsage;
        if (!drawsBoards(options->command))
            return run(*options);
    }
    return runBoardDocument(argc, argv, *options, nameProgram);
}

