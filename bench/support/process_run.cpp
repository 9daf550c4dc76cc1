/*
 * Spawns a program, collects what it prints through a pipe, waits for it and reports its times and
 * success. The order matters: the pipe is drained to its end before the wait, because a child
 * blocked on a full pipe would never exit.
 */
#include "support/process_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <filesystem>

extern char** environ;

namespace varnholt::bench {

namespace {

// The monotonic clock is shared by processes on the machine, so a child can measure from startNs.
int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

}  // namespace

ProcessRun RunProcess(const std::vector<std::string>& args, const std::string& outputFile, bool keepErrors) {
    ProcessRun run;
    int out[2];
    if (::pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With an output file nothing is written to the pipe, so the read loop below ends without data
    // and out stays empty.
    if (outputFile.empty())
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    if (!keepErrors) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> argv;
    // The pointers borrow from args, which must hold at least the program's name.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    run.startNs = NowNs();
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    char buffer[4096];
    // Ends when no write end is open, which is why the parent closes its own first.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    // wait4 rather than waitpid, for this one child's processor time; after a failed spawn usage
    // stays zero.
    if (failed == 0) ::wait4(child, &status, 0, &usage);
    run.cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    run.ms = static_cast<double>(NowNs() - run.startNs) / 1e6;
    run.ok = failed == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::string ProgramBeside(const char* name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

}  // namespace varnholt::bench
