/*
 * Starts a child process with posix_spawn, waits for it and reads its cost from the resource usage
 * the kernel returns. The wall-clock variant wraps the same run in a steady clock, so both share
 * one rule for failure: a negative result.
 */
#include "program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

extern char **environ;

namespace {

double seconds(const timeval &t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

} // namespace

double programSeconds(const std::string &path, std::vector<std::string> arguments)
{
    // By convention argv[0] is the program itself, so the path goes in front.
    arguments.insert(arguments.begin(), path);
    std::vector<char *> argv;
    // The pointers lead into the strings of arguments, which must not change until the spawn.
    for (std::string &a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid;
    const int started = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -1;
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this child alone, so earlier runs don't add to it.
    wait4(pid, &status, 0, &usage);
    // A child ended by a signal also counts as failed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double programWallSeconds(const std::string &path, const std::vector<std::string> &arguments)
{
    const auto start = std::chrono::steady_clock::now();
    if (programSeconds(path, arguments) < 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string programOnPath(const std::string &name)
{
    const char *path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + '/' + name;
        // The first folder with an executable match wins, in PATH order.
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}
