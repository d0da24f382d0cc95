// generate's rows of the command-line benchmark: puzzles a second, one core, for every
// grade, beside qqwing's generator (the Debian package qqwing, run when installed: the
// benchmark says so when it is not); and -j 2 beside -j 1.
#pragma once

#include <string>

void registerGenerateRows(const std::string &cliPath);
