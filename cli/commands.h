// The sub-commands, each on the puzzle an engine's board holds: what it writes for that
// puzzle.
#pragma once

#include "engine.h"
#include "input.h"
#include "options.h"

#include <QByteArray>
#include <QList>

// Puts a puzzle on the board as "open" does: digits and origins, the solve command back at
// its start, and with withOptions the options worked out from the digits. The solve
// command's search reads the digits only; the analysis needs the options.
void loadPuzzle(TEngine &engine, const TGameRecord &record, bool withOptions);

// What the output starts with: the CSV header line, or nothing.
QByteArray outputHeader(const TCliOptions &options);

// Each appends its output for the puzzle on the engine's board to out; where the engine
// allows it, a long output may be written out early, so out holds only what has not been
// written yet.
using TCommandRun = void (*)(TEngine &, const TCliOptions &, const TPuzzleSource &, QByteArray &);
void solveCommand(TEngine &engine, const TCliOptions &options, const TPuzzleSource &source,
                  QByteArray &out);
void countCommand(TEngine &engine, const TCliOptions &options, const TPuzzleSource &source,
                  QByteArray &out);
void analyseCommand(TEngine &engine, const TCliOptions &options, const TPuzzleSource &source,
                    QByteArray &out);

// With --check: the solution on the board (the first one found; none when found is false)
// against the one the puzzle's line gave, a difference reported as a problem with the input.
void checkFirstSolution(const TCliOptions &options, const TPuzzleSource &source,
                        const TBoard &board, bool found);

// The command the options name.
TCommandRun commandRun(TCommand command);

// The verdicts (count, solve) or grades (analyse) the command gives, from the fewest
// solutions or the easiest up.
QList<const char *> verdictOrder(TCommand command);
