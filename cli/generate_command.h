// generate: new puzzles numbered from 1, each made from the seed and its number alone, so that
// a seed gives the same puzzles with any number of threads; written in number order. The run
// ends at the first number for which no puzzle was found within the tries, after the puzzles
// before it.
#pragma once

#include "options.h"

// Makes and writes the puzzles; false when one was not found (reported on standard error).
// Throws TOutputClosed (output.h) when standard output takes no more.
bool runGenerate(const TCliOptions &options);

// What the output starts with: the CSV header line, or nothing.
QByteArray generateHeader(const TCliOptions &options);
