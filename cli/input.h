// The puzzles of the inputs: texts of one puzzle a line or of grids over nine lines, and game
// files, each known by its content, in files and on standard input. What is not a puzzle is
// reported with its file and line and skipped.
#pragma once

#include "game_file.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// Where a puzzle was read: the file ("-" for standard input) and its line, 0 for a game file;
// and the solution its line gave beside it (81 digits), if any.
struct TPuzzleSource {
    QString file;
    std::int64_t line = 0;
    QString givenSolution;
};

// How an input is named in messages: its path, or "(standard input)".
QString inputName(const QString &path);

using TPuzzleHandler = std::function<void(const TPuzzleSource &, const TGameRecord &)>;

// Hands every puzzle of the inputs to handle, in order; no inputs means standard input.
// beforeReading is called before every read, which may wait for more input. False when
// something was refused: a line that is no puzzle, a file that cannot be read.
bool readInputs(const QStringList &inputs, const TPuzzleHandler &handle,
                const std::function<void()> &beforeReading);

// How many puzzles the inputs hold, for the progress; negative when one of them is not a
// regular file (standard input, a pipe), as it can be read only once.
std::int64_t countPuzzles(const QStringList &inputs);
