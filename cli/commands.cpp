#include "commands.h"

#include "board/board.h"
#include "board/window_state.h"

void loadPuzzle(const TGameRecord &record, bool withOptions)
{
    unpackBoard(record);
    if (withOptions)
        recalcOptions();
    solveState = ssStart;
}

QByteArray outputHeader(const TCliOptions &options)
{
    if (options.format != TFormat::csv)
        return {};
    return options.command == TCommand::solve ? "file,line,puzzle,found,exhausted,solutions\n"
                                              : "file,line,puzzle,found,exhausted,verdict\n";
}
