// Another solver beside ours in the same run: tdoku, loaded from a shared library only when
// --tdoku=LIBRARY names one. It is never linked or built here.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

// Takes --tdoku=LIBRARY out of the arguments and loads the library; false when the option
// is not given. Exits when the library or its solver cannot be loaded.
bool loadYardstick(int &argc, char **argv);

// True once loadYardstick loaded the other solver.
bool yardstickLoaded();

// The other solver on one puzzle (81 characters, '.' for an empty field): the number of its
// solutions it found, up to limit.
std::size_t yardstickSolve(const std::string &puzzle, std::size_t limit);

// Every puzzle of the file whose givens do not clash (the other solver rejects those): our
// first press and its first solution interleaved, then our presses that follow until "no
// solution" and its count of all solutions, per solution. Keeps a row for the table.
void yardstickFile(benchmark::State &state, const std::string &file);

// Per file: medians and 99th percentiles of both, and ours over theirs.
void printYardstickTable();
