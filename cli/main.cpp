// sudoku-glomper-cli: the program's solver and analysis over whole puzzle collections, on the
// command line and without a display.
#include "commands.h"
#include "diagnostics.h"
#include "input.h"
#include "options.h"
#include "output.h"
#include "version.h"

#include <QCoreApplication>

namespace {

using TCommandRun = void (*)(const TCliOptions &, const TPuzzleSource &, QByteArray &);

TCommandRun commandRun(TCommand command)
{
    switch (command) {
    case TCommand::solve:
        return solveCommand;
    case TCommand::count:
        return countCommand;
    case TCommand::analyse:
        return analyseCommand;
    }
    return solveCommand;
}

// Every puzzle in turn, its output written out soon after it is complete.
int run(const TCliOptions &options)
{
    const TCommandRun command = commandRun(options.command);
    const bool analyse = options.command == TCommand::analyse;
    QByteArray out; // kept from puzzle to puzzle, with its memory
    const auto onePuzzle = [&](const TPuzzleSource &source, const TGameRecord &record) {
        loadPuzzle(record, analyse);
        command(options, source, out);
        writeOut(out);
        out.resize(0);
        puzzleDone();
    };
    startProgress(progressShown() ? countPuzzles(options.inputs) : -1);
    bool allRead = true;
    try {
        writeOut(outputHeader(options));
        allRead = readInputs(options.inputs, onePuzzle, flushOut);
        flushOut();
    } catch (const TOutputClosed &) {
        // The reader has gone: nothing more is wanted.
    }
    endProgress();
    return allRead ? exitDone : exitRefused;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sudoku-glomper-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(programVersion));
    const auto options = parseOptions(QCoreApplication::arguments());
    if (!options)
        return exitUsage;
    return run(*options);
}
