#pragma once
// Runs a program to its end from a benchmark: its exit, its standard output (or that output
// sent to a file), and the time from the spawn to its end.

#include <cstdint>
#include <string>
#include <vector>

namespace varnholt::bench {

struct ProcessRun {
    bool ok = false;      // spawned and ended with status 0
    double ms = 0;        // from the spawn to the end
    double cpuMs = 0;     // the processor time it used, its own and the system\'s for it
    int64_t startNs = 0;  // the spawn, on the monotonic clock
    std::string out;      // standard output, unless it went to a file
};

// args[0] is a path, or a program name looked up in PATH. An outputFile gets standard output;
// standard error goes to /dev/null unless keepErrors.
ProcessRun RunProcess(const std::vector<std::string>& args, const std::string& outputFile = {},
                      bool keepErrors = false);

// The program of this name beside the running benchmark (build/bin/...).
std::string ProgramBeside(const char* name);

}  // namespace varnholt::bench
