#pragma once
// Running another program of this system and waiting for it: how it ended and what it said on
// stderr, for callers that report its failure as their own.

#include <string>
#include <vector>

namespace scx::platform {

// The executable file `name` (".exe" added on Windows) in the running executable's folder, else
// in a folder of PATH; the empty text when neither has one.
std::string FindProgram(const std::string& name);

struct ProgramRun {
    bool started = false;
    int exitCode = -1;        // when it exited
    int signal = 0;           // when a signal ended it
    std::string errorOutput;  // what it wrote to stderr, at most its last 64 KiB
    std::string startError;   // why it did not start
};

// Runs `program` with `args` and waits for it. It shares stdin and stdout with this process;
// its stderr is collected.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace scx::platform
