// Which folder of puzzle files a benchmark runs on: the tests' own data unless the option
// --puzzles=FOLDER or the environment variable GLOMPER_PUZZLES names another.
#pragma once

#include "puzzle_sets.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

inline void usePuzzleFolder(const char *folder)
{
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "not a folder of puzzle files: %s\n", folder);
        std::exit(2);
    }
    setPuzzleFolder(folder);
}

// Takes --puzzles=FOLDER out of the arguments, so that the benchmark library never sees it.
inline void choosePuzzleFolder(int &argc, char **argv)
{
    constexpr std::string_view option = "--puzzles=";
    if (const char *folder = std::getenv("GLOMPER_PUZZLES"); folder && *folder)
        usePuzzleFolder(folder);
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).substr(0, option.size()) == option)
            usePuzzleFolder(argv[i] + option.size());
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}
