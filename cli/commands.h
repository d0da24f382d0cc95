// The sub-commands, each on the puzzle the board holds: what it writes for that puzzle.
#pragma once

#include "input.h"
#include "options.h"

#include <QByteArray>

// Puts a puzzle on the board as "open" does: digits and origins, the solve command back at
// its start, and with withOptions the options worked out from the digits. The solve
// command's search reads the digits only; the analysis needs the options.
void loadPuzzle(const TGameRecord &record, bool withOptions);

// What the output starts with: the CSV header line, or nothing.
QByteArray outputHeader(const TCliOptions &options);

// Each appends its output for the puzzle on the board to out; a long output may be written
// out early, so out holds only what has not been written yet.
void solveCommand(const TCliOptions &options, const TPuzzleSource &source, QByteArray &out);
void countCommand(const TCliOptions &options, const TPuzzleSource &source, QByteArray &out);
void analyseCommand(const TCliOptions &options, const TPuzzleSource &source, QByteArray &out);
