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

QList<const char *> verdictOrder(TCommand command)
{
    switch (command) {
    case TCommand::solve:
        return {"solved", "no solution"};
    case TCommand::count:
        return {"none", "unique", "multiple"};
    case TCommand::analyse:
        return {"none", "subset-1", "subset-2", "subset-3", "subset-4", "triple", "trial", "beyond"};
    }
    return {};
}

QByteArray outputHeader(const TCliOptions &options)
{
    if (options.format != TFormat::csv)
        return {};
    return options.command == TCommand::solve ? "file,line,puzzle,found,exhausted,solutions\n"
                                              : "file,line,puzzle,found,exhausted,verdict\n";
}
