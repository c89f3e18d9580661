/*
 * Finds helper programs and runs them to completion. A program is looked for first in the
 * executable's own folder, and only if that folder is absolute, then in each non-empty PATH entry.
 * A run spawns it with this process's environment, sends its stderr into an unnamed temporary
 * file, waits for it to end and keeps its exit code or signal with at most the last
 * kKeptErrorBytes of that output.
 */
#include "platform/process.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/folders.h"

extern char** environ;

namespace scx::platform {
namespace {

constexpr long kKeptErrorBytes = 64 * 1024;

bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string ReadTail(FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return {};
    long size = std::ftell(file);
    // Reads back at most kKeptErrorBytes from the end: a 100000-byte file is read from offset
    // 34464, a 500-byte one from 0; an empty or unseekable file gives an empty string.
    long from = size > kKeptErrorBytes ? size - kKeptErrorBytes : 0;
    if (size <= 0 || std::fseek(file, from, SEEK_SET) != 0) return {};
    std::string text(static_cast<size_t>(size - from), '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    return text;
}

}  // namespace

std::string FindProgram(const std::string& name) {
    // Only a known folder: "./" (no /proc) would take the program from wherever scx was started.
    const std::string folder = ExecutableFolder();
    // The folder is joined to the name without a separator, and an empty folder fails the check
    // because its [0] is the terminating null.
    if (folder[0] == '/' && IsExecutableFile(folder + name)) return folder + name;
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    // The `<=` lets the last entry be visited: for "a:b" start goes 0, 2, then 4 ends the loop.
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        // An empty entry would mean the current folder: not a place to take a program from.
        if (end > start) {
            std::string candidate = folders.substr(start, end - start) + "/" + name;
            if (IsExecutableFile(candidate)) return candidate;
        }
        start = end + 1;
    }
    return {};
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args) {
    ProgramRun run;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    // A file rather than a pipe: helpers the program starts may keep stderr open after it ended.
    FILE* errors = std::tmpfile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Without the temporary file the child writes to this process's stderr.
    if (errors) posix_spawn_file_actions_adddup2(&actions, fileno(errors), STDERR_FILENO);
    pid_t pid = 0;
    // posix_spawn does no PATH search, and on failure it returns the error number instead of
    // setting errno.
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.startError = program + ": " + std::strerror(spawned);
        if (errors) std::fclose(errors);
        return run;
    }
    run.started = true;
    int status = 0;
    // Retries the wait whenever a signal interrupts it.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    // A child ended by a signal leaves exitCode as it was initialised.
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    if (errors) {
        run.errorOutput = ReadTail(errors);
        std::fclose(errors);
    }
    return run;
}

}  // namespace scx::platform
