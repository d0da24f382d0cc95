// Running a program as a user would, with its output thrown away, and timing it.
#pragma once

#include <string>
#include <vector>

// Runs the program at path with the arguments, standard input and output on /dev/null: its
// processor time (user and system) in seconds, or a negative number when it did not start or
// did not end with status 0.
double programSeconds(const std::string &path, std::vector<std::string> arguments);

// The same, in wall-clock seconds: for runs on several threads.
double programWallSeconds(const std::string &path, const std::vector<std::string> &arguments);

// The path of a program found on PATH; empty when there is none.
std::string programOnPath(const std::string &name);
