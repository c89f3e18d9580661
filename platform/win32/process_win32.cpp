/*
 * Finds helper programs and runs them to completion on Win32. FindProgram looks in the
 * executable's own folder first, then in each PATH entry. RunProgram builds one command line from
 * the program and its arguments, quoting each as the C runtime parses it. The child's standard
 * error goes to a temporary file that is deleted on close; after the child exits, only the tail of
 * that file comes back with the exit code.
 */
#include "platform/process.h"

#include <cstdlib>

#include "platform/folders.h"
#include "platform/win32/wide.h"

namespace scx::platform {
namespace {

// Only the last 64 KiB of a child's standard error are kept. A 100000-byte log is read from offset
// 34464.
constexpr DWORD kKeptErrorBytes = 64 * 1024;

// False both for a missing path and for a folder, so a folder named like the program is never
// chosen.
bool IsFile(const std::string& path) {
    DWORD attributes = GetFileAttributesW(win32::Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// One argument as the C runtime's parser reads it back: quoted, with the backslashes before a
// quote doubled.
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
    // Arguments are separated by a single space. The first call, on an empty line, adds none.
    if (!line.empty()) line += L' ';
    // An empty argument takes the quoted path below and becomes "", so it still counts as an
    // argument.
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless a quote follows. Before a quote, each is doubled and one
        // more escapes the quote, so \" becomes \\\".
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

std::string ReadTail(HANDLE file) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size) || size.QuadPart <= 0) return {};
    LARGE_INTEGER from{};
    from.QuadPart = size.QuadPart > kKeptErrorBytes ? size.QuadPart - kKeptErrorBytes : 0;
    // The child's inherited handle shares this file's position, which sits at the end after its
    // writes, so the read position is set explicitly.
    if (!SetFilePointerEx(file, from, nullptr, FILE_BEGIN)) return {};
    // The byte count fits: it is at most kKeptErrorBytes.
    std::string text(static_cast<size_t>(size.QuadPart - from.QuadPart), '\0');
    DWORD read = 0;
    if (!ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr)) return {};
    text.resize(read);
    return text;
}

}  // namespace

std::string FindProgram(const std::string& name) {
    const std::string file = name + ".exe";
    // Only a known folder: "./" would take the program from wherever scx was started.
    const std::string folder = ExecutableFolder();
    // The executable's folder is skipped when it is only the relative "./".
    if (folder != "./" && IsFile(folder + file)) return folder + file;
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    // Using <= lets the entry after the last ';' be checked. Once end reaches the string's size,
    // start passes it and the loop ends.
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(';', start);
        if (end == std::string::npos) end = folders.size();
        // Empty entries, from ";;" or a trailing ';', are skipped.
        if (end > start) {
            std::string candidate = folders.substr(start, end - start) + "\\" + file;
            if (IsFile(candidate)) return candidate;
        }
        start = end + 1;
    }
    return {};
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args) {
    ProgramRun run;
    std::wstring line;
    // The program is argv[0] of the command line. CreateProcessW also gets the path directly
    // below, so no search takes place there.
    AppendQuoted(line, win32::Wide(program));
    for (const std::string& arg : args) AppendQuoted(line, win32::Wide(arg));

    // A file rather than a pipe: helpers the program starts may keep stderr open after it ended.
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    win32::Handle errors;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    // If no temporary file can be made, STARTF_USESTDHANDLES stays unset and the child gets the
    // default standard handles.
    if (GetTempPathW(MAX_PATH + 1, folder) && GetTempFileNameW(folder, L"scx", 0, name))
        errors.Reset(CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (errors.Valid()) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        startup.hStdError = errors.Get();
    }
    PROCESS_INFORMATION process{};
    // Handle inheritance must be TRUE, or the error file handle would not reach the child.
    if (!CreateProcessW(win32::Wide(program).c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        run.startError = program + ": " + win32::ErrorText(GetLastError());
        return run;
    }
    win32::Handle processHandle(process.hProcess);
    win32::Handle threadHandle(process.hThread);
    run.started = true;
    // Waits with no time limit. The exit code stays at the ProgramRun default if it cannot be
    // read.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(process.hProcess, &code)) run.exitCode = static_cast<int>(code);
    if (errors.Valid()) run.errorOutput = ReadTail(errors.Get());
    return run;
}

}  // namespace scx::platform
