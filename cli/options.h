// What the command line asks for: the sub-command, its options and the inputs.
#pragma once

#include "generate/puzzle_generator.h"

#include <QStringList>

#include <cstdint>
#include <optional>

enum class TCommand : std::uint8_t { solve, count, analyse, generate, explain, sheet };
enum class TFormat : std::uint8_t { plain, csv, json };

// generate: how many puzzles, from which seed, and what they must be.
struct TGenerateOptions {
    unsigned count = 1;
    std::uint64_t seed = 0;  // drawn at random when none is given
    unsigned tries = 100000; // puzzles made for each one written, at most
    TPuzzleRequest request;
};

// explain and sheet: the document and its pages.
enum class TDocumentFormat : std::uint8_t { html, pdf };
enum class TPageSize : std::uint8_t { a4, letter };
struct TDocumentOptions {
    TDocumentFormat format = TDocumentFormat::html;
    QString output;         // the file written; empty for standard output
    unsigned perPage = 1;   // sheet: puzzles a page, 1, 2, 4 or 6
    TPageSize pageSize = TPageSize::a4;
    bool solutions = false; // sheet: pages of the solutions at the end
};

struct TCliOptions {
    TCommand command = TCommand::solve;
    TFormat format = TFormat::plain;
    unsigned limit = 1;        // solutions searched for, per puzzle
    bool steps = false;        // analyse: every step, not only the summary
    unsigned maxSteps = 10000; // analyse: steps a puzzle may take
    unsigned jobs = 1;         // puzzles run side by side
    bool summary = false;      // a summary line on standard error at the end
    bool check = false;        // solve, count: the first solution against the line's own
    bool withPuzzle = false;   // solve: each plain line begins with its puzzle
    QStringList inputs;        // files; "-" for standard input; none means standard input
    TGenerateOptions generate;
    TDocumentOptions document;
};

// explain and sheet draw boards: they run with Qt Gui, in a program of their own
// (documents_main.cpp).
inline bool drawsBoards(TCommand command)
{
    return command == TCommand::explain || command == TCommand::sheet;
}

// Exit statuses.
constexpr int exitDone = 0;
constexpr int exitRefused = 1; // some input was not a puzzle or could not be read, or --check
                               // found a solution other than the one given
constexpr int exitUsage = 2;

// Names the program (for messages, help and version) and reads main's arguments; a
// QCoreApplication must exist. Help and version are printed here and end the program; a usage
// error is reported on standard error and gives no options.
std::optional<TCliOptions> parseCommandLine(int argc, char *argv[]);
