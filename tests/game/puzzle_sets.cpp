#include "puzzle_sets.h"

#include "board.h"
#include "window_state.h"

#include <fstream>
#include <stdexcept>

#ifndef PUZZLE_DIR
#error "PUZZLE_DIR names the shared puzzle folder"
#endif

std::vector<std::string> readPuzzleLines(const std::string &fileName)
{
    std::ifstream in(std::string(PUZZLE_DIR) + "/" + fileName);
    if (!in)
        throw std::runtime_error("cannot read puzzle file " + fileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    }
    return lines;
}

void loadPuzzle(std::string_view puzzle, std::uint8_t origin)
{
    clearBoard();
    for (unsigned field = 1; field <= 81 && field <= puzzle.size(); ++field) {
        const char c = puzzle[field - 1];
        if (c >= '1' && c <= '9')
            fieldOf(field) = TField{origin, std::uint8_t(c - '0'), allOptions};
    }
}

std::string boardDigits()
{
    std::string digits;
    for (unsigned field = 1; field <= 81; ++field) {
        const unsigned d = fieldOf(field).digit;
        digits += d == 0 ? '.' : char('0' + d);
    }
    return digits;
}
