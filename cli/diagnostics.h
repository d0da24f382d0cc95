// Standard error: input that was refused, and the progress of a long run. Progress is shown
// only when standard error is a terminal, so that pipes and logs stay clean.
#pragma once

#include <QString>

#include <cstdint>

// Reports a problem with the input on a line of its own.
void reportProblem(const QString &text);
// Whether a problem was reported: the run then ends with status 1.
bool problemReported();

// Starts showing progress when standard error is a terminal; total is the number of puzzles
// to come, or negative when it is not known (standard input).
void startProgress(std::int64_t total);
// One more puzzle done; the line is redrawn a few times a second at most.
void puzzleDone();
// Removes the progress line.
void endProgress();
// Takes the progress line away, before results are written to the terminal it stands on;
// it is drawn again at its next turn.
void clearProgress();

// Whether progress is shown: standard error is a terminal.
bool progressShown();

// Counts a puzzle's verdict or grade for the summary; from any thread.
void tallyVerdict(const char *verdict);
// Writes the summary line: the puzzles answered, the problems reported, the time since
// progress started, and how many puzzles got each verdict, in the order given (others after
// them).
void writeSummary(const QList<const char *> &order);
