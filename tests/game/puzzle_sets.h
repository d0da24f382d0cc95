// Puzzle files (tests/data, or a folder the benchmarks are given), and putting a puzzle on
// the board.
#pragma once

#include "board/board.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Puzzle files are read from `folder` from now on instead of the tests' own data.
void setPuzzleFolder(const std::string &folder);

// Where a file of the puzzle folder is.
std::string puzzlePath(const std::string &fileName);

// The lines of a file in the puzzle folder, without comments and blank lines.
std::vector<std::string> readPuzzleLines(const std::string &fileName);

// The first `limit` puzzles of a file of the puzzle folder (all of them for 0), each cut to
// its 81 characters.
std::vector<std::string> readPuzzles(const std::string &fileName, std::size_t limit = 0);

// The files of the puzzle folder that hold puzzles, in name order: every .txt file whose
// first line is a puzzle (81 characters, perhaps followed by ':' and more), solution files
// aside.
std::vector<std::string> puzzleFileNames();

// Empties the board, then puts the puzzle's 81 characters on it ('1'..'9' a digit with the
// given origin, '.' or '0' an empty free field).
void loadPuzzle(std::string_view puzzle, std::uint8_t origin);

// The board's digits, fields 1..81, '.' for an empty field.
std::string boardDigits();

// A board of its own with the puzzle's givens (original digits) and the options of its free
// fields worked out.
TBoard boardOf(std::string_view puzzle);

// A board's digits, fields 1..81, '.' for an empty field.
std::string boardDigits(const TBoard &fields);
