/*
 * Holds what the sub-commands share around their own work: loading a puzzle, choosing the function
 * to run, checking a solution, and the order and heading of results. The command functions
 * themselves work on the engine whose board loadPuzzle has filled. checkFirstSolution expects that
 * board to hold a solution already, so it belongs after the search.
 */
#include "commands.h"
#include "diagnostics.h"
#include "puzzle_text.h"

#include "analysis/grade.h"

void loadPuzzle(TEngine &engine, const TGameRecord &record, bool withOptions)
{
    unpackBoard(record, engine.board);
    // The options are derived from the digits, so the board has to be unpacked first.
    if (withOptions)
        recalcOptions(engine.board);
    // Without this the solve command would carry on from the state the previous puzzle left.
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
    // These three leave the switch and get solveCommand from the last return, so a caller has to
    // handle them before asking here.
    case TCommand::generate: // makes its puzzles: generate_command.h
    case TCommand::explain:  // draw boards: documents_main.cpp
    case TCommand::sheet:
        break;
    }
    return solveCommand;
}

void checkFirstSolution(const TCliOptions &options, const TPuzzleSource &source,
                        const TBoard &board, bool found)
{
    if (!options.check || source.givenSolution.isEmpty())
        return;
    // The board is compared only when a solution was found; otherwise a given solution is itself
    // the difference.
    if (found && boardLine(board) == source.givenSolution)
        return;
    reportProblem(QStringLiteral("%1:%2: %3")
                      .arg(inputName(source.file))
                      .arg(source.line)
                      .arg(found ? QStringLiteral("the first solution differs from the one given")
                                 : QStringLiteral("no solution, but one is given")));
}

QList<const char *> verdictOrder(TCommand command)
{
    switch (command) {
    case TCommand::solve:
        return {"solved", "no solution"};
    case TCommand::count:
        return {"none", "unique", "multiple"};
    case TCommand::analyse:
    case TCommand::generate: {
        QList<const char *> grades;
        for (const TGrade grade : allGrades)
            grades.append(gradeName(grade));
        return grades;
    }
    case TCommand::explain: // no summary
    case TCommand::sheet:
        break;
    }
    return {};
}

QByteArray outputHeader(const TCliOptions &options)
{
    if (options.format != TFormat::csv)
        return {};
    // Every command but solve gets the verdict column, in the order countCommand writes its
    // fields.
    return options.command == TCommand::solve ? "file,line,puzzle,found,exhausted,solutions\n"
                                              : "file,line,puzzle,found,exhausted,verdict\n";
}
