// Puzzle files of the shared puzzle folder, and putting a puzzle on the board.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines of a file in the puzzle folder, without comments and blank lines.
std::vector<std::string> readPuzzleLines(const std::string &fileName);

// Empties the board, then puts the puzzle's 81 characters on it ('1'..'9' a digit with the
// given origin, '.' or '0' an empty free field).
void loadPuzzle(std::string_view puzzle, std::uint8_t origin);

// The board's digits, fields 1..81, '.' for an empty field.
std::string boardDigits();
