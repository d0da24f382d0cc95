#include "commands.h"

void loadPuzzle(TEngine &engine, const TGameRecord &record, bool withOptions)
{
    unpackBoard(record, engine.board);
    if (withOptions)
        recalcOptions(engine.board);
    engine.solveState = ssStart;
}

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

QByteArray outputHeader(const TCliOptions &options)
{
    if (options.format != TFormat::csv)
        return {};
    return options.command == TCommand::solve ? "file,line,puzzle,found,exhausted,solutions\n"
                                              : "file,line,puzzle,found,exhausted,verdict\n";
}
