/*
 * Reads puzzle files from one folder and turns lines of 81 characters into boards and back. File
 * access by readPuzzles and puzzleFileNames goes through readPuzzleLines, so both see the same
 * trimmed lines. The folder is a single variable for the whole program, so a change to it affects
 * every later read.
 */
#include "puzzle_sets.h"

#include "board/board.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#ifndef PUZZLE_DIR
#error "PUZZLE_DIR names the folder of puzzle files"
#endif

namespace {

std::filesystem::path puzzleFolder = PUZZLE_DIR;

// The length is tested first, which keeps line[81] and the range of 81 characters inside the line.
// With 82 characters, a ':' at index 81 passes and another digit there does not.
bool isPuzzleLine(std::string_view line)
{
    return (line.size() == 81 || (line.size() > 81 && line[81] == ':')) &&
           std::all_of(line.begin(), line.begin() + 81,
                       [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

// Without the size test the unsigned subtraction would wrap for a text shorter than the ending.
bool endsWith(const std::string &text, std::string_view end)
{
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

void setPuzzleFolder(const std::string &folder)
{
    puzzleFolder = folder;
}

std::string puzzlePath(const std::string &fileName)
{
    return (puzzleFolder / fileName).string();
}

std::vector<std::string> readPuzzleLines(const std::string &fileName)
{
    std::ifstream in(puzzleFolder / fileName);
    // Throwing keeps a missing file from looking like an empty one, over which a test's loop would
    // pass without checking anything.
    if (!in)
        throw std::runtime_error("cannot read puzzle file " + (puzzleFolder / fileName).string());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // getline leaves the '\r' of a Windows line ending where the platform does not translate
        // it. A line of spaces becomes empty here and is dropped below.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> readPuzzles(const std::string &fileName, std::size_t limit)
{
    std::vector<std::string> puzzles = readPuzzleLines(fileName);
    if (limit != 0 && puzzles.size() > limit)
        puzzles.resize(limit);
    // A shorter line is padded with null characters, which boardOf reads as empty fields.
    for (std::string &puzzle : puzzles)
        puzzle.resize(81);
    return puzzles;
}

std::vector<std::string> puzzleFileNames()
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(puzzleFolder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !endsWith(name, ".txt") || endsWith(name, ".solutions.txt"))
            continue;
        const std::vector<std::string> lines = readPuzzleLines(name);
        if (!lines.empty() && isPuzzleLine(lines.front()))
            names.push_back(name);
    }
    // directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

// Every digit placed gets allOptions and nothing is recalculated here, unlike in boardOf.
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

TBoard boardOf(std::string_view puzzle)
{
    TBoard fields{};
    for (unsigned field = 1; field <= 81; ++field) {
        const char c = field <= puzzle.size() ? puzzle[field - 1] : '.';
        fieldOf(fields, field) = c >= '1' && c <= '9'
                                     ? TField{orOriginal, std::uint8_t(c - '0'), 0}
                                     : TField{orFree, 0, allOptions};
    }
    // Comes after the loop because the options depend on all the givens.
    recalcOptions(fields);
    return fields;
}

std::string boardDigits(const TBoard &fields)
{
    std::string digits;
    for (unsigned field = 1; field <= 81; ++field) {
        const unsigned d = fieldOf(fields, field).digit;
        digits += d == 0 ? '.' : char('0' + d);
    }
    return digits;
}
